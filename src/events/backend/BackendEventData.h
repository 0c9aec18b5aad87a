#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/json/Json.h"

namespace zovav {

/// The type keys of the events that the backend schedules.
struct BackendEventsTypes {
    static constexpr const char* BonusCollection = "bonus-collection-3";
    static constexpr const char* BirdTreeEvent = "bird-tree-event";
    static constexpr const char* MagicBallsEvent = "magic-balls-event";
};

/// One entry of the backend's schedule. The event decides for itself whether it runs from the id and the window
/// `startDate` <= now < `startDate` + `duration`, on the device's clock once converted.
class BackendEventData {
public:
    int id = 0; ///< A later run of an event has a larger one.
    std::string type;
    int64_t startDate = 0; ///< 0 when no start is set.
    int64_t duration = 0;
    JSONObject data; ///< The event's own parameters.
    /// False when the entry's "data" came as something other than an object: such an entry has no parameters at all.
    bool hasPayload = true;
    bool isLocalTime = false;

    // Each accepts a missing entry.
    static bool isActive(const BackendEventData* entry, int64_t currentTime);
    static int64_t getEndTime(const BackendEventData* entry);
    static int getEventId(const BackendEventData* entry);
    /// 0 stays 0.
    static int64_t convertTime(int64_t timeToConvert, int64_t serverTime, int64_t localTime);

    void convertToLocalTime(int64_t serverTime, int64_t localTime);

    /// A record read from `data`, which is never missing on a read entry; nothing when one of its values cannot be
    /// converted, so that a damaged schedule is refused rather than thrown through its event's start.
    template <class T>
    std::optional<T> extractData() const {
        try {
            return JSONObject::read<T>(data);
        } catch (const JSONError&) {
            return std::nullopt;
        }
    }

    JSONObject toJSON() const;
    void fromJSON(const JSONObject& json);
};

using BackendEventPtr = std::shared_ptr<BackendEventData>;

} // namespace zovav
