/*
 * Answers small questions about the device and matches text replies from the native side to
 * callbacks by a generated id.
 */
#include "framework/native/OmbrelNative.h"

#include "framework/core/Callbacks.h"
#include "framework/json/Json.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/ports/NativeTransport.h"
#include "platform/ports/Ports.h"

namespace zovav {

int OmbrelNative::getTimezoneOffset() {
    const std::int64_t now = TimeUtilsMS::DeviceNow();
    DateTime wallClock = TimeUtilsMS::getLocalTime(now);
    // Reading the local clock as if it were UTC makes the difference to now the offset: at 10:00
    // UTC a clock showing 12:00 gives 120 minutes.
    wallClock.isUtc = true;
    return static_cast<int>((TimeUtilsMS::getTime(wallClock) - now) / TimeUtilsMS::kMinute);
}

bool OmbrelNative::tryToShowNativeReview() {
    if (!Instance().androidNativeReviewsEnabled) {
        return false;
    }
    ports().native->callBool("com/revoraz/customengineplayeractivity/ReviewApp", "showNativeAppReview");
    return true;
}

std::string OmbrelNative::registerCallback(StringCallback callback) {
    std::string id = "cb" + std::to_string(nextCallbackId_++);
    stringCallbacks_[id] = std::move(callback);
    return id;
}

void OmbrelNative::messageFireCallback(const std::string& message) {
    const JSONObject json(message);
    const auto id = json.getString("callbackId");
    const auto payload = json.getString("payload");
    // An incomplete message leaves its callback registered.
    if (!id || !payload) {
        return;
    }
    // Removed before the call, so an id answers once and the callback may register others. An
    // unknown id is ignored.
    if (const auto entry = stringCallbacks_.extract(*id)) {
        callIfSet(entry.mapped(), *payload);
    }
}

} // namespace zovav
