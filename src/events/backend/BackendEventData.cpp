/*
 * Turns one schedule entry to and from JSON, moves its start onto the device's clock and answers
 * whether it runs at a given time. The order is reading, then one conversion, then the time
 * checks, which compare the start as it stands with the time passed in.
 */
#include "events/backend/BackendEventData.h"

#include "framework/util/TimeUtilsMS.h"

namespace zovav {

// The end is exclusive: a start of 100 with a duration of 50 is active at 149 and over at 150.
bool BackendEventData::isActive(const BackendEventData* entry, int64_t currentTime) {
    return entry && entry->startDate <= currentTime && currentTime < getEndTime(entry);
}

int64_t BackendEventData::getEndTime(const BackendEventData* entry) {
    return entry ? TimeUtilsMS::clampTime(entry->startDate + entry->duration) : 0;
}

int BackendEventData::getEventId(const BackendEventData* entry) {
    return entry ? entry->id : 0;
}

// Shifts by the difference of the clocks: 1000 with the server at 900 and the device at 950
// becomes 1050.
int64_t BackendEventData::convertTime(int64_t timeToConvert, int64_t serverTime, int64_t localTime) {
    return timeToConvert == 0 ? 0 : TimeUtilsMS::clampTime(timeToConvert + localTime - serverTime);
}

void BackendEventData::convertToLocalTime(int64_t serverTime, int64_t localTime) {
    // A second shift would move the start by the clock difference again, so the flag lets only the
    // first through.
    if (isLocalTime) {
        return;
    }
    isLocalTime = true;
    startDate = convertTime(startDate, serverTime, localTime);
}

JSONObject BackendEventData::toJSON() const {
    JSONObject json;
    if (id > 0) {
        json.set("id", id);
    }
    json.set("type", type);
    if (startDate > 0) {
        json.set("startDate", startDate);
    }
    if (duration > 0) {
        json.set("duration", duration);
    }
    if (hasPayload) {
        json.set("data", data);
    } else {
        json.set("data", false);
    }
    // Stored with the entry, so that one read back is not converted twice.
    json.set("localTime", isLocalTime);
    return json;
}

void BackendEventData::fromJSON(const JSONObject& json) {
    if (json.hasKey("id")) {
        id = json.getInt("id");
    }
    if (json.hasKey("type")) {
        type = json.getString("type").value_or("");
    }
    // Clamped, so that a damaged reply cannot make the end overflow.
    if (json.hasKey("startDate")) {
        startDate = TimeUtilsMS::clampTime(json.getLong("startDate"));
    }
    if (json.hasKey("duration")) {
        duration = TimeUtilsMS::clampTime(json.getLong("duration"));
    }
    if (const auto object = json.getObject("data")) {
        data = *object;
    } else {
        // Without "data" the entry still counts as having a payload, an empty one; a present
        // non-object, such as the `false` that toJSON writes, does not.
        hasPayload = !json.hasKey("data");
    }
    isLocalTime = json.getBool("localTime");
}

} // namespace zovav
