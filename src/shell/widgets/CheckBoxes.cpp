/*
 * Passes the clicks of tick boxes, radio choices and avatar pictures on as signals. A
 * `ButtonCheckbox` reports its click with its index but does not tick itself; the `CheckboxGroup`
 * above it hears that and sets its boxes anew, so that one is ticked.
 */
#include "shell/widgets/CheckBoxes.h"

#include "platform/Log.h"
#include "shell/resources/SoundManager.h"
#include "stage/templates/Attributes.h"

namespace zovav {

void CheckBox::configure(Attributes& attributes) {
    std::string sound;
    attributes.read("clickSound", sound);
    checkBox_->signalOnChange.add(this, [this] { signalCheckBoxClick.raise(); });
    // The sound hangs on the click, so a change made by code is silent.
    checkBox_->signalOnClick.add(this, [sound] { SoundManager::playEffect(sound); });
}

void CheckBox::createCheckBox(const Params& params) {
    if (!params.title.empty()) {
        checkBoxLabel_->setText(params.title);
    }
    setValue(params.isChecked);
}

void ButtonCheckbox::configure(Attributes& attributes) {
    attributes.read("uncheckedOpacity", uncheckedOpacity_);
    auto* button = node().findFirst<Button>();
    if (!button) {
        attributes.fail("class", "a ButtonCheckbox needs a button on its element or inside it");
    }
    button->signalOnClick.add(this, [this] { signalOnClick.raise(idInGroup); });
    setChecked(false);
}

void ButtonCheckbox::setChecked(bool checked) {
    isChecked_ = checked;
    checkMark_->setActive(checked);
    if (modifyOpacityOnChecked_) {
        modifyOpacityOnChecked_->setAlpha(checked ? 1 : uncheckedOpacity_);
    }
}

void CheckboxGroup::configure(Attributes& /*attributes*/) {
    for (ButtonCheckbox* box : node().findAll<ButtonCheckbox>()) {
        // Taken before the box is added, so the number equals its position: 0, 1, 2.
        box->idInGroup = static_cast<int>(checkboxes_.size());
        box->signalOnClick.add(this, [this](int index) {
            // Chosen before the signal, so a listener already reads the new `checkedButton`.
            setCheckedButton(index);
            signalOnChanged.raise();
        });
        checkboxes_.emplace_back(box);
    }
    if (!checkboxes_.empty()) {
        setCheckedButton(0);
    }
}

void CheckboxGroup::setCheckedButton(int index) {
    if (index < 0 || index >= std::ssize(checkboxes_)) {
        Log::error("{}: there is no check box {}", node().source(), index);
        return;
    }
    selected_ = index;
    for (const auto& box : checkboxes_) {
        // A box that is gone keeps its place, so the other indices stay valid.
        if (box) {
            box->setChecked(box->idInGroup == index);
        }
    }
}

void OneAvatarButton::onStart() {
    avatar->signalOnClick.add(this, [this] {
        // Read at the click, so `avatarId` may be set after the start.
        signalOnButtonClick.raise(avatarId);
        signalOnAvatarClick.raise();
    });
}

} // namespace zovav
