/*
 * Works out how far the current player has come from the last level passed.
 */
#include "backend/progress/PlayerProgress.h"

#include "backend/client/Api.h"

namespace zovav {

int playerNextLevel() {
    return Api::Instance().currentPlayer().getLastLevel() + 1;
}

int getRemainingLevelsCount() {
    // With 1559 levels passed the next is 1560, and 1561 - 1560 leaves 1.
    return kGameLastLevelId - playerNextLevel();
}

bool isAllLevelsPassed() {
    return playerNextLevel() >= kGameLastLevelId;
}

int getPlayerScore(const Player& player, int levelNumber) {
    if (levelNumber < 1 || levelNumber > player.getLastLevel()) {
        return 0;
    }
    return player.level[static_cast<size_t>(levelNumber) - 1];
}

} // namespace zovav
