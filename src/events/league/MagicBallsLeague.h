#pragma once

#include <string>
#include <vector>

#include "backend/records/JsonRecord.h"

namespace zovav {

/// One row of a league.
struct MagicBallsPlayer : JsonRecord<MagicBallsPlayer> {
    std::string playerId;
    int ballsCount = 0;
    int lastLevel = 0;
    int avatar = 0; ///< Into the avatar pictures; one outside them shows the first.
    std::string playerName;

    void describe(JsonFields& json);
};

/// The league's other players as last fetched, which the enciphered store keeps until the league ends.
struct MagicBallsPlayerContainer : JsonRecord<MagicBallsPlayerContainer> {
    std::vector<MagicBallsPlayer> magicBallsPlayers;

    void describe(JsonFields& json);
};

/// The league's rows and the player's own, most balls first; on a tie the player comes first.
class MagicBallsLeagueTable {
public:
    MagicBallsLeagueTable(const std::vector<MagicBallsPlayer>& players, const MagicBallsPlayer& curPlayer);

    void sortLeague(const std::vector<MagicBallsPlayer>& players, const MagicBallsPlayer& curPlayer);
    void sortPlayers();
    /// Puts the player's level and balls into the player's row, and sorts again.
    void updateTable(int nextLevel, int balls);
    /// From 1; 0, with an error, for an id that is not in the table.
    int getPlaceById(const std::string& id) const;
    /// Null, with an error, beyond the end.
    const MagicBallsPlayer* getPlayerByPlace(int place) const;
    int lastPosition() const { return static_cast<int>(sortedPlayers.size()); }

    std::vector<MagicBallsPlayer> sortedPlayers;
    std::string playerId;
};

} // namespace zovav
