#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"

namespace zovav {

class GameScene;

/// Runs the launch steps of `HubLinks` on each arrival at the hub, so that their pop-ups come strictly one by one.
class LaunchChain : public Singleton<LaunchChain> {
public:
    /// The launch steps, then the in-game routes, then `callback`. A run ends with its scene.
    void showStartRoutes(GameScene& hub, bool hasJustWonLevel, const CallbackVoid& callback);

private:
    /// Until one run has reached its end, every run counts as the fresh start.
    bool routeDone_ = false;
};

} // namespace zovav
