/*
 * Changes the moves and the score of a game and raises the matching signal after the new value is
 * stored, so listeners can read it.
 */
#include "match3/engine/level/GameStatus.h"

#include "framework/util/Rounding.h"
#include "match3/engine/level/LevelInfo.h"

namespace zovav {

// `value()` throws for a level without aims. The aims are copied, so playing leaves the level's
// own list unchanged.
void GameStatus::setLevelInfo(const LevelInfo& level) {
    setMoves(level.moves);
    tasks = level.tasks.value();
    tasks.start();
}

void GameStatus::addMoves(int quantity) {
    setMoves(saturatingAdd(moves(), quantity));
    signalMovesChanged.raise();
}

void GameStatus::subtractMoves(int quantity) {
    setMoves(std::max(moves() - quantity, 0));
    signalMovesChanged.raise();
}

void GameStatus::addScore(int scoreDiff) {
    if (canAddScore_) {
        // A score of 140 plus 20 becomes 150.
        setScore(std::min(score() + scoreDiff, MaxScore_NormalLevel));
        signalScoreChanged.raise();
    }
}

void GameStatus::setScoreToCalculatedScore(int calculatedScore) {
    canAddScore_ = false;
    setScore(calculatedScore);
    signalScoreChanged.raise();
}

void GameStatus::changeTaskQuantity(int partId, int diff) {
    signalTaskChanged.raise(partId, diff);
}

} // namespace zovav
