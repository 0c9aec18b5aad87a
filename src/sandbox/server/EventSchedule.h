#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "events/backend/BackendEventData.h"
#include "sandbox/server/ServerPaths.h"

namespace zovav {

class DevServer;

/// Every authentication sends the schedule of the league, the campaign and the win streak, as the settings
/// "sandbox.*" ask; a run that is not yet stored starts at that log-in.
void addEventSchedule(ServerPaths& server);

/// The stored run of an event, on the server's clock.
std::optional<BackendEventData> scheduledEvent(ServerStore& store, const std::string& type);
/// Any run of an event that the server has scheduled, also one that a later run has replaced.
std::optional<BackendEventData> eventRun(ServerStore& store, const std::string& type, int id);
/// Starts a new run with the next id, whatever the settings say, and returns it.
BackendEventData scheduleEvent(ServerStore& store, const std::string& type, int64_t startDate, int64_t duration,
                               std::optional<JSONObject> data = std::nullopt);
/// Closes the stored run at `now`, if it is still open.
void endScheduledEvent(ServerStore& store, const std::string& type, int64_t now);

} // namespace zovav
