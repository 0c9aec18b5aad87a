#include "tutorials/hub/Tutorial_DailyBonus.h"

#include "economy/store/sales/SaleIcon.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/wallet/daily/DailyBonusManager.h"
#include "economy/wallet/daily/DailyBonusRoute.h"
#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "shell/scenes/GameScene.h"
#include "tutorials/hub/CircleStep.h"
#include "tutorials/level/LevelTutorial.h"

namespace zovav {
namespace {

constexpr std::string_view kStarterPack = "StarterPack";
constexpr TutorialArrowConfig kArrow{.arrowAngle = -45, .arrowSize = 150};
constexpr glm::vec2 kArrowOffset{120, -120};
/// Pointing up and to the right.
constexpr float kMirroredArrowAngle = -135;

/// Runs the tutorial round the first `T` of the hub on the next frame, or hands control back if there is none.
template <class T>
void startOnButton(ITutorialHub& hub, CallbackVoid callback, HubButtonTutorial::Look look, bool& alreadyShown) {
    auto& tutorial =
        hub.hubScene().node().addChild("hubButtonTutorial").add<HubButtonTutorial>(hub, std::move(callback), look);
    Handle<GameScene> scene = &hub.hubScene();
    EachSecond::onNextFrame(&tutorial, [&tutorial, scene, &alreadyShown] {
        alreadyShown = true;
        T* button = scene->node().findFirst<T>();
        if (button && button->node().isActiveInTree()) {
            tutorial.start(button->node());
        } else {
            tutorial.onSkip();
        }
    });
}

} // namespace

void HubButtonTutorial::start(Node& button) {
    button_ = &button;
    blockGUI_.emplace(scene_->hubScene().node());
    blockGUI_->ignoreLayer(button);
    // The arrow comes up from below the button on the side of the screen's middle, so that a button at the right
    // edge does not push it off the screen, and the guide keeps to the other side.
    const bool onRight = LevelTutorial::getCenterPosition(scene_->hubScene(), button).x > 0;
    TutorialArrowConfig arrow = kArrow;
    glm::vec2 arrowOffset = kArrowOffset;
    if (onRight) {
        arrow.arrowAngle = kMirroredArrowAngle;
        arrowOffset.x = -arrowOffset.x;
    }
    tutorial_ = showCircleStep(scene_->hubScene(), button,
                               {.radius = look_.holeRadius,
                                .arrowOffset = arrowOffset,
                                .text = Translation::_(look_.text),
                                .config = {.hintPosition = TutorialHintPosition::Center,
                                           .textBlockDesign = onRight ? TutorialTextBlockDesign::NoContinueButton
                                                                      : TutorialTextBlockDesign::NoContinueButtonRight,
                                           .tutorialArrow = arrow}});
    if (tutorial_) {
        // The skip button keeps to the corner away from the button, out of its glow: a button on the left stands
        // right under the counters, and one on the right in the column of buttons there.
        tutorial_->content->placeSkipButton(onRight, true);
        tutorial_->signalSkipTutorialClick.add(this, &HubButtonTutorial::onSkip);
        tutorial_->signalContinueTutorialClick.add(this, &HubButtonTutorial::onSkip);
    }
    if (auto* tap = button.component<GGButton>()) {
        tap->signalOnClick.add(this, &HubButtonTutorial::onEnd);
    }
}

void HubButtonTutorial::onSkip() {
    takeAndCall(callback_);
    onEnd();
}

void HubButtonTutorial::onEnd() {
    closeTutorialStep(tutorial_, blockGUI_);
    if (button_) {
        if (auto* tap = button_->component<GGButton>()) {
            tap->signalOnClick.remove(this);
        }
    }
    button_ = nullptr;
    callback_ = nullptr;
    if (scene_) {
        scene_ = nullptr;
        node().destroy();
    }
}

// The wheel

ChooseTutorialRunner Tutorial_DailyBonus::onBeforeLevel(int level) {
    return {startTutorial, [level](int nextLevel) { return isTimeForTutorial(nextLevel, level); }};
}

bool Tutorial_DailyBonus::isTimeForTutorial(int nextLevel, int tutorialLevel) {
    return !AlreadyShown && nextLevel == tutorialLevel &&
           DailyBonusManager::getDailyBonusMode() == DailyBonusMode::Simple;
}

void Tutorial_DailyBonus::startTutorial(ITutorialHub& hub, CallbackVoid callback) {
    startOnButton<DailyBonusButton>(
        hub, std::move(callback),
        {.holeRadius = glm::vec2(100),
         .text = TRANSLATABLE("Open the game every day to get prizes from the magic wheel!")},
        AlreadyShown);
}

// The starter pack

ChooseTutorialRunner Tutorial_StarterPack::onBeforeLevel(int level) {
    return {startTutorial, [level](int nextLevel) { return isTimeForTutorial(nextLevel, level); }};
}

bool Tutorial_StarterPack::isTimeForTutorial(int nextLevel, int tutorialLevel) {
    return !AlreadyShown && nextLevel == tutorialLevel &&
           SaleManager::Instance().isSaleActive(std::string(kStarterPack));
}

void Tutorial_StarterPack::startTutorial(ITutorialHub& hub, CallbackVoid callback) {
    startOnButton<SaleIcon>(
        hub, std::move(callback),
        {.holeRadius = {120, 150}, .text = TRANSLATABLE("There is a special offer for you. Try it!")}, AlreadyShown);
}

} // namespace zovav
