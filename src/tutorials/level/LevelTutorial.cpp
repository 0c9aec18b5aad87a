/*
 * Runs a level's lesson as a chain of steps, each an overlay with a guide, some lit cells or a
 * hole, and a limit on which cells can be tapped. A tap fires the manager's click signal, which
 * takes the overlay down and counts the move; when the animation has finished, the next step is
 * shown or the lesson ends. A booster step moves on from the booster's use instead. Both ways of
 * ending, passing and skipping, meet in onEnd(), which gives back the UI and the taps that start()
 * and the steps took.
 */
#include "tutorials/level/LevelTutorial.h"

#include "framework/text/Translation.h"
#include "level/scene/BoosterPanel.h"
#include "level/scene/LevelScene.h"
#include "level/scene/MouseInput.h"
#include "level/scene/ScorePanel.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/table/TableRenderer.h"
#include "tracking/Statistics2.h"
#include "tutorials/level/GuidePlacement.h"

#include <algorithm>

namespace zovav {
namespace {

constexpr std::string_view kBoardDesign = "tutorial-board";

constexpr float kHandSize = 200;
/// As tall as three orders, whatever their number.
constexpr glm::vec2 kAimsHoleRadius{200, 375};
constexpr glm::vec2 kBoosterHoleRadius{115, 115};
constexpr TutorialArrowConfig kBoosterArrow{.arrowAngle = 180, .arrowSize = 140};
// Added in world units to the hole's centre, so unlike the hole it does not scale with the button.
constexpr glm::vec2 kBoosterArrowOffset{-200, -1};

// Moves count from 1: move 1 logs the first entry. Move 0, or one past the end of the list, logs
// nothing.
void logFunnelStep(const std::vector<FirstSessionEvent>& steps, size_t move) {
    if (move >= 1 && move <= steps.size()) {
        FirstSession::logFirstSessionStep(steps[move - 1]);
    }
}

/// A special fruit is made where the player tapped, and falls down that column.
Point findPointToHighlight(const std::vector<Point>& candidates, Point tapped) {
    // With candidates (2,5) and (3,6), a tap at (3,4) picks (3,6). A tap in a column without a
    // candidate falls back to the first, so the list must not be empty.
    const auto found = std::ranges::find(candidates, tapped.x, &Point::x);
    return found == candidates.end() ? candidates.front() : *found;
}

} // namespace

void LevelTutorial::startTutorials(LevelScene& scene) {
    const ILevelInfoExtra& level = *scene.currentLevel();
    const LevelLesson* lesson = LevelSceneTutorials::find(level.getDisplayedLevelId());
    if (lesson && level.isMainLevel() && !SkippedLessons::Instance().contains(lesson->level)) {
        // The component keeps references to both the scene and the lesson, so the lesson must
        // outlive it.
        scene.node().add<LevelTutorial>(scene, *lesson).start();
    }
}

glm::vec2 LevelTutorial::getCenterPosition(const GameScene& scene, const Node& object) {
    return scene.node().toLocal(object.worldRect().center());
}

Tutorial* LevelTutorial::createCircleOverlayStatic(ISceneLayer& layer, std::string_view templateName,
                                                   std::string_view text, const CircleConfig& circle,
                                                   const TutorialConfig& config) {
    Tutorial* tutorial = Tutorial::createWithConfig(layer, templateName, config);
    if (tutorial) {
        tutorial->setTutorialText(text);
        // A zero radius means that no hole is cut. The radius is doubled because setHole takes the
        // full size, as followTargets() also passes it.
        if (tutorial->overlay && circle.radius != glm::vec2{}) {
            tutorial->overlay->setHole(circle.center, circle.radius * 2.0f);
        }
    }
    return tutorial;
}

// The status id is built from the level's number: level 3 gives "3-Level". onEnd() logs it.
LevelTutorial::LevelTutorial(LevelScene& scene, const LevelLesson& lesson)
    : scene_(scene), lesson_(lesson), status_(std::to_string(lesson.level) + "-Level") {}

void LevelTutorial::start() {
    if (lesson_.funnel.onStart) {
        FirstSession::logFirstSessionStep(*lesson_.funnel.onStart);
    }
    scene_.blockUI();
    // These stay connected after the lesson ends, which is why advance() checks isEnded() first.
    scene_.manager().signalClick.add(this, &LevelTutorial::onMove);
    scene_.animation->signalAnimationFinished.add(this, &LevelTutorial::onMovePlayed);
    // Must come before showStep(), which clears the level's own hint; skip() puts this one back.
    hintInfoBeforeTutorial_ = scene_.animation->getHintInfo();
    showStep();
}

// Steps

const LevelLesson::Step& LevelTutorial::step() const {
    // Steps are numbered from 1, the vector from 0: step 1 reads index 0. at() throws if the
    // lesson has no such step.
    return lesson_.steps.at(static_cast<size_t>(status_.getStep() - 1));
}

void LevelTutorial::showStep() {
    // A hint of the level's own would point away from what is being taught.
    scene_.animation->setHintInfo(std::nullopt);
    // An empty list bars every cell, whereas nullopt, as in onEnd(), lifts the limit. Only a step
    // that shows cells opens some again.
    scene_.userInput->setOnlyClickPoints(std::vector<Point>());
    std::visit([this](const auto& kind) { show(kind); }, step());
    // Puts the hole and the pointer in place at once rather than on the next update. If the
    // overlay could not be made, this does nothing.
    followTargets();
}

void LevelTutorial::show(const BoardStep& step) {
    const TutorialConfig config{
        .hintPosition = step.guide,
        .textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
        .tutorialArrow = TutorialArrowConfig{.type = TutorialArrowType::Hand, .arrowSize = kHandSize},
    };
    // On failure skip() has already lifted the limit on taps; going on would set it again for a
    // lesson that is over.
    if (!addOverlay(kBoardDesign, step.text, config)) {
        return;
    }
    handCell_ = step.hand;
    // Filled only after addOverlay(), whose hideOverlay() clears the list. The figure goes first,
    // since the guide turns towards the first lit area.
    openCells_ = step.figure;
    openCells_.insert(openCells_.end(), step.open.begin(), step.open.end());
    activeOverlay_->get<TableRenderer>("tableRenderer").createInvertedTable(openCells_, *scene_.animation);
    scene_.animation->setHintInfo(GameMove::createTutorialGameMove(step.figure, step.clickIndex, step.open));
    // Only the figure can be tapped; the cells in step.open are lit but stay barred.
    scene_.userInput->setOnlyClickPoints(step.figure);
}

void LevelTutorial::show(const SpecialFruitStep& step) {
    const Point fruit = findPointToHighlight(step.candidates, scene_.manager().click.lastClickPoint());
    // Shown as a board step of a single cell, so the fruit alone is lit, pointed at and open to a
    // tap.
    show(BoardStep{{fruit}, fruit, {}, step.guide, step.text});
}

void LevelTutorial::show(const BoosterStep& step) {
    BoosterPanel& panel = *scene_.boosterPanel;
    panel.setCustomBoosterUseCallback(owned(this, [this] { advance(); }));
    panel.makeBoosterUnlimited(step.booster);
    // Switched on again in onEnd(), however the lesson ends.
    panel.isDefaultBoosterTutorialEnabled = false;
    const TutorialConfig config{
        .hintPosition = TutorialHintPosition::Center,
        .textBlockDesign = TutorialTextBlockDesign::NoContinueButton,
        .tutorialArrow = kBoosterArrow,
    };
    BoosterButton* button = panel.getBoosterButton(step.booster);
    if (addOverlay(Tutorial::kPlain, step.text, config) && button) {
        holeTarget_ = &button->node();
        holeRadius_ = kBoosterHoleRadius;
        button->setSpotlit(true);
        spotlit_ = button;
    }
}

void LevelTutorial::show(const AimsStep& step) {
    const TutorialConfig config{
        .animateContinueButton = true,
        .hintPosition = TutorialHintPosition::Center,
        .skipOnBlackOverlayClick = true,
        .textBlockDesign = TutorialTextBlockDesign::WithContinueButtonRight,
    };
    // The continue button leads to skip(), which ends the whole lesson, so a step of this kind has
    // to be the last.
    if (addOverlay(Tutorial::kPlain, step.text, config)) {
        holeTarget_ = &scene_.panel->aims->get("aimPlace");
        holeRadius_ = kAimsHoleRadius;
    }
}

// The overlay

bool LevelTutorial::addOverlay(std::string_view design, std::string_view text, const TutorialConfig& config) {
    hideOverlay();
    activeOverlay_ = Tutorial::createWithConfig(scene_, design, config);
    if (!activeOverlay_) {
        skip();
        return false;
    }
    activeOverlay_->setTutorialText(Translation::_(text));
    activeOverlay_->signalSkipTutorialClick.add(this, &LevelTutorial::skipByPlayer);
    activeOverlay_->signalContinueTutorialClick.add(this, &LevelTutorial::skip);
    // The lit areas go in as a function, since the caller sets the cells or the hole only after
    // this returns.
    activeOverlay_->node().add<GuidePlacement>(
        *activeOverlay_, scene_, [this] { return litAreas(); }, showsCells());
    return true;
}

void LevelTutorial::hideOverlay() {
    // The handle is emptied before hide() runs, so a second call finds nothing to hide.
    if (Tutorial* overlay = std::exchange(activeOverlay_, nullptr).get()) {
        overlay->hide();
    }
    openCells_.clear();
    holeTarget_ = nullptr;
    if (BoosterButton* button = std::exchange(spotlit_, nullptr).get()) {
        button->setSpotlit(false);
    }
}

// Every frame, since the board and the panels move when the window is resized.
void LevelTutorial::followTargets() {
    if (!activeOverlay_) {
        return;
    }
    Node& pointer = activeOverlay_->content->tutorialArrow->node();
    if (holeTarget_) {
        const Rect hole = holeArea();
        activeOverlay_->overlay->setHole(hole.center(), hole.size());
        pointer.setWorldPosition(hole.center() + kBoosterArrowOffset);
    } else {
        pointer.setWorldPosition(scene_.animation->tablePointToRealWorldSpace(handCell_.toVector()));
    }
}

Rect LevelTutorial::holeArea() const {
    // The corners are converted from the target's own units, so the hole grows and shrinks with
    // it: a radius of 200 by 375 on a target at half scale gives a hole 200 wide and 375 high.
    return {holeTarget_->toWorld(-holeRadius_), holeTarget_->toWorld(holeRadius_)};
}

bool LevelTutorial::showsCells() const {
    return std::holds_alternative<BoardStep>(step()) || std::holds_alternative<SpecialFruitStep>(step());
}

std::vector<Rect> LevelTutorial::litAreas() const {
    // A hole and cells are never mixed, for hideOverlay() clears both before each step. Between
    // steps the list is empty.
    if (holeTarget_) {
        return {holeArea()};
    }
    std::vector<Rect> areas;
    for (const Point cell : openCells_) {
        areas.push_back(cellArea(*scene_.animation, cell));
    }
    return areas;
}

// Advancing

void LevelTutorial::onMove() {
    hideOverlay();
    // Incremented before the call, so the first move is logged as 1; onMovePlayed() then reports
    // under the same number.
    logFunnelStep(lesson_.funnel.onMove, ++movesMade_);
}

void LevelTutorial::onMovePlayed() {
    logFunnelStep(lesson_.funnel.onMovePlayed, movesMade_);
    // The board has changed, so the saved hint is renewed, and before advance(), since the next
    // step clears it.
    hintInfoBeforeTutorial_ = scene_.animation->getHintInfo();
    advance();
}

void LevelTutorial::advance() {
    if (isEnded()) {
        return;
    }
    // A game that is over counts as a lesson passed, even with steps left: no further move could
    // be made for them.
    if (status_.getStep() == std::ssize(lesson_.steps) || scene_.manager().gameRunner.isGameEnd()) {
        status_.fullTutorialPassed();
        onEnd();
        return;
    }
    status_.moveToStep(status_.getStep() + 1);
    showStep();
}

void LevelTutorial::skip() {
    if (isEnded()) {
        return;
    }
    scene_.animation->setHintInfo(hintInfoBeforeTutorial_);
    scene_.animation->showHint();
    status_.fullTutorialSkipped();
    onEnd();
}

void LevelTutorial::skipByPlayer() {
    // The check keeps a press that arrives after the end from marking a finished lesson as
    // skipped.
    if (!isEnded()) {
        SkippedLessons::Instance().add(lesson_.level);
    }
    skip();
}

// Runs once, as advance() and skip() both return early when the lesson has ended; a second run
// would unblock the UI twice. The booster stays unlimited, since that holds for the rest of the
// level.
void LevelTutorial::onEnd() {
    scene_.unblockUI();
    hideOverlay();
    scene_.userInput->setOnlyClickPoints(std::nullopt);
    scene_.boosterPanel->isDefaultBoosterTutorialEnabled = true;
    Statistics2::logFlowPoint("TutorialFinished", status_.tutorialId());
}

} // namespace zovav
