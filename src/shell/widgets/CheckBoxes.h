#pragma once

#include "shell/widgets/Buttons.h"

namespace zovav {

/// A tick box with a caption.
class CheckBox : public Component {
public:
    struct Params {
        std::string title{}; ///< Empty keeps the template's.
        bool isChecked = false;
    };

    void createCheckBox(const Params& params);
    void check() { setValue(true); }
    void unCheck() { setValue(false); }
    void setValue(bool checked) { checkBox_->setValue(checked); }
    bool isChecked() const { return checkBox_->value(); }

    /// The box has changed, by a tap or by code.
    Signal<> signalCheckBoxClick;

protected:
    /// Attribute: `clickSound`.
    void configure(Attributes& attributes) override;

private:
    Bound<Label> checkBoxLabel_{this, "checkBoxLabel"};
    Bound<Toggle> checkBox_{this, "checkBox"};
};

/// One choice of a `CheckboxGroup`. It sits on a button's node, and shows its child "checkMark" while it is chosen.
class ButtonCheckbox : public Component {
public:
    bool isChecked() const { return isChecked_; }
    void setChecked(bool checked);

    /// Carries `idInGroup`.
    SignalInt signalOnClick;
    int idInGroup = 0;

protected:
    /// Attribute: `uncheckedOpacity`, of the child "dimmed" if there is one.
    void configure(Attributes& attributes) override;

private:
    Bound<Node> checkMark_{this, "checkMark"};
    MaybeBound<Node> modifyOpacityOnChecked_{this, "dimmed"};
    float uncheckedOpacity_ = 0.8f;
    bool isChecked_ = false;
};

/// Makes the `ButtonCheckbox`es below it a radio group. The first is chosen until another is.
class CheckboxGroup : public Component {
public:
    /// The index of the chosen box, in the template's order.
    int checkedButton() const { return selected_; }
    /// An index outside the group is logged and changes nothing.
    void setCheckedButton(int index);

    /// The player tapped a box, even the chosen one.
    Signal<> signalOnChanged;

protected:
    void configure(Attributes& attributes) override;

private:
    std::vector<Handle<ButtonCheckbox>> checkboxes_;
    int selected_ = -1;
};

/// One picture of the avatar chooser: a button "avatar" and its "checkMark".
class OneAvatarButton : public Component {
public:
    void showChechMark() { checkMark_->setActive(true); }
    void hideChechMark() { checkMark_->setActive(false); }

    /// Carries `avatarId`; `signalOnAvatarClick` follows it.
    SignalInt signalOnButtonClick;
    Signal<> signalOnAvatarClick;
    int avatarId = 0;

    Bound<GGButton> avatar{this, "avatar"};

protected:
    void onStart() override;

private:
    Bound<Node> checkMark_{this, "checkMark"};
};

} // namespace zovav
