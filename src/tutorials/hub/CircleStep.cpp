/*
 * Places a step's hole and arrow round a widget, and leaves a follower on the step's node that
 * works both out again on every update, going through world coordinates because the widget, the
 * layer and the overlay each have their own.
 */
#include "tutorials/hub/CircleStep.h"

#include "tutorials/level/LevelTutorial.h"

namespace zovav {

Tutorial* showCircleStep(ISceneLayer& layer, Node& target, const CircleStep& step) {
    const glm::vec2 centre = target.worldRect().center();
    TutorialConfig config = step.config;
    if (config.tutorialArrow) {
        config.tutorialArrow->arrowPosition = layer.node().toLocal(centre + step.arrowOffset);
    }
    Tutorial* tutorial = LevelTutorial::createCircleOverlayStatic(layer, step.templateName, step.text,
                                                                  {layer.node().toLocal(centre), step.radius}, config);
    if (tutorial) {
        tutorial->node().add<CircleStepFollower>(*tutorial, target, step.radius, step.arrowOffset);
    }
    return tutorial;
}

void CircleStepFollower::pointArrowAt(const Node& anchor, glm::vec2 local) {
    arrowAnchor_ = &anchor;
    arrowOffset_ = local;
    follow();
}

void CircleStepFollower::follow() {
    Node& arrow = tutorial_.content->tutorialArrow->node();
    if (target_) {
        const glm::vec2 centre = target_->worldRect().center();
        // A zero radius leaves the overlay as the template made it.
        if (tutorial_.overlay && radius_ != glm::vec2{}) {
            const Node& overlay = tutorial_.overlay->node();
            // Both corners are converted, so the size comes out in the overlay's scale. Unscaled,
            // a centre of (400, 300) and a radius of 95 give corners (305, 205) and (495, 395), a
            // hole 190 across.
            const glm::vec2 low = overlay.toLocal(centre - radius_);
            const glm::vec2 high = overlay.toLocal(centre + radius_);
            tutorial_.overlay->setHole((low + high) * 0.5f, high - low);
        }
        if (!arrowAnchor_) {
            arrow.setWorldPosition(centre + arrowOffset_);
        }
    }
    // The optional tells whether an anchor was ever given, the handle whether it still exists.
    // Once the anchor is gone the arrow stays put; it does not return to the widget.
    if (arrowAnchor_ && *arrowAnchor_) {
        arrow.setWorldPosition((*arrowAnchor_)->toWorld(arrowOffset_));
    }
}

} // namespace zovav
