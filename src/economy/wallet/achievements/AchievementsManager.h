#pragma once

#include "economy/wallet/achievements/Achievement.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// What achievements ask of the features above them. `app/` fills it once: it outlives a re-login.
struct AchievementLinks : Singleton<AchievementLinks> {
    std::function<bool()> isBirdTreeEventActive = [] { return false; };
    std::function<bool(int count)> hasNumberOfDressedAnimals = [](int) { return false; };
};

/// The twelve achievements, and the counters on the device that some of them keep.
class AchievementsManager : public Singleton<AchievementsManager> {
public:
    void init();

    /// In the order of their types.
    const std::vector<Achievement>& achievements() const { return achievements_; }

    /// Records all that are achieved and not recorded yet. Gives the last of them, or null.
    const Achievement* scoreUpAchievements();

    /// The level being played has been given extra moves.
    static void onMovesAdded();
    static void onFriendVisited(const std::string& playerId);

private:
    /// Counts today in, the first time that it is asked.
    int launchStreak();

    std::vector<Achievement> achievements_;
    std::optional<int> launchStreak_;
};

} // namespace zovav
