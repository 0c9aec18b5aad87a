/*
 * Turns parcels into JSON text and back, and sends them to plug-ins through the transport port. A
 * request that could not be delivered is answered locally through SdkCallbacks, so its callback
 * does not stay in the map.
 */
#include "framework/native/SdkParcel.h"

#include "framework/native/SdkCallbacks.h"
#include "platform/ports/NativeTransport.h"
#include "platform/ports/Ports.h"

namespace zovav {

SdkParcel SdkParcel::readFromString(const std::string& text) {
    const JSONObject json(text);
    return {json.getString("method"), json.getObject("arguments"), json.getObject("data")};
}

std::string SdkParcel::packToString() const {
    JSONObject json;
    if (methodName) {
        json.set("method", *methodName);
    }
    if (arguments) {
        json.set("arguments", *arguments);
    }
    if (data) {
        json.set("data", *data);
    }
    return json.ToString();
}

void SdkParcelAndroid::sendParcel(std::string_view receivingClass, std::string_view receivingMethod,
                                  const SdkParcel& parcel) {
    NativeTransport& transport = *ports().native;
    if (transport.has(receivingClass) && transport.callVoid(receivingClass, receivingMethod, parcel.packToString())) {
        return;
    }
    // Number 0 stands for a request that nobody waits on, which is dropped here. With "callback"
    // 7, callback 7 runs before sendParcel returns.
    if (const int callbackId = parcel.arguments ? parcel.arguments->getInt("callback") : 0) {
        SdkCallbacks::processCallback(callbackId, JSONObject());
    }
}

} // namespace zovav
