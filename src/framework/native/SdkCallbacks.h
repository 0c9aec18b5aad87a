#pragma once

#include "framework/native/SdkParcel.h"

#include <functional>

namespace zovav {

using ParcelCallback = std::function<void(const SdkParcel&)>;

/// Matches the plug-ins' answers to the numbered callbacks that wait for them. Each callback runs at most once, on
/// the main thread.
class SdkCallbacks {
public:
    /// Numbers start at 1 and are never reused.
    static int registerCallback(ParcelCallback callback);
    static void unregisterCallback(int callbackId);

    /// Where a plug-in delivers an answer, from any thread. It is processed on a later frame.
    static void onParcelCallback(const std::string& json);

    static void processParcel(const SdkParcel& parcel);

    /// Answers a callback from within the game, at once.
    static void processCallback(int callbackId, JSONObject arguments);
};

} // namespace zovav
