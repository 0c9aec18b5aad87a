#pragma once

#include <vector>

#include "events/league/MagicBallsLeague.h"
#include "sandbox/server/ServerPaths.h"

namespace zovav {

/// The league race: the league request enrols a player in the running league, and answers with the rows of the
/// player's league, whose rivals collect balls through the league's time as players would.
void addLeaguePaths(ServerPaths& server);

/// The rivals of a league at `now`: those set for it, or else ones seeded by the league and the player.
std::vector<MagicBallsPlayer> leagueRivals(ServerStore& store, int eventId, const std::string& playerId, int64_t now);
/// Puts these rivals, as they are, in place of the seeded ones of a league.
void setLeagueRivals(ServerStore& store, int eventId, const std::vector<MagicBallsPlayer>& rivals);

} // namespace zovav
