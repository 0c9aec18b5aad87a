/*
 * Keeps the backend's schedule as a map from type to entry. A reply's array is parsed entry by
 * entry, and what could be read is moved to the device's clock and merged into the map, from which
 * types that did not come again are then removed. Readers get shared pointers, so an entry they
 * hold outlives its replacement.
 */
#include "events/backend/BackendEventsManager.h"

#include "backend/client/ApiAuth.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Log.h"

namespace zovav {

void BackendEventsManager::followBackend() {
    ApiAuth& auth = ApiAuth::Instance();
    auth.signalOnBackendEvents.add(&auth, [](const JSONArray& events, std::optional<int64_t> serverNow) {
        // The device's time is taken as the reply is handled, since the clock shift pairs it with
        // the server's time in the same reply.
        Instance().readFromReply(events, serverNow, TimeUtilsMS::Now());
    });
}

void BackendEventsManager::readFromReply(const JSONArray& events, std::optional<int64_t> serverTime,
                                         int64_t localTime) {
    std::vector<BackendEventPtr> entries;
    for (const JSONType& element : events) {
        if (const auto object = element.toObject()) {
            // An entry that cannot be read is left out; the others still count.
            auto entry = std::make_shared<BackendEventData>();
            if (guarded([&] { entry->fromJSON(*object); })) {
                entries.push_back(std::move(entry));
            }
        }
    }
    // Tested before the clock, as clearing needs none. An array in which nothing could be read
    // clears the schedule just as an empty one does.
    if (entries.empty()) {
        removeAllActiveEvents();
        return;
    }
    if (!serverTime) {
        // Any start put on the device's clock without the server's own would be off by an unknown amount.
        Log::warning("The schedule came without the server's clock; the last one stays");
        return;
    }
    updateActiveEvents(entries, *serverTime, localTime);
}

void BackendEventsManager::updateActiveEvents(const std::vector<BackendEventPtr>& events, int64_t serverTime,
                                              int64_t localTime) {
    std::vector<std::string> seen;
    for (const BackendEventPtr& entry : events) {
        if (!entry) {
            continue;
        }
        if (entry->type.empty()) {
            Log::warning("BackendEventData has no type");
            continue;
        }
        entry->convertToLocalTime(serverTime, localTime);
        // When a type comes twice in one schedule, the later entry wins.
        activeEvents_[entry->type] = entry;
        seen.push_back(entry->type);
    }
    // Entries skipped above are not in `seen`, so a schedule of only such entries leaves the map
    // empty.
    std::erase_if(activeEvents_, [&](const auto& item) { return std::ranges::find(seen, item.first) == seen.end(); });
}

BackendEventPtr BackendEventsManager::getActiveEventByType(const std::string& type) const {
    const auto found = activeEvents_.find(type);
    return found == activeEvents_.end() ? nullptr : found->second;
}

// The types come in the map's key order, not in the backend's.
std::vector<std::string> BackendEventsManager::getActiveEventsTypes() const {
    std::vector<std::string> types;
    for (const auto& [type, entry] : activeEvents_) {
        types.push_back(type);
    }
    return types;
}

} // namespace zovav
