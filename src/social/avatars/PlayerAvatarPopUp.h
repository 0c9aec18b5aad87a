#pragma once

#include <vector>

#include "shell/popups/PopUp.h"
#include "shell/widgets/CheckBoxes.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// The choice of avatar. Whatever is selected when it closes becomes the player's.
class PlayerAvatarPopUp : public PopUp {
public:
    static PopUpRequest<PlayerAvatarPopUp> createPopUp(GameScene& parent);

    int selectedAvatar() const { return selected_; }

    /// The player has chosen one.
    SignalVoid signalOnAvatarClick;

protected:
    void onStart() override;

private:
    enum class FacebookLayout { WithFacebook, NoFacebook };

    void select(int avatarId);
    void onClick(int avatarId);
    void preparePhotoSlot();

    Bound<StateLayout> facebookLayout_{this, "facebookLayout"};
    Bound<SpriteWidget> facebookPhoto_{this, "photoSlot/avatar"};
    std::vector<OneAvatarButton*> allButtons_;
    int selected_ = -1;
};

} // namespace zovav
