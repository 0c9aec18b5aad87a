#include "tutorials/hub/Tutorial_MultipleRewardedIntro.h"

#include "economy/wallet/billboard/MultipleRewardedVideoRoute.h"
#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "platform/Log.h"
#include "shell/scenes/GameScene.h"
#include "shell/tutorial/Tutorial.h"
#include "tutorials/hub/BuilderTutorialUtilities.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/tasks/TaskManager.h"

namespace zovav {
namespace {

constexpr TutorialArrowConfig kArrow{.arrowAngle = 180, .arrowSize = 150};
/// Over the map the guide darkens nothing, so that the whole garden stays in view.
constexpr std::string_view kBuilderTemplate = "tutorial-builder";

constexpr float kArrowFromRightAngle = 0;
/// Room kept between the arrow, which sways along its length, and the guide's bubble.
constexpr float kArrowClearance = 24;

/// Whether an arrow of that size about `centre`, in the tutorial's space, would stand over the guide's bubble.
bool coversGuide(Tutorial& tutorial, glm::vec2 centre, float size) {
    TutorialGirl* guide = tutorial.content->girl();
    const Node* plate = guide ? guide->node().findNode("plate") : nullptr;
    if (!plate) {
        return false;
    }
    tutorial.node().updateLayout();
    const Rect world = plate->worldRect();
    const Rect bubble{tutorial.node().toLocal(world.min), tutorial.node().toLocal(world.max)};
    return Rect::centered(centre, glm::vec2(size + 2 * kArrowClearance)).overlaps(bubble);
}

MultipleRewardedVideoBuilding* billboardOf(ITutorialHub& hub) {
    const WorldRenderer* renderer = hub.hubScene().node().findFirst<WorldRenderer>();
    auto* building =
        renderer ? BuilderTutorialUtilities::getBuildingByType<MultipleRewardedVideoBuilding>(*renderer) : nullptr;
    // Its own node, not the tree: the map's camera is off while a pop-up's picture of the map stands for it.
    return building && building->node().isActive() && building->parentTransform ? building : nullptr;
}

} // namespace

void Tutorial_MultipleRewardedIntro::startIntro(ITutorialHub& hub, CallbackVoid callback) {
    MultipleRewardedVideoBuilding* building = billboardOf(hub);
    if (!building) {
        return callback();
    }
    // Whichever ends first, the billboard's route or a skip, goes on with the launch chain; the other does nothing.
    auto once = std::make_shared<CallbackVoid>(std::move(callback));
    const CallbackVoid goOn = [once] { takeAndCall(*once); };
    building->signalOnClick.removeAll();
    building->signalOnClick.add(building, [goOn] { MultipleRewardedVideoRoute::startRoute(nullptr, goOn); });
    Handle<GameScene> scene = &hub.hubScene();
    TaskManager::Instance().startCustomTaskAnimation(MultipleRewardedVideoRoute::TASK_INTRO_ID,
                                                     [scene, goOn](bool done) {
                                                         ITutorialHub* hub = scene ? ITutorialHub::of(*scene) : nullptr;
                                                         if (!done || !hub) {
                                                             Log::warning("Custom task wasn't done");
                                                             return goOn();
                                                         }
                                                         hub->skipNextTasksPopUp();
                                                         startTutorial(*hub, goOn);
                                                     });
}

void Tutorial_MultipleRewardedIntro::startTutorial(ITutorialHub& hub, CallbackVoid callback) {
    auto& tutorial = hub.hubScene()
                         .node()
                         .addChild("multipleRewardedIntro")
                         .add<Tutorial_MultipleRewardedIntro>(hub, std::move(callback));
    EachSecond::onNextFrame(&tutorial, [&tutorial] { tutorial.start(); });
}

void Tutorial_MultipleRewardedIntro::start() {
    building_ = billboardOf(*hub_);
    if (!building_) {
        return end(true);
    }
    GameScene& scene = hub_->hubScene();
    wereHeroesOff_ = std::exchange(WorldHerosController::isTurnedOff, true);
    // The map itself stays live, for the tap on the billboard, and so do the characters' sounds that it carries.
    IsoInput* input = scene.node().findFirst<IsoInput>();
    blockGUI_.emplace(scene.node());
    if (input) {
        blockGUI_->ignoreLayer(input->node());
    }
    IsoTransform& place = *building_->parentTransform;
    blockGUI_->ignoreLayer(place.node());
    BuilderTutorialUtilities::prepareSceneForTutorialStart(*hub_, ZOOM_LEVEL);
    if (input) {
        input->centerCameraOn(place, false);
        input->tutorialAllowClick = [building = building_](IsoTransform& tapped) {
            return building && building->parentTransform.get() == &tapped;
        };
    }
    TutorialArrowConfig arrow = kArrow;
    tutorial_ = Tutorial::createWithConfig(scene, kBuilderTemplate,
                                           {.hintPosition = TutorialHintPosition::UpperEdge,
                                            .textBlockDesign = TutorialTextBlockDesign::NoContinueButton,
                                            .tutorialArrow = arrow});
    if (!tutorial_) {
        return end(true);
    }
    tutorial_->setTutorialText(Translation::_("Click this billboard to start earning bonuses!"));
    const glm::vec2 onScreen = BuilderTutorialUtilities::convertMapToScreenCoordinates(place, tutorial_->node());
    // From the left, after the guide's bubble; on a narrow screen the billboard stands close to the bubble, and the
    // arrow comes from the right instead.
    glm::vec2 at = onScreen + MOVE_ARROW;
    if (coversGuide(*tutorial_, at, arrow.arrowSize)) {
        at = onScreen + MOVE_ARROW_RIGHT;
        arrow.arrowAngle = kArrowFromRightAngle;
    }
    tutorial_->content->positionTutorialArrow(at.x, at.y, arrow.arrowAngle, arrow.arrowSize);
    tutorial_->signalSkipTutorialClick.add(this, [this] { end(true); });
    // The building's own listener opens the billboard, whose route goes on with the launch chain.
    building_->signalOnClick.add(this, [this] { end(false); });
}

void Tutorial_MultipleRewardedIntro::end(bool goOn) {
    if (!isEnabled()) {
        return;
    }
    setEnabled(false);
    if (building_) {
        building_->signalOnClick.remove(this);
    }
    if (blockGUI_) {
        blockGUI_->unblockGUI();
        BuilderTutorialUtilities::releaseSceneAfterTutorialEnd(*hub_);
        WorldHerosController::isTurnedOff = wereHeroesOff_;
    }
    if (Tutorial* tutorial = std::exchange(tutorial_, nullptr).get()) {
        tutorial->hide();
    }
    if (goOn) {
        takeAndCall(callback_);
    }
    node().destroy();
}

} // namespace zovav
