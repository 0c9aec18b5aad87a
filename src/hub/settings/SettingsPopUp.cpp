/*
 * Wires the settings pop-up's buttons to the routes and pop-ups they open. `createPopUp` builds it
 * and `init` connects the taps. The information button only raises a signal, which `SettingsRoute`
 * answers by swapping this pop-up for the information one. Closing that one starts the route
 * again, so the player ends up back in the settings.
 */
#include "hub/settings/SettingsPopUp.h"

#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "economy/wallet/achievements/AchievementRoute.h"
#include "hub/prompts/Prompts.h"
#include "hub/settings/LanguageSettingPopUp.h"
#include "hub/settings/ProfilePopUps.h"
#include "hub/settings/ResetProgressRoute.h"
#include "platform/Log.h"
#include "shell/popups/InfoPopUp.h"
#include "shell/routes/ExternalPages.h"
#include "social/login/FBLoginManager.h"
#include "social/login/SocialLoginRoute.h"

namespace zovav {
namespace {

void rateUs() {
    RateGamePopUp::markRated();
    ExternalPages::openStorePage();
}

void showInfoPopUp() {
    const std::string& playerId = Api::Instance().currentPlayer().playerId;
    // A player without an id gets `std::nullopt` rather than an empty string.
    InfoPopUp::createPopUp(*GameScene::activeScene(), playerId.empty() ? std::nullopt : std::optional(playerId))
        .onClose(SettingsRoute::startRoute);
}

} // namespace

PopUpRequest<SettingsPopUp> SettingsPopUp::createPopUp(GameScene& parent) {
    return openPopUp<SettingsPopUp>(parent, "SettingsPopUp").then(&SettingsPopUp::init);
}

void SettingsPopUp::init() {
    refreshSocialButton();
    onEntry("editProfileButton", [](GameScene& scene) { EditProfilePopUp::createPopUp(scene); });
    onEntry("languageButton", LanguageSettingPopUp::createPopUp);
    onEntry("achievementButton", [](GameScene& scene) { AchievementRoute::showPopUp(scene); });
    onEntry("resetProgressButton", [](GameScene& scene) { ResetProgressRoute::startResetProgressRoute(scene); });
    onTap(get<GGButton>("supportButton"), LikeMiniRoute::openGameGroup);
    onTap(get<GGButton>("rateUsButton"), rateUs);
    // Nothing opens here unless someone listens to the signal; `startRoute` adds that listener,
    // while `createPopUp` alone does not.
    onTap(get<GGButton>("infoButton"), [this] { signalInfoButtonClick.raise(); });
    onTap(*socialLogInButton_, [this] { SocialLoginRoute::logIn(*parentScene(), afterSocialRoute("Log in")); });
    onTap(*socialLogOutButton_, [this] { SocialLoginRoute::logOut(*parentScene(), afterSocialRoute("Log out")); });
}

void SettingsPopUp::onEntry(std::string_view id, std::function<void(GameScene&)> open) {
    // The parent scene is looked up at the tap, not when the button is wired.
    onTap(get<GGButton>(id), [this, open = std::move(open)] { open(*parentScene()); });
}

CallbackSuccess SettingsPopUp::afterSocialRoute(std::string name) {
    // Logging in or out can outlast the pop-up, hence the handle. The button is refreshed after a
    // failure too, and the result is logged even if the pop-up is gone.
    return [popUp = Handle<SettingsPopUp>(this), name = std::move(name)](bool success) {
        if (popUp) {
            popUp->refreshSocialButton();
        }
        Log::info("{} result={}", name, success ? "True" : "False");
    };
}

void SettingsPopUp::refreshSocialButton() {
    const bool isLoggedIn = ApiAuth::Instance().isSocialLoggedIn();
    // Being logged in wins over the permission: such a player keeps the log-out button even where
    // Facebook is not allowed. If logged out and not allowed, both buttons are hidden and the
    // layout becomes `NoFacebook`.
    const bool canLogIn = !isLoggedIn && FBLoginManager::isFacebookAllowed();
    socialLogInButton_->node().setActive(canLogIn);
    socialLogOutButton_->node().setActive(isLoggedIn);
    facebookMode_->setState(canLogIn || isLoggedIn ? FacebookLayout::WithFacebook : FacebookLayout::NoFacebook);
}

void SettingsRoute::startRoute() {
    SettingsPopUp::createPopUp(*GameScene::activeScene()).then([](SettingsPopUp& popUp) {
        popUp.signalInfoButtonClick.add(&popUp, [&popUp] {
            showInfoPopUp();
            popUp.hide();
        });
    });
}

} // namespace zovav
