#pragma once

#include "platform/ports/DevicePort.h"

namespace zovav {

class Window;

/// What a desktop makes of a phone's services: links go to the browser, sharing goes to the clipboard, and going to
/// the background minimises the window.
class Desktop : public DevicePort {
public:
    /// Unplug it from the ports before the window goes.
    explicit Desktop(const Window& window) : window_(window) {}

    void openUrl(const std::string& url, std::function<void()> unopened) override;
    void share(const Share& content) override;
    void moveToBackground() override;
    Area safeArea() const override;

private:
    const Window& window_;
};

} // namespace zovav
