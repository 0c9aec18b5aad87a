/*
 * Keeps the league's rows, the player's own among them, in one sorted vector, so that a place is
 * just an index plus one. Building the table appends the player's row to the others and sorts; a
 * later change of level or balls rewrites that row and sorts again. Rows move with each sort, so a
 * place or row pointer taken earlier may then mean another player.
 */
#include "events/league/MagicBallsLeague.h"

#include <algorithm>

#include "platform/Log.h"

namespace zovav {

void MagicBallsPlayer::describe(JsonFields& json) {
    json("playersId", playerId);
    json("ballsCount", ballsCount);
    json("lastLevel", lastLevel);
    json("avatar", avatar);
    json("playerName", playerName);
}

void MagicBallsPlayerContainer::describe(JsonFields& json) {
    json("magicBallsPlayers", magicBallsPlayers);
}

MagicBallsLeagueTable::MagicBallsLeagueTable(const std::vector<MagicBallsPlayer>& players,
                                             const MagicBallsPlayer& curPlayer) {
    sortLeague(players, curPlayer);
}

void MagicBallsLeagueTable::sortLeague(const std::vector<MagicBallsPlayer>& players,
                                       const MagicBallsPlayer& curPlayer) {
    // Set before sorting, as the comparison uses it to settle ties.
    playerId = curPlayer.playerId;
    sortedPlayers = players;
    sortedPlayers.push_back(curPlayer);
    sortPlayers();
}

void MagicBallsLeagueTable::sortPlayers() {
    // Stable, so that rows of other players with equal counts keep the order in which the backend sent them.
    std::ranges::stable_sort(sortedPlayers, [this](const MagicBallsPlayer& a, const MagicBallsPlayer& b) {
        if (a.ballsCount != b.ballsCount) {
            return a.ballsCount > b.ballsCount;
        }
        // With counts 8, 5, 5 and the player sent last, the player moves to place 2. Two other
        // players on a tie compare as equal both ways, which a sort needs.
        return a.playerId == playerId && b.playerId != playerId;
    });
}

void MagicBallsLeagueTable::updateTable(int nextLevel, int balls) {
    const auto own = std::ranges::find(sortedPlayers, playerId, &MagicBallsPlayer::playerId);
    if (own == sortedPlayers.end()) {
        return;
    }
    own->lastLevel = nextLevel;
    own->ballsCount = balls;
    // Sorting comes last, since it may leave own pointing at another player's row.
    sortPlayers();
}

int MagicBallsLeagueTable::getPlaceById(const std::string& id) const {
    const auto found = std::ranges::find(sortedPlayers, id, &MagicBallsPlayer::playerId);
    if (found == sortedPlayers.end()) {
        Log::error("There is no player with Id: {}", id);
        return 0;
    }
    return static_cast<int>(found - sortedPlayers.begin()) + 1;
}

const MagicBallsPlayer* MagicBallsLeagueTable::getPlayerByPlace(int place) const {
    // Clamping keeps place 0 from wrapping round to a huge index; it reads the first row instead.
    const auto index = static_cast<size_t>(std::max(place - 1, 0));
    if (index >= sortedPlayers.size()) {
        Log::error("Your player position in top is higher than top size");
        return nullptr;
    }
    return &sortedPlayers[index];
}

} // namespace zovav
