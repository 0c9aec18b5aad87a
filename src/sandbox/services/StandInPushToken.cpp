/*
 * Answers the game's request for a push token at once with a fixed one, sent to the callback that
 * the request names.
 */
#include "sandbox/services/StandInPushToken.h"

#include "framework/native/SdkCallbacks.h"
#include "platform/ports/Ports.h"
#include "tracking/providers/AnalyticsPlugin.h"

namespace zovav {

void StandInPushToken::attach() {
    ports().native->attach(kDevToDevPlugin.className, std::make_shared<StandInPushToken>());
}

void StandInPushToken::callVoid(std::string_view, const std::string& argument) {
    const SdkParcel request = SdkParcel::readFromString(argument);
    // The name to match is in the parcel. Without arguments there is no callback to answer.
    if (request.methodName == "SetPushTokenCallback" && request.arguments) {
        const SdkParcel answer{std::nullopt, JSONObject().set("token", kToken),
                               JSONObject().set("callback", request.arguments->getInt("callback"))};
        SdkCallbacks::onParcelCallback(answer.packToString());
    }
}

} // namespace zovav
