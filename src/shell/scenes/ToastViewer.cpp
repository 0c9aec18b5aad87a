/*
 * Shows one toast at a time, made from a template at a start point. Two tween chains run on it
 * side by side: one fades it, the other lifts it and finally removes it, after which `toast_` is
 * empty and the next request is accepted.
 */
#include "shell/scenes/ToastViewer.h"

#include "shell/resources/SoundManager.h"
#include "shell/scenes/GameScene.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Panel.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float MOVE_TOAST = 300;
constexpr float TOAST_DURATION = 1;
constexpr float kFadeSeconds = 0.2f;
/// A text that moves all its life can hardly be read, so a toast rises quickly and then holds still.
constexpr float kRiseSeconds = 0.25f;

} // namespace

void ToastViewer::configure(Attributes& attributes) {
    attributes.read("toastTemplate", toastTemplate_);
}

void ToastViewer::showToast(const std::string& text) {
    if (toast_) {
        return;
    }
    toast_ = Templates::Instance().instantiate(toastTemplate_, *toastStartPoint_);
    // If the template gives no node, nothing is shown and no sound is played.
    if (!toast_) {
        return;
    }
    node().ensure<Panel>().setDepth(GameScene::TopMostDepth());
    if (auto* label = toast_->find<Label>("toastText")) {
        label->setText(text);
    }
    // The fade starts at 0.8 s and ends at 1 s. The other chain rises for 0.25 s and waits 0.75 s,
    // so removal comes as the fade ends. Keep the two totals equal when changing a duration.
    runTween(*toast_, Tween::DelayTime(TOAST_DURATION - kFadeSeconds).then(Tween::FadeToWidget(kFadeSeconds, 0)));
    runTween(*toast_, Tween::Ease(Easing::EaseOut, Tween::MoveBy(kRiseSeconds, {0, MOVE_TOAST}))
                          .then(Tween::DelayTime(TOAST_DURATION - kRiseSeconds))
                          .then(Tween::RemoveFromParent()));
    SoundManager::playEffect("toast");
}

} // namespace zovav
