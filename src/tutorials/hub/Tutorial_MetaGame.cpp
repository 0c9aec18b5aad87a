/*
 * Points the player at the hub's button for changing the animals' looks. The base class attaches
 * the component and shows the highlight, and start() follows a frame later, reporting success
 * through finish(true) even when there is no button to show.
 */
#include "tutorials/hub/Tutorial_MetaGame.h"

#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "tutorials/hub/CircleStep.h"
#include "world/tasks/pets/AnimalModificationManager.h"
#include "world/tasks/pets/PetWidgets.h"

namespace zovav {
namespace {

constexpr glm::vec2 kHoleRadius{100, 100};

} // namespace

bool Tutorial_MetaGame::canStartTutorial() {
    return AnimalModificationManager::Instance().isMetaGameAvailable();
}

void Tutorial_MetaGame::startTutorial(CallbackSuccess callback) {
    // A null result means nothing was attached, so there is nothing to start.
    if (auto* tutorial = attach<Tutorial_MetaGame>("petsTutorial", std::move(callback))) {
        EachSecond::onNextFrame(tutorial, [tutorial] { tutorial->start(); });
    }
}

void Tutorial_MetaGame::start() {
    auto* icon = hub_->hubScene().node().findFirst<AnimalMetaGameIcon>();
    if (icon) {
        // Refreshed before the test below, so that visibility is judged on the icon's current
        // state.
        icon->refresh();
    }
    if (!icon || !icon->node().isActiveInTree()) {
        return finish(true);
    }
    const bool shown = spotlight(
        icon->node(), {.radius = kHoleRadius,
                       .arrowOffset = {8, 200},
                       .text = Translation::_("Click this button to change skins and clothes of your animals!"),
                       .config = {.hintPosition = TutorialHintPosition::Center,
                                  .textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                                  .tutorialArrow = TutorialArrowConfig{.arrowAngle = 90, .arrowSize = 225}}});
    // tutorial_ is used without a null test further down, so a failed spotlight has to leave here.
    if (!shown) {
        return finish(true);
    }
    // The button itself opens the pets' scene, which closes the hub and the overlay with it.
    const auto end = [this] { finish(true); };
    // Skip and continue share one ending, and both report true.
    tutorial_->signalSkipTutorialClick.add(this, end);
    tutorial_->signalContinueTutorialClick.add(this, end);
}

} // namespace zovav
