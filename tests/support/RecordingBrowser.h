#pragma once

#include "platform/ports/DevicePort.h"

#include <string>
#include <vector>

namespace zovav {

/// A device whose browser keeps the addresses that it is asked to open.
struct RecordingBrowser : DevicePort {
    void openUrl(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

} // namespace zovav
