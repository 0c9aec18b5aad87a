/*
 * Registers the player avatar pop-up twice, with log-in refused and allowed, by replacing the
 * check that AvatarSocialLinks holds.
 */
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "social/avatars/AvatarSocialLinks.h"
#include "social/avatars/PlayerAvatarPopUp.h"

namespace zovav {
namespace {

void showAvatars(Driver& driver, bool canLogIn) {
    GameScene& scene = driver.scene();
    // Replaced before the pop-up is created; the flag is captured by value because the function
    // outlives this call.
    AvatarSocialLinks::Instance().isLogInAllowed = [canLogIn] { return canLogIn; };
    PlayerAvatarPopUp::createPopUp(scene);
}

} // namespace

void addBackendGallery(Gallery& gallery) {
    gallery.add("backend/PlayerAvatarPopUp", [](Driver& driver) { showAvatars(driver, false); });
    gallery.add("backend/PlayerAvatarPopUp-logIn", [](Driver& driver) { showAvatars(driver, true); });
}

} // namespace zovav
