#pragma once

#include "framework/core/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zovav {

/// Absent when the device could not get one. Never log it.
using PushToken = std::optional<std::string>;

/// A source of the device's push token.
class IPushNotificationProvider {
public:
    virtual ~IPushNotificationProvider() = default;

    /// Asks for the token.
    virtual void init() = 0;

    Signal<PushToken> signalOnToken;
};

/// Holds the push token for the whole game, and hands it to those who wait for it.
class PushNotifications {
public:
    using TokenCallback = std::function<void(bool success, const PushToken& token)>;

    static void init(std::unique_ptr<IPushNotificationProvider> provider);

    /// Calls back once: now if the provider has answered, otherwise when it does.
    static void onPushNotificationTokenReady(TokenCallback callback);

    static PushToken getCurrentToken();
    static Signal<>& signalOnTokenReceived();
};

} // namespace zovav
