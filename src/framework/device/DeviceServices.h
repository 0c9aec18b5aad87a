#pragma once

#include "platform/ports/DevicePort.h"

#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// Breadcrumbs for the native not-responding watchdog: the last one tells what the game was doing when it hung.
class AnrCheck {
public:
    /// The longest breadcrumb the watchdog keeps.
    static constexpr std::size_t MAX_LENGTH = 11;

    static void setMessage(const std::string& message);
    static const std::string& message();

    /// Whether breadcrumbs are logged too.
    static bool showDebug();
    static void setShowDebug(bool show);

    /// The capitals of a name, or its first four characters when it has none.
    static std::string shortenName(std::string_view name);
};

/// The usable part of the screen, and the frame rate that the main loop aims for.
class SafeAreaScreen {
public:
    static DevicePort::Area safeArea();
    static float width() { return safeArea().width; }
    static float height() { return safeArea().height; }

    static void setFPS(int fps);

    /// Holds until `restoreFps`.
    static void setTemporaryFps(int fps);
    static void restoreFps();

    /// The rate in force.
    static int getFPS();
};

/// The system's way of passing a text to another application.
class ShareSheet {
public:
    static void share(const DevicePort::Share& content);
    static void invite(const std::string& text, const std::string& url);
};

} // namespace zovav
