/*
 * Fills in the schedule of a plan and writes the plan and its wordings as the JSON that the push
 * server takes. `setSchedule` has to come before `toJSON`, or the plan goes out with zero times
 * and the default night mode.
 */
#include "services/push/PushNotification.h"

#include "framework/native/OmbrelNative.h"
#include "framework/util/EnumName.h"

namespace zovav {
namespace {

constexpr const char* SYSTEM_ID_ANDROID = "gp";
constexpr const char* SYSTEM_ID_IPHONE = "ios";
constexpr const char* SYSTEM_ID_FACEBOOK = "fb";

} // namespace

JSONObject NotificationContent::toJSON() const {
    // The variant's id is sent a second time as `data`.
    return JSONObject().set("variantId", variantId).set("title", title).set("text", text).set("data", variantId);
}

void PushNotification::setSchedule(int64_t timestamp, int repeatCount, int64_t interval, int64_t delta,
                                   NightMode mode) {
    nextPushUTC = timestamp;
    // Read at planning time, so a plan that waits before it is sent keeps this offset.
    timezone = OmbrelNative::getTimezoneOffset();
    nightMode = mode;
    repeat = repeatCount;
    repeatInterval = interval;
    repeatDiff = delta;
}

JSONObject PushNotification::toJSON() const {
    return JSONObject()
        .set("pushTypeId", pushTypeId)
        .set("platforms", JSONArray().Add(SYSTEM_ID_ANDROID).Add(SYSTEM_ID_IPHONE).Add(SYSTEM_ID_FACEBOOK))
        .set("contents", JSONArray::toArray(contents))
        .set("nextPushUTC", nextPushUTC)
        .set("timezone", timezone)
        .set("nightMode", enumName(nightMode))
        .set("repeat", repeat)
        .set("repeatInterval", repeatInterval)
        .set("repeatDiff", repeatDiff);
}

} // namespace zovav
