/*
 * Reads the state of the running level from the active scene and the screen, and picks the next
 * move for Autoplayer. The level is looked up afresh on each call, so nothing here outlives a
 * change of scene.
 */
#include "autoplay/Board.h"

#include <algorithm>

#include "autoplay/Screen.h"
#include "level/scene/LevelScene.h"
#include "level/scene/MouseInput.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/solver/SolverAlgorithm.h"
#include "match3/solver/SolverStrategy.h"

namespace zovav::Board {

LevelScene* level() {
    auto* scene = dynamic_cast<LevelScene*>(GameScene::activeScene());
    return scene && scene->hasGame() ? scene : nullptr;
}

bool takesTaps() {
    const LevelScene* scene = level();
    // The level scene is itself a layer, so a count of 1 means that no pop-up lies above it.
    return scene && scene->userInput->isTrackingTouch() && Screen::layers().size() == 1;
}

bool isWon() {
    return level() && level()->manager().gameRunner.mainLevelFinished();
}

bool isLost() {
    // Asks for a reachable close button, so the loss is reported only once the pop-up can be
    // tapped.
    return Screen::tapPoint("LoseLevelPopUp/closePopUpButton").has_value() && level() && level()->hasPopUps();
}

Point chooseSmallestGroup(VevidOrare3Core& game) {
    // Special pieces make small groups, but are far from harmless.
    const auto harm = [](const GameMove& move) { return move.detonateCount() + (move.combo ? 100 : 0); };
    // A plain group of 3 scores 3 and a combo that detonates 2 scores 102, so the group wins; the
    // first of equals is taken. There must be at least one move.
    return std::ranges::min(game.findMoves.moves(), {}, harm).clickPoint;
}

Point chooseBest(VevidOrare3Core& game) {
    const std::optional<GameMove> move = SolverAlgorithm(std::make_shared<BasicStrategy>()).getNextMove(game);
    return move ? move->clickPoint : chooseSmallestGroup(game);
}

Move nextMove(LevelScene& scene, MoveChooser choose) {
    if (!Screen::find(kTutorialContinue).empty()) {
        return {.button = kTutorialContinue};
    }
    // No list means that any cell may be tapped, an empty one that none may. Otherwise the
    // tutorial's first cell goes before the chooser's.
    const std::optional<std::vector<Point>>& allowed = scene.userInput->onlyClickPoints();
    if (allowed && allowed->empty()) {
        return {.button = kTutorialSkip};
    }
    return {.cell = allowed ? allowed->front() : choose(scene.manager())};
}

glm::vec2 cellCenter(LevelScene& scene, Point cell) {
    return scene.animation->tablePointToRealWorldSpace(cell.toVector());
}

} // namespace zovav::Board
