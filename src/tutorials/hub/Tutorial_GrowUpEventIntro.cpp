/*
 * Introduces the nest on the hub's map: it clears the scene, frames the building, points an arrow
 * at it and lets only that building take a tap. The start waits one frame after the component is
 * made, and from then on each update frames the nest and places the arrow anew. A tap on the nest
 * ends the tutorial without calling its callback, while skip and a failed start call it. Both ways
 * pass through `updateSceneOnFinish`, which gives the map, the heroes and the hub back.
 */
#include "tutorials/hub/Tutorial_GrowUpEventIntro.h"

#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "shell/scenes/GameScene.h"
#include "shell/tutorial/Tutorial.h"
#include "tutorials/hub/BuilderTutorialUtilities.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"
#include "world/map/heroes/WorldHerosController.h"

namespace zovav {
namespace {

/// A guide and an arrow over the map, with nothing darkened.
constexpr std::string_view kBuilderTemplate = "tutorial-builder";

GrowUpEventBuilding* findNest(ITutorialHub& hub) {
    // Null both when the hub has no map renderer and when no nest has been drawn.
    const WorldRenderer* renderer = hub.hubScene().node().findFirst<WorldRenderer>();
    return renderer ? BuilderTutorialUtilities::getBuildingByType<GrowUpEventBuilding>(*renderer) : nullptr;
}

} // namespace

ChooseTutorialRunner Tutorial_GrowUpEventIntro::createTutorial() {
    // The checker accepts every level, so when to run it is for the holder of the runner to
    // decide. Without a nest it hands control straight back.
    return ChooseTutorialRunner(
        [](ITutorialHub& hub, CallbackVoid callback) { startTutorial(hub.hubScene(), std::move(callback)); },
        [](int /*level*/) { return true; });
}

void Tutorial_GrowUpEventIntro::startTutorial(GameScene& scene, CallbackVoid callback) {
    ITutorialHub* hub = ITutorialHub::of(scene);
    if (!hub || !findNest(*hub)) {
        callIfSet(callback);
        return;
    }
    auto& intro = scene.node().addChild("growUpEventIntro").add<Tutorial_GrowUpEventIntro>(*hub, std::move(callback));
    EachSecond::onNextFrame(&intro, [&intro] { intro.start(); });
}

void Tutorial_GrowUpEventIntro::start() {
    GameScene& scene = scene_->hubScene();
    building_ = findNest(*scene_);
    input_ = scene.node().findFirst<IsoInput>();
    // The nest was found a frame ago, but it is looked up afresh here and may be gone by now.
    if (!building_ || !input_ || !building_->parentTransform) {
        updateSceneAndInvokeCallbackOnFinish();
        return;
    }
    // From here on the hub is changed step by step, so every later way out has to go through
    // `updateSceneOnFinish`.
    WorldHerosController::isTurnedOff = true;
    blockGUI_.emplace(scene.node());
    blockGUI_->ignoreLayer(input_->node());
    BuilderTutorialUtilities::prepareSceneForTutorialStart(*scene_, ZOOM_LEVEL);
    frameNest(false);
    // Only the nest answers a tap on the map meanwhile.
    input_->tutorialAllowClick = [nest = building_](IsoTransform& tapped) {
        // Compares transforms, not buildings, because that is what the input reports. With the
        // nest gone no tap gets through.
        return nest && nest->parentTransform.get() == &tapped;
    };

    tutorial_ =
        Tutorial::createWithConfig(scene, kBuilderTemplate,
                                   {.hintPosition = TutorialHintPosition::UpperEdge,
                                    .textBlockDesign = TutorialTextBlockDesign::NoContinueButton,
                                    .tutorialArrow = TutorialArrowConfig{.arrowAngle = kArrowAngle, .arrowSize = 100}});
    if (!tutorial_) {
        updateSceneAndInvokeCallbackOnFinish();
        return;
    }
    tutorial_->signalSkipTutorialClick.add(this, &Tutorial_GrowUpEventIntro::updateSceneAndInvokeCallbackOnFinish);
    tutorial_->setTutorialText(Translation::_("Click this cake to start baking!"));
    highlightBuilding();
    tutorial_->content->setShowTutorialArrow(true);
    // Unlike skip, this leaves the callback uncalled; it is dropped with the component.
    building_->signalOnClick.add(this, &Tutorial_GrowUpEventIntro::updateSceneOnFinish);
}

void Tutorial_GrowUpEventIntro::onUpdate(float /*seconds*/) {
    // The zoom glides in after the start, and would carry the nest away from the frame and the arrow.
    if (tutorial_ && building_ && building_->parentTransform && input_) {
        // The camera first, then the arrow, whose place on the screen depends on it.
        frameNest(true);
        highlightBuilding();
    }
}

void Tutorial_GrowUpEventIntro::frameNest(bool glide) {
    // A third of the way down, clear of the guide's bubble on the upper edge and of the camera's borders.
    const glm::vec3 nest = Isometric::IsoToScreen(building_->parentTransform->Position());
    // The camera is set below the nest, which lifts the nest above the middle of the screen. The
    // distance is a share of the zoom, so it changes along with it while the zoom glides.
    input_->setCameraPosition(nest - glm::vec3(0, input_->getCameraZoom() * kNestHeight, 0), glide);
}

// Needs the overlay, the nest and its transform; both callers check them first.
void Tutorial_GrowUpEventIntro::highlightBuilding() {
    const glm::vec2 arrow =
        BuilderTutorialUtilities::convertMapToScreenCoordinates(*building_->parentTransform, tutorial_->node()) +
        MOVE_ARROW;
    tutorial_->content->positionTutorialArrow(arrow.x, arrow.y, kArrowAngle, 100);
}

void Tutorial_GrowUpEventIntro::updateSceneOnFinish() {
    // Null once finished, so a second end does nothing.
    if (!scene_) {
        return;
    }
    WorldHerosController::isTurnedOff = false;
    // Needs the hub, so `scene_` is cleared only after it.
    BuilderTutorialUtilities::releaseSceneAfterTutorialEnd(*scene_);
    if (building_) {
        building_->signalOnClick.remove(this);
    }
    clearOverlays();
    scene_ = nullptr;
    node().destroy();
}

void Tutorial_GrowUpEventIntro::updateSceneAndInvokeCallbackOnFinish() {
    // Taken out first, as the component is given up in the next step, and called last, so that
    // whatever follows finds the hub released. On a second call it is null and nothing runs.
    CallbackVoid callback = std::exchange(callback_, nullptr);
    updateSceneOnFinish();
    callIfSet(callback);
}

void Tutorial_GrowUpEventIntro::clearOverlays() {
    closeTutorialStep(tutorial_, blockGUI_);
}

} // namespace zovav
