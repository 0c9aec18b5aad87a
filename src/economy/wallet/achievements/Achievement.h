#pragma once

#include "backend/actions/PendingAction.h"

#include <functional>

namespace zovav {

/// The numbers are stored in the player record.
enum class AchievementType {
    PassLevel = 1,
    BirdTreeEvent = 2,
    AddFriendsAchievement = 3,
    VisitSomeFriends = 4,
    ChangeClothes = 5,
    LoseLevel = 6,
    LaunchGameInARow = 7,
    OpenLocation = 8,
    LaunchGame = 9,
    PlayWithAdditionalMoves = 10,
    OpenPiggyBank = 11,
    WinLevelBonusCollection = 12,
};

/// A milestone of play. It carries no reward.
struct Achievement {
    AchievementType type;
    std::string title; ///< A translation key.
    std::string iconName;
    /// Whether the feat holds now. Only scoring it up makes that last.
    std::function<bool()> isAchieved;

    bool isScoredUp() const;
};

/// Records an achievement in the player record.
class AchievementScoreUpAction : public PendingAction {
public:
    explicit AchievementScoreUpAction(int id = 0) : PendingAction(PendingActionType::AchievementScoreUp), id(id) {}

    void updatePlayer(Player& player) const override;

    int id;

private:
    void describe(JsonFields& json) override;
};

} // namespace zovav
