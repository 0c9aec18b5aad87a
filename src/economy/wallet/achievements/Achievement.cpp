/*
 * Looks up an achievement in the current player's record and adds one to it, both by the plain
 * number of its type.
 */
#include "economy/wallet/achievements/Achievement.h"

#include "backend/client/Api.h"

namespace zovav {

bool Achievement::isScoredUp() const {
    return std::ranges::count(Api::Instance().currentPlayer().achievements, static_cast<int>(type)) > 0;
}

void AchievementScoreUpAction::updatePlayer(Player& player) const {
    // The id is added without a search for it, so applying the action twice lists it twice;
    // `isScoredUp` asks for more than zero entries and answers the same.
    player.achievements.push_back(id);
}

void AchievementScoreUpAction::describe(JsonFields& json) {
    json("id", id);
}

} // namespace zovav
