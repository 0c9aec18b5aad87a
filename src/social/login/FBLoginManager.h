#pragma once

#include "framework/core/Singleton.h"

namespace zovav {

class GGButton;

/// The coins for the first social log-in, and the hub's button that offers them.
class FBLoginManager : public Singleton<FBLoginManager> {
public:
    static constexpr int COINS_FOR_LOGIN = 1000;

    /// False on a machine without the social network, where screens hide their social controls.
    static bool isFacebookAllowed();
    /// Whether the reward can still be earned.
    static bool isFBLoginAvailable();

    void initFbLoginCoinsButton(GGButton& button);
    /// Does nothing while the hub is not open.
    void refreshFbLoginCoinsButton();
    void logInForCoins();

private:
    Handle<GGButton> fbLoginCoinsButton_;
};

} // namespace zovav
