/*
 * Draws an avatar in two steps, first the stored icon for its id and then the photo, and keeps the
 * local player's picture current. While enabled, the auto-update component listens for changes of
 * the player and passes them to the viewer on its own node.
 */
#include "social/avatars/PlayerAvatarViewer.h"

#include "backend/client/Api.h"
#include "services/pictures/WebSprite.h"
#include "shell/resources/GlobalIconStorage.h"

namespace zovav {

void PlayerAvatarViewer::showAvatar(SpriteWidget& picture, int avatarId, const std::string& photo, bool putInCache) {
    picture.setSprite(GlobalIconStorage::Instance().getDefaultAvatar(avatarId));
    // Called for ids above 0 as well, but with no photo, so the social photo never replaces a
    // chosen avatar.
    WebSprite::showPhoto(picture, avatarId > 0 ? "" : photo, putInCache);
}

void PlayerAvatarViewer::changeAvatar(const PlayerShort& player) {
    setAvatarImage(player.avatar, player.photo);
}

void PlayerAvatarViewer::changeAvatar(const RequestInfo& request) {
    setAvatarImage(request.avatar, request.photo);
}

void PlayerAvatarViewer::setAvatarImage(int avatarId, const std::string& photo) {
    showAvatar(*picture_, avatarId, photo, putInCache);
}

void PlayerAvatarAutoUpdate::onEnable() {
    Api::Instance().signalPlayerUpdated.add(this, &PlayerAvatarAutoUpdate::updateAvatar);
    updateAvatar(Api::Instance().currentPlayer());
}

void PlayerAvatarAutoUpdate::onDisable() {
    // Api may be gone by now, and then there is nothing to disconnect from.
    if (Api* api = Api::existing()) {
        api->signalPlayerUpdated.remove(this);
    }
}

void PlayerAvatarAutoUpdate::updateAvatar(const PlayerShort& player) {
    // Stores the new id and compares the old one in a single step. The field starts at -1, so a
    // first avatar of 0 or more is drawn; after that only a change of id, such as 2 to 0, gets
    // past here.
    if (std::exchange(lastAvatar_, player.avatar) == player.avatar) {
        return;
    }
    auto* viewer = node().component<PlayerAvatarViewer>();
    if (!viewer) {
        Log::error("[PlayerAvatarAutoUpdate] There is no PlayerAvatarViewer on its node");
        return;
    }
    viewer->putInCache = true;
    viewer->changeAvatar(player);
}

} // namespace zovav
