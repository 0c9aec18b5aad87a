/*
 * Sends the league ids of the player's record to the backend and passes the answer on only when it
 * holds up as a whole. A failed request, a missing or empty array and a row that is no object all
 * end in the error path, which may be left unset.
 */
#include "events/league/ApiMagicBallsEvent.h"

#include "backend/client/Api.h"

#include <algorithm>

namespace zovav::ApiMagicBallsEvent {
namespace {

constexpr float kTimeout = 12;

/// Rows, every one of them an object: an element of any other kind is damage, which would leave the player alone.
bool isLeague(const std::optional<JSONArray>& rows) {
    // The count is tested first because all_of is true for an empty range, so an empty array would
    // otherwise pass as a league.
    return rows && rows->Count() > 0 &&
           std::ranges::all_of(*rows, [](const JSONType& row) { return row.toObject().has_value(); });
}

} // namespace

void getMyLeague(const std::function<void(const JSONArray&)>& callback, const std::function<void()>& error) {
    JSONArray leagueIds;
    for (const std::string& id : Api::Instance().currentPlayer().magicBallsEvent.league) {
        leagueIds.Add(id);
    }
    const JSONObject data = JSONObject().set("leagueIds", leagueIds);
    Api::Instance().apiAuthRequest(kTimeout, kLeagueUrl, data,
                                   [callback, error](bool success, const JSONObject& reply, ApiRequestStatus) {
                                       const std::optional<JSONArray> rows = reply.getArray("playersInEvent");
                                       if (success && isLeague(rows)) {
                                           callback(*rows);
                                       } else if (error) {
                                           error();
                                       }
                                   });
}

} // namespace zovav::ApiMagicBallsEvent
