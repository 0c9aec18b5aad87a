#pragma once

/// Level results. They travel through the queue of actions, so they cannot fail.
namespace zovav::ApiLevel {

inline constexpr int MaxCoinsPerLevel = 150;

/// Records the first win of the level with that number, counted from 1.
void setLevelScore(int levelId, int score);

} // namespace zovav::ApiLevel
