#include "backend/avatars/AvatarSocialLinks.h"
#include "backend/avatars/PlayerAvatarPopUp.h"
#include "drive/Driver.h"
#include "drive/Gallery.h"

namespace zovav {
namespace {

void showAvatars(Driver& driver, bool canLogIn) {
    GameScene& scene = driver.scene();
    AvatarSocialLinks::Instance().isLogInAllowed = [canLogIn] { return canLogIn; };
    PlayerAvatarPopUp::createPopUp(scene);
}

} // namespace

void addBackendGallery(Gallery& gallery) {
    gallery.add("backend/PlayerAvatarPopUp", [](Driver& driver) { showAvatars(driver, false); });
    gallery.add("backend/PlayerAvatarPopUp-logIn", [](Driver& driver) { showAvatars(driver, true); });
}

} // namespace zovav
