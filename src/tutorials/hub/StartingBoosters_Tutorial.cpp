/*
 * Opens a level's pre-level pop-up in tutorial mode and explains one starting booster's button in
 * it. The runner checks whether the tutorial is due, then puts a component on the hub's node,
 * which asks the hub for the pop-up and waits for it to open. From then on a click on that button,
 * skip, continue, play or the closing of the pop-up all lead to `onEnd`. The stored flag, one per
 * booster, keeps it from being due again.
 */
#include "tutorials/hub/StartingBoosters_Tutorial.h"

#include "economy/wallet/boosters/BoosterManager.h"
#include "framework/storage/KeyValue.h"
#include "level/LevelManager.h"
#include "shell/scenes/GameScene.h"
#include "tutorials/hub/CircleStep.h"

namespace zovav {
namespace {

constexpr TutorialArrowConfig kArrow{.arrowAngle = 45, .arrowSize = 140};
// Added to the button's centre in world coordinates: a button at (400, 300) has its arrow at (500,
// 400).
constexpr glm::vec2 kArrowOffset{100, 100};
// Half the hole's size, which is therefore 330 by 300.
constexpr glm::vec2 kHoleRadius{165, 150};

bool holdsBooster(Booster booster) {
    return BoosterManager::Instance().getBoosterQuantity(booster) != 0;
}

} // namespace

ChooseTutorialRunner StartingBoosters_Tutorial::onBeforeLevel(int level, Booster booster) {
    return {[level, booster](ITutorialHub& scene, CallbackVoid callback) {
                startTutorial(scene, booster, level, std::move(callback));
            },
            [level, booster](int askedLevel) { return isTimeForTutorial(askedLevel, level, booster); }};
}

bool StartingBoosters_Tutorial::isTimeForTutorial(int askedLevel, int level, Booster booster) {
    return askedLevel == level && LevelManager::Instance().getLevelById(level) && holdsBooster(booster) &&
           KeyValue::readInt(TutorialID(booster)) == 0;
}

std::string StartingBoosters_Tutorial::TutorialID(Booster booster) {
    // The key holds the enum's number, as in "Tut-Starting-Booster-3" for the value 3. Renumbering
    // `Booster` would hand a stored flag to another booster.
    return "Tut-Starting-Booster-" + std::to_string(static_cast<int>(booster));
}

void StartingBoosters_Tutorial::startTutorial(ITutorialHub& scene, Booster booster, int level, CallbackVoid callback) {
    std::shared_ptr<const LevelInfo> info = LevelManager::Instance().getLevelById(level);
    if (!info) {
        return callIfSet(callback);
    }
    scene.hubScene()
        .node()
        .addChild("startingBoosterTutorial")
        .add<StartingBoosters_Tutorial>(scene, level, std::move(info), booster, std::move(callback))
        .start();
}

void StartingBoosters_Tutorial::start() {
    // Asked again, since `startTutorial` does not check it and can be called without the checker.
    if (!holdsBooster(booster_)) {
        return onEnd();
    }
    LevelPopUp::Params args{.tutorialMode = true};
    const bool opening =
        scene_->openLevelPopUp(level_, args, owned(this, [this](LevelPopUp& popUp) { onPopUpOpened(popUp); }));
    if (!opening) {
        onEnd();
    }
}

void StartingBoosters_Tutorial::onPopUpOpened(LevelPopUp& popUp) {
    // Stored before the step is built, so leaving the game in the middle does not bring the
    // tutorial back.
    KeyValue::writeInt(TutorialID(booster_), 1);
    StartingBoosterPanel& panel = *popUp.startingBoosterPanel;
    panel.uncheckAll();
    BoosterButton* button = panel.getBoosterButton(booster_);
    if (!button) {
        return;
    }
    blockGUI_.emplace(scene_->hubScene().node());
    blockGUI_->blockLayer(popUp.node());
    // Comes after the two blocks, to leave this one button open to taps within them.
    blockGUI_->ignoreLayer(button->node());
    // With the pop-up open, control does not go back to the launch chain: `onEnd` will find no
    // callback. Only the ends before this point call it.
    callback_ = nullptr;
    tutorial_ = showCircleStep(popUp, button->node(),
                               {.radius = kHoleRadius,
                                .arrowOffset = kArrowOffset,
                                .text = BoosterManager::getBoosterDescription(booster_).description,
                                .config = {.hintPosition = TutorialHintPosition::UpperEdge,
                                           .textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                                           .tutorialArrow = kArrow}});
    button->signalOnClick.add(this, [this](BoosterButton* clicked) {
        // Clicks reported for another booster do not end the step.
        if (clicked && clicked->booster() == booster_) {
            onEnd();
        }
    });
    if (tutorial_) {
        // She is the guide, so she shows once. Faded rather than put away, which the pop-up's layout would undo.
        if (Node* girl = popUp.node().findNode("girl")) {
            girl->setAlpha(0);
            popUpGirl_ = girl;
        }
        tutorial_->signalSkipTutorialClick.add(this, &StartingBoosters_Tutorial::onEnd);
        tutorial_->signalContinueTutorialClick.add(this, &StartingBoosters_Tutorial::onEnd);
    }
    // Closed or played with the tutorial on it, the pop-up takes the tutorial along.
    popUp.signalOnClose.add(this, &StartingBoosters_Tutorial::onEnd);
    popUp.signalPlayClick.add(this, &StartingBoosters_Tutorial::onEnd);
}

// Can be reached more than once, for instance by the booster's click and later by the pop-up's
// closing. The girl's handle, the callback and `scene_` are each emptied on the first pass, so a
// later one does not repeat their work.
void StartingBoosters_Tutorial::onEnd() {
    closeTutorialStep(tutorial_, blockGUI_);
    if (Node* girl = std::exchange(popUpGirl_, nullptr).get()) {
        girl->setAlpha(1);
    }
    takeAndCall(callback_);
    if (scene_) {
        scene_ = nullptr;
        KeyValue::writeInt(TutorialID(booster_), 1);
        node().destroy();
    }
}

} // namespace zovav
