/*
 * Lets the player pick an avatar by marking one button at a time and keeping its id in selected_.
 * A tap on a usable avatar marks it, raises the signal and starts closing, and the id is queued as
 * an action when the pop-up closes. The photo slot can be chosen only with a social log-in;
 * without one, a tap on it starts the log-in, if that is allowed, and the slot is redrawn when it
 * ends.
 */
#include "social/avatars/PlayerAvatarPopUp.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "shell/resources/GlobalIconStorage.h"
#include "social/avatars/AvatarSocialLinks.h"
#include "social/avatars/PlayerAvatarViewer.h"

namespace zovav {
namespace {

constexpr int kPhotoAvatar = 0;

bool isLogInAllowed() {
    const AvatarSocialLinks& social = AvatarSocialLinks::Instance();
    return social.isLogInAllowed && social.isLogInAllowed();
}

} // namespace

PopUpRequest<PlayerAvatarPopUp> PlayerAvatarPopUp::createPopUp(GameScene& parent) {
    return openPopUp<PlayerAvatarPopUp>(parent, "PlayerAvatarPopUp");
}

void PlayerAvatarPopUp::onStart() {
    allButtons_ = node().findAll<OneAvatarButton>();
    // Ids follow the order in which findAll() returns the buttons: the first is the photo slot, 0,
    // and the next are 1, 2 and so on.
    for (int id = 0; OneAvatarButton * button : allButtons_) {
        button->avatar->node().component<SpriteWidget>()->setSprite(GlobalIconStorage::Instance().getDefaultAvatar(id));
        button->avatarId = id++;
        button->signalOnButtonClick.add(this, &PlayerAvatarPopUp::onClick);
    }
    preparePhotoSlot();
    select(Api::Instance().currentPlayer().avatar);
    // Reads selected_ when the signal comes, not now, so closing without a tap queues the avatar
    // the player already had.
    signalOnClose.add(this, [this] { ApiPendingActions::Instance().addAction(ChangeAvatarAction(selected_)); });
}

void PlayerAvatarPopUp::select(int avatarId) {
    selected_ = avatarId;
    for (OneAvatarButton* button : allButtons_) {
        if (button->avatarId == avatarId) {
            button->showChechMark();
        } else {
            button->hideChechMark();
        }
    }
}

void PlayerAvatarPopUp::onClick(int avatarId) {
    if (hideStarted()) {
        return;
    }
    if (avatarId != kPhotoAvatar || ApiAuth::Instance().isSocialLoggedIn()) {
        select(avatarId);
        signalOnAvatarClick.raise();
        hideInitiated();
    } else if (isLogInAllowed()) {
        // The selection stays as it is and the pop-up stays open, so the photo takes a second tap
        // after the log-in.
        callIfSet(AvatarSocialLinks::Instance().startLogIn, *GameScene::activeScene(),
                  owned(this, [this] { preparePhotoSlot(); }));
    }
}

void PlayerAvatarPopUp::preparePhotoSlot() {
    const bool loggedIn = ApiAuth::Instance().isSocialLoggedIn();
    // The slot also shows when a log-in is merely possible, because tapping it is how one starts.
    facebookLayout_->setState(loggedIn || isLogInAllowed() ? FacebookLayout::WithFacebook : FacebookLayout::NoFacebook);
    if (loggedIn) {
        PlayerAvatarViewer::showAvatar(*facebookPhoto_, kPhotoAvatar, Api::Instance().currentPlayer().photo, true);
    } else {
        facebookPhoto_->setSprite("people/avatar-connect");
    }
}

} // namespace zovav
