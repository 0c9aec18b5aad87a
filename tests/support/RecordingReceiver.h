/*
 * Stands in for a native plug-in and records the arguments of its calls, but not the method names.
 */
#pragma once

#include "platform/ports/NativeTransport.h"
#include "platform/ports/Ports.h"

#include <vector>

namespace zovav {

/// A native plug-in that keeps what it is sent.
struct RecordingReceiver : NativeReceiver {
    static std::shared_ptr<RecordingReceiver> attach(std::string_view className) {
        auto receiver = std::make_shared<RecordingReceiver>();
        // ports().native must be set before this; the port and the test then use the same
        // receiver.
        ports().native->attach(className, receiver);
        return receiver;
    }

    void callVoid(std::string_view, const std::string& argument) override { received.push_back(argument); }

    std::vector<std::string> received;
};

} // namespace zovav
