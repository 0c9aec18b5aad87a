#pragma once

#include "platform/ports/DevicePort.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace zovav {

/// A device whose browser keeps the addresses that it is asked to open.
struct RecordingBrowser : DevicePort {
    void openUrl(const std::string& url, std::function<void()> unopened) override {
        opened.push_back(url);
        if (findsNothing) {
            // As the desktop does, from the thread that waited for the system's answer.
            std::thread(std::move(unopened)).join();
        }
    }

    std::vector<std::string> opened;
    /// Nothing on this machine opens a link, which the system finds out once the link has been handed on.
    bool findsNothing = false;
};

} // namespace zovav
