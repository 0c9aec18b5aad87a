#pragma once

#include "platform/ports/NativeTransport.h"

namespace zovav {

/// Stands in for the plug-in that knows the device's push token, so that plans reach the development server.
class StandInPushToken : public NativeReceiver {
public:
    static constexpr std::string_view kToken = "sandbox-device";

    /// The game asks for the token while it starts, so plug it in before.
    static void attach();

    void callVoid(std::string_view method, const std::string& argument) override;
};

} // namespace zovav
