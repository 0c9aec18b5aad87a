/*
 * Opens and closes the step that spotlights one hub button.
 */
#include "tutorials/hub/SpotlightTutorial.h"

#include "tutorials/hub/CircleStep.h"

namespace zovav {

bool SpotlightTutorial::spotlight(Node& button, const CircleStep& step) {
    blockGUI_.emplace(hub_->hubScene().node());
    blockGUI_->ignoreLayer(button);
    tutorial_ = showCircleStep(hub_->hubScene(), button, step);
    return tutorial_ != nullptr;
}

void SpotlightTutorial::finish(bool success) {
    if (!hub_) {
        return;
    }
    // Cleared before anything else, so that a signal set off by the closing below finds the
    // tutorial finished and returns.
    hub_ = nullptr;
    onFinish();
    closeTutorialStep(tutorial_, blockGUI_);
    // Moved out first, because the member goes with the node.
    CallbackSuccess callback = std::exchange(callback_, nullptr);
    node().destroy();
    callIfSet(callback, success);
}

} // namespace zovav
