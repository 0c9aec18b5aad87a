#pragma once

namespace zovav {

class Player;

/// One above the last level that can be played.
inline constexpr int kGameLastLevelId = 1561;

/// The number of the level that the current player is to play next, from 1.
int playerNextLevel();

int getRemainingLevelsCount();
bool isAllLevelsPassed();

/// The score with which the player passed that level; 0 for one not passed.
int getPlayerScore(const Player& player, int levelNumber);

} // namespace zovav
