#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/backend/BackendEventData.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// The latest schedule of the backend's events, one entry per type key, on the device's clock. It is never stored,
/// so without an authentication no scheduled event runs. A re-login keeps it until the next reply.
class BackendEventsManager : public Singleton<BackendEventsManager> {
public:
    /// Fills the schedule from every authentication reply that has one.
    static void followBackend();

    /// Takes the schedule "backendEvents" of a reply: an empty one ends every event. Without the server's clock a
    /// schedule cannot be placed on the device's, and the last one stays.
    void readFromReply(const JSONArray& events, std::optional<int64_t> serverTime, int64_t localTime);
    /// Replaces the map; an entry without a type is dropped.
    void updateActiveEvents(const std::vector<BackendEventPtr>& events, int64_t serverTime, int64_t localTime);
    void removeAllActiveEvents() { activeEvents_.clear(); }

    /// The same object until a later schedule replaces it; null when the schedule has none of the type.
    BackendEventPtr getActiveEventByType(const std::string& type) const;
    std::vector<std::string> getActiveEventsTypes() const;

private:
    std::map<std::string, BackendEventPtr> activeEvents_;
};

} // namespace zovav
