#include "events/league/ApiMagicBallsEvent.h"

#include "backend/client/Api.h"

namespace zovav::ApiMagicBallsEvent {
namespace {

constexpr float kTimeout = 12;

} // namespace

void getMyLeague(std::function<void(const JSONArray&)> callback, std::function<void()> error) {
    JSONArray leagueIds;
    for (const std::string& id : Api::Instance().currentPlayer().magicBallsEvent.league) {
        leagueIds.Add(id);
    }
    const JSONObject data = JSONObject().set("leagueIds", leagueIds);
    Api::Instance().apiAuthRequest(kTimeout, kLeagueUrl, data,
                                   [callback, error](bool success, const JSONObject& reply, ApiRequestStatus) {
                                       const JSONArray rows = reply.getArray("playersInEvent").value_or(JSONArray());
                                       if (success && rows.Count() > 0) {
                                           callback(rows);
                                       } else if (error) {
                                           error();
                                       }
                                   });
}

} // namespace zovav::ApiMagicBallsEvent
