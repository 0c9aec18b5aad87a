/*
 * Runs the corner menu of a level and the two switches inside it. `SettingsPanel` trades the open
 * button for the hidden part with paired tweens: one shrinks while the other waits and then grows.
 * `isOpened_` changes at once, but a button is enabled again only when its tween has ended, and
 * the open button also needs the block count to be 0. `SettingsButton` keeps no value of its own
 * and reads and writes the one in `SoundManager`.
 */
#include "level/scene/SettingsPanel.h"

#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kFoldSeconds = 0.4f;

Tween shrink() {
    return Tween::Ease(Easing::EaseInBack, Tween::ScaleTo(kFoldSeconds, 0));
}

/// Waits for what it replaces to have all but gone.
Tween grow(CallbackVoid done) {
    // The wait is 0.3 of the 0.4 seconds that `shrink` takes, so the two overlap by 0.1 and `done`
    // runs 0.7 seconds after the start.
    return Tween::DelayTime(0.3f)
        .then(Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(kFoldSeconds, 1)))
        .then(Tween::CallFunc(std::move(done)));
}

} // namespace

void SettingsButton::configure(Attributes& attributes) {
    attributes.read("setting", mode_, {{"music", Mode::Music}, {"sound", Mode::Sound}});
}

void SettingsButton::onStart() {
    refreshIcon();
    node().ensure<GGButton>().signalOnClick.add(this, &SettingsButton::toggle);
}

bool SettingsButton::settingValue() const {
    return mode_ == Mode::Music ? SoundManager::isMusicOn() : SoundManager::isSoundOn();
}

void SettingsButton::toggle() {
    if (mode_ == Mode::Music) {
        SoundManager::setMusicOn(!settingValue());
    } else {
        SoundManager::setSoundOn(!settingValue());
    }
    refreshIcon();
}

void SettingsButton::refreshIcon() {
    offMark_->setActive(!settingValue());
}

void SettingsPanel::onStart() {
    hiddenPart_->setActive(false);
    closeButton_->signalOnClick.add(this, &SettingsPanel::hideSettingsPanel);
    openButton_->signalOnClick.add(this, &SettingsPanel::showOpenSettingPanel);
    quitButton_->signalOnClick.AddListener(signalLeaveLevelClick);
}

void SettingsPanel::showOpenSettingPanel() {
    // Opening an open panel must not restart the tweens.
    if (std::exchange(isOpened_, true)) {
        return;
    }
    isOpenButtonAway_ = true;
    refreshOpenButton();
    restartTween(openButton_->node(), shrink());

    // Stays off until `grow` calls back, so a click cannot fold a half-grown panel.
    closeButton_->setEnabled(false);
    hiddenPart_->setScale(0);
    hiddenPart_->setActive(true);
    restartTween(*hiddenPart_, grow([this] { closeButton_->setEnabled(true); }));
}

void SettingsPanel::hideSettingsPanel() {
    if (!std::exchange(isOpened_, false)) {
        return;
    }
    closeButton_->setEnabled(false);
    restartTween(*hiddenPart_, shrink().then(Tween::CallFunc([this] { hiddenPart_->setActive(false); })));
    restartTween(openButton_->node(), grow([this] {
                     isOpenButtonAway_ = false;
                     refreshOpenButton();
                 }));
}

void SettingsPanel::blockPanel() {
    ++blocked_;
    refreshOpenButton();
}

void SettingsPanel::unBlockPanel() {
    // Kept at 0 or above, so that an unblock too many does not cancel a later block.
    blocked_ = std::max(blocked_ - 1, 0);
    refreshOpenButton();
}

void SettingsPanel::refreshOpenButton() {
    // The two reasons are separate: lifting the last block while the panel is open leaves the
    // button off until it has grown back.
    openButton_->setEnabled(blocked_ == 0 && !isOpenButtonAway_);
}

} // namespace zovav
