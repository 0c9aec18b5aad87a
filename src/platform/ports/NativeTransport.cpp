/*
 * Passes calls made by class and method name to the receiver attached under that class name. Both
 * kinds of call go through one private function, which turns a missing receiver or a thrown
 * standard exception into false.
 */
#include "platform/ports/NativeTransport.h"

#include "platform/Log.h"

#include <stdexcept>

namespace zovav {

// Throws for every name; NativeTransport logs the message and answers false.
void NativeReceiver::callVoid(std::string_view method, const std::string&) {
    throw std::invalid_argument("Method not found: " + std::string(method) + "--VoidString");
}

bool NativeReceiver::callBool(std::string_view method) {
    throw std::invalid_argument("Method not found: " + std::string(method) + "--Bool");
}

void NativeTransport::attach(std::string_view className, std::shared_ptr<NativeReceiver> receiver) {
    // A second receiver for the same name replaces the first.
    receivers_[std::string(className)] = std::move(receiver);
}

bool NativeTransport::has(std::string_view className) const {
    return receivers_.contains(className);
}

bool NativeTransport::callVoid(std::string_view className, std::string_view method, const std::string& argument) {
    return call(className, [&](NativeReceiver& receiver) {
        receiver.callVoid(method, argument);
        return true;
    });
}

// False may be the receiver's own answer or a call that failed.
bool NativeTransport::callBool(std::string_view className, std::string_view method) {
    return call(className, [&](NativeReceiver& receiver) { return receiver.callBool(method); });
}

bool NativeTransport::call(std::string_view className, const std::function<bool(NativeReceiver&)>& operation) {
    const auto found = receivers_.find(className);
    if (found == receivers_.end()) {
        return false;
    }
    try {
        return operation(*found->second);
    } catch (const std::exception& failure) {
        Log::error("{}: {}", className, failure.what());
        return false;
    }
}

} // namespace zovav
