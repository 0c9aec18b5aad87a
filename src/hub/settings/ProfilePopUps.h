#pragma once

#include "shell/popups/PopUp.h"
#include "stage/widgets/TextInput.h"

namespace zovav {

/// Asks for the player's name or the dog's.
class ChangePlayerNamePopUp : public PopUp {
public:
    enum class Mode { ChangeNickname = 0, ChangePetName = 2 };

    /// `onClose` runs whether or not a name was saved.
    static PopUpRequest<ChangePlayerNamePopUp> createPopUp(GameScene& parent, Mode mode, CallbackVoid onClose = {});

    void init(Mode mode);

protected:
    void onStart() override;
    void onPopUpFullyVisible() override { searchInput_->select(); }

private:
    bool isForDog() const { return activeMode_ != Mode::ChangeNickname; }
    void logFlowPoint(const std::string& name) const;
    void save();

    Bound<TextInput> searchInput_{this, "searchInput"};
    Bound<Label> searchPlaceholder_{this, "searchInput/placeholder"};
    Mode activeMode_ = Mode::ChangeNickname;
    /// What an empty field stands for.
    std::string cachedName_;
};

/// Shows the player's picture and both names, and leads to changing each.
class EditProfilePopUp : public PopUp {
public:
    static PopUpRequest<EditProfilePopUp> createPopUp(GameScene& parent);

    void init();

private:
    void updatePlayer();
    void openChangePlayerNamePopUp(ChangePlayerNamePopUp::Mode mode);

    Bound<Label> playerName_{this, "playerNameButton/name"};
    Bound<Label> dogName_{this, "dogNameButton/name"};
};

} // namespace zovav
