/*
 * Keeps waiting callbacks in one map under rising numbers and hands each answer to the callback
 * whose number it carries. Texts from plug-ins are parsed and processed on the main thread, while
 * answers from within the game take the same last step directly in the caller's stack.
 */
#include "framework/native/SdkCallbacks.h"

#include "framework/core/Singleton.h"
#include "framework/core/Threads.h"

#include <map>

namespace zovav {

namespace {

struct PendingParcels : Singleton<PendingParcels> {
    std::map<int, ParcelCallback> callbacks;
    int nextCallback = 1;
};

} // namespace

int SdkCallbacks::registerCallback(ParcelCallback callback) {
    PendingParcels& pending = PendingParcels::Instance();
    pending.callbacks[pending.nextCallback] = std::move(callback);
    return pending.nextCallback++;
}

void SdkCallbacks::unregisterCallback(int callbackId) {
    PendingParcels::Instance().callbacks.erase(callbackId);
}

void SdkCallbacks::onParcelCallback(const std::string& json) {
    UIThread::switchToUiThread([json] { processParcel(SdkParcel::readFromString(json)); });
}

void SdkCallbacks::processParcel(const SdkParcel& parcel) {
    const int callbackId = parcel.data ? parcel.data->getInt("callback") : 0;
    // Taken out of the map before it runs, so the callback may register or unregister others
    // meanwhile, and a second answer with its number finds nothing.
    const auto entry = PendingParcels::Instance().callbacks.extract(callbackId);
    if (entry.empty()) {
        Log::error("Missing callback id={}/{}", callbackId, parcel.methodName.value_or(""));
        return;
    }
    guarded([&] { callIfSet(entry.mapped(), parcel); });
}

void SdkCallbacks::processCallback(int callbackId, JSONObject arguments) {
    processParcel({std::nullopt, std::move(arguments), JSONObject().set("callback", callbackId)});
}

} // namespace zovav
