#pragma once

#include <string>

#include "stage/Component.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {

class PlayerShort;
struct RequestInfo;

/// Shows a player's avatar or social photo: the template "avatar".
class PlayerAvatarViewer : public Component {
public:
    /// Avatar 0 is the photo, behind which the placeholder shows until it has come.
    static void showAvatar(SpriteWidget& picture, int avatarId, const std::string& photo, bool putInCache);

    void changeAvatar(const PlayerShort& player);
    /// Shows the sender.
    void changeAvatar(const RequestInfo& request);
    void setAvatarImage(int avatarId, const std::string& photo);

    /// Keeps a downloaded photo for the rest of the process.
    bool putInCache = false;

private:
    Bound<SpriteWidget> picture_{this, "picture"};
};

/// Makes the viewer on its node follow the local player.
class PlayerAvatarAutoUpdate : public Component {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    void updateAvatar(const PlayerShort& player);

    int lastAvatar_ = -1;
};

} // namespace zovav
