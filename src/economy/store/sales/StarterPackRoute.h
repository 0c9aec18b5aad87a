#pragma once

#include "economy/store/sales/ISaleInfo.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// Offers the starter pack, and asks before a last chance is given up. It outlives a re-login.
class StarterPackRoute : public Singleton<StarterPackRoute> {
public:
    /// Shows it at the first arrival on the hub, then every three levels, and at every arrival once it has expired.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);

    /// Calls back once, when the pack has been bought, put off or declined.
    static void startRoute(GameScene& scene, const Sale& sale, CallbackVoid callback);

    /// Set by `app/`: the active scene when it is the hub, else null.
    std::function<GameScene*()> activeHub;

private:
    bool onStartupAutoShown_ = false;
};

} // namespace zovav
