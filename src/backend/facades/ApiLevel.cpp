/*
 * Turns a level result into a queued action, capping the score: 180 is recorded as 150.
 */
#include "backend/facades/ApiLevel.h"

#include <algorithm>

#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"

namespace zovav {

void ApiLevel::setLevelScore(int levelId, int score) {
    if (levelId < 0) {
        return;
    }
    ScoreData scoreData;
    scoreData.level = levelId - 1;
    scoreData.score = std::min(score, MaxCoinsPerLevel);
    // Comes after both fields are set, so that it works on their final values.
    scoreData.rebuildHash();
    ApiPendingActions::Instance().addAction(LevelPassedAction(std::move(scoreData)));
}

} // namespace zovav
