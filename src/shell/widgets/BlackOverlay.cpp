#include "shell/widgets/BlackOverlay.h"

#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float PADDING = 5;
/// What is wholly transparent takes no input, and a second tap must not slip through before the fade begins.
constexpr float kBarelyThere = 0.004f;

} // namespace

void BlackOverlay::configure(Attributes& attributes) {
    attributes.read("shownOnCreate", shownOnCreate_);
    attributes.read("targetAlpha", targetAlpha_);
    node().setAnchors(Anchors::fillScreen(PADDING));
    node().setAlpha(0);
}

void BlackOverlay::onCreate() {
    node().ensure<Collider>().signalOnClick.add(this, [this] {
        if (isShown_) {
            signalOnClick.raise();
        }
    });
    if (shownOnCreate_) {
        show();
    }
}

void BlackOverlay::show() {
    isShown_ = true;
    setVisible(true);
    node().setAlpha(std::max(node().alpha(), kBarelyThere));
    restartTween(node(), UTweenAction::FadeToWidget(kFadeSeconds, targetAlpha_));
}

void BlackOverlay::hide() {
    isShown_ = false;
    restartTween(node(), UTweenAction::FadeToWidget(kFadeSeconds, 0));
}

} // namespace zovav
