#include "tutorials/hub/Tutorial_MetaGame.h"

#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "shell/scenes/GameScene.h"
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
    GameScene* scene = GameScene::activeScene();
    ITutorialHub* hub = scene ? ITutorialHub::of(*scene) : nullptr;
    if (!hub || !canStartTutorial()) {
        return callIfSet(callback, false);
    }
    auto& tutorial = scene->node().addChild("petsTutorial").add<Tutorial_MetaGame>(*hub, std::move(callback));
    EachSecond::onNextFrame(&tutorial, [&tutorial] { tutorial.start(); });
}

void Tutorial_MetaGame::start() {
    auto* icon = scene_->hubScene().node().findFirst<AnimalMetaGameIcon>();
    if (icon) {
        icon->refresh();
    }
    if (!icon || !icon->node().isActiveInTree()) {
        return onEnd();
    }
    button_ = &icon->node();
    blockGUI_.emplace(scene_->hubScene().node());
    blockGUI_->ignoreLayer(*button_);
    tutorial_ =
        showCircleStep(scene_->hubScene(), *button_,
                       {.radius = kHoleRadius,
                        .arrowOffset = {8, 200},
                        .text = Translation::_("Click this button to change skins and clothes of your animals!"),
                        .config = {.hintPosition = TutorialHintPosition::Center,
                                   .textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                                   .tutorialArrow = TutorialArrowConfig{.arrowAngle = 90, .arrowSize = 225}}});
    if (!tutorial_) {
        return onEnd();
    }
    // The button itself opens the pets' scene, which closes the hub and the overlay with it.
    tutorial_->signalSkipTutorialClick.add(this, &Tutorial_MetaGame::onEnd);
    tutorial_->signalContinueTutorialClick.add(this, &Tutorial_MetaGame::onEnd);
}

void Tutorial_MetaGame::onEnd() {
    if (Tutorial* tutorial = std::exchange(tutorial_, nullptr).get()) {
        tutorial->hide();
    }
    if (blockGUI_) {
        blockGUI_->unblockGUI();
        blockGUI_.reset();
    }
    button_ = nullptr;
    CallbackSuccess callback = std::exchange(finalCallback, nullptr);
    scene_ = nullptr;
    node().destroy();
    callIfSet(callback, true);
}

} // namespace zovav
