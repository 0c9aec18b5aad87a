#pragma once

#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// The hub's settings: sound, profile, language, the player's account and the game's pages.
class SettingsPopUp : public PopUp {
public:
    enum class FacebookLayout { WithFacebook, NoFacebook };

    static PopUpRequest<SettingsPopUp> createPopUp(GameScene& parent);

    void init();

    Signal<> signalInfoButtonClick;

private:
    /// Makes the button with this id open something over the pop-up's scene.
    void onEntry(std::string_view id, std::function<void(GameScene&)> open);
    /// What a log-in or log-out of that name ends with.
    CallbackSuccess afterSocialRoute(std::string name);
    void refreshSocialButton();

    Bound<CandyButton> socialLogInButton_{this, "socialLogInButton"};
    Bound<CandyButton> socialLogOutButton_{this, "socialLogOutButton"};
    Bound<StateLayout> facebookMode_{this, "facebookMode"};
};

/// Opens the settings over the active scene, and again after the detour to the information pop-up.
struct SettingsRoute {
    static void startRoute();
};

} // namespace zovav
