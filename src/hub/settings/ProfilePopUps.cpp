/*
 * Lets the player change their own name and the dog's through one pop-up with two modes, reached
 * from the profile pop-up. The name on show is taken from the current player, with a translated
 * stand-by for an empty one, and is kept as the answer for a field left blank. Saving queues an
 * action with the names and hides the pop-up; the profile reads the names again when its callback
 * runs.
 */
#include "hub/settings/ProfilePopUps.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/Api.h"
#include "framework/storage/KeyValue.h"
#include "framework/text/Translation.h"
#include "framework/util/EnumName.h"
#include "shell/widgets/StateLayout.h"
#include "social/avatars/PlayerAvatarPopUp.h"
#include "tracking/Statistics2.h"

namespace zovav {
namespace {

const std::string POPUP_SHOWN_STORAGE = "changename.shown.";

// A missing name and an empty one are treated alike.
std::string shownPlayerName() {
    const std::string name = Api::Instance().currentPlayer().dialogName().value_or("");
    return name.empty() ? Translation::_("Friend") : name;
}

std::string shownDogName() {
    const std::string& name = Api::Instance().currentPlayer().petName;
    return name.empty() ? Translation::_("Dog") : name;
}

// Cuts spaces only, not tabs: for "  Ann " the first letter is at 2 and the last at 4, so 4 - 2 +
// 1 = 3 characters remain. Text of nothing but spaces gives an empty string.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

PopUpRequest<ChangePlayerNamePopUp> ChangePlayerNamePopUp::createPopUp(GameScene& parent, Mode mode,
                                                                       CallbackVoid onClose) {
    return openPopUp<ChangePlayerNamePopUp>(parent, "ChangePlayerNamePopUp", mode).onClose(std::move(onClose));
}

void ChangePlayerNamePopUp::init(Mode mode) {
    activeMode_ = mode;
    get<StateLayout>("mode").setState(mode);
    onTap(get<GGButton>("okButton"), [this] { save(); });
    searchInput_->signalOnSubmit.add(this, [this] { save(); });

    cachedName_ = isForDog() ? shownDogName() : shownPlayerName();
    // The mode is part of the key, so the first showing is counted apart for the player and the
    // dog.
    const std::string shownKey = POPUP_SHOWN_STORAGE + std::string(enumName(mode));
    if (KeyValue::readBool(shownKey)) {
        searchPlaceholder_->setText(isForDog() ? Translation::_("Dog Name") : Translation::_("Your Name"));
        searchInput_->setText(cachedName_);
    } else {
        // The first time there is nothing of the player's own to edit, so typing starts in an empty field.
        searchPlaceholder_->setText(Label::escape(cachedName_));
        KeyValue::writeBool(shownKey, true);
    }
}

void ChangePlayerNamePopUp::onStart() {
    setTitle(isForDog() ? Translation::_("Change Dog Name") : Translation::_("Change Name"));
    logFlowPoint("Open");
    signalOnClose.add(this, [this] { logFlowPoint("Close"); });
}

void ChangePlayerNamePopUp::logFlowPoint(const std::string& name) const {
    Statistics2::logFlowPoint("Nickname-" + std::string(enumName(activeMode_)), name);
}

void ChangePlayerNamePopUp::save() {
    // The button and the input's submit both lead here; once hiding has begun, a second call is
    // dropped and no second action is queued.
    if (hideStarted()) {
        return;
    }
    const Player& player = Api::Instance().currentPlayer();
    ChangeNicknameAction action;
    // The action carries all three names, so the current ones are filled in first and only the
    // edited one is replaced.
    action.nickname = player.nickname;
    action.wendrickName = player.wendrickName;
    action.petName = player.petName;
    // A blank entry falls back to the name that was shown, which may be the translated stand-by.
    const std::string typed = trimmed(searchInput_->text());
    (isForDog() ? action.petName : action.nickname) = typed.empty() ? cachedName_ : typed;
    ApiPendingActions::Instance().addAction(std::move(action));
    hideInitiated();
}

PopUpRequest<EditProfilePopUp> EditProfilePopUp::createPopUp(GameScene& parent) {
    return openPopUp<EditProfilePopUp>(parent, "EditProfilePopUp").then(&EditProfilePopUp::init);
}

void EditProfilePopUp::init() {
    using enum ChangePlayerNamePopUp::Mode;
    updatePlayer();
    onTap(get<GGButton>("playerNameButton"), [this] { openChangePlayerNamePopUp(ChangeNickname); });
    onTap(get<GGButton>("dogNameButton"), [this] { openChangePlayerNamePopUp(ChangePetName); });
    onTap(get<GGButton>("avatarButton"), [this] { PlayerAvatarPopUp::createPopUp(*parentScene()); });
}

void EditProfilePopUp::updatePlayer() {
    playerName_->setText(shownPlayerName());
    dogName_->setText(shownDogName());
}

void EditProfilePopUp::openChangePlayerNamePopUp(ChangePlayerNamePopUp::Mode mode) {
    // The names are read afresh through the callback, whichever of the two was edited.
    ChangePlayerNamePopUp::createPopUp(*parentScene(), mode, owned(this, [this] { updatePlayer(); }));
}

} // namespace zovav
