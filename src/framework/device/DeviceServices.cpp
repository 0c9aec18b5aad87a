/*
 * Keeps the last breadcrumb and the frame rate in private singletons, and passes safe area and
 * sharing requests straight to the device port. Dropping the singletons restores the defaults,
 * such as 60 frames per second.
 */
#include "framework/device/DeviceServices.h"

#include "framework/core/Singleton.h"
#include "platform/Log.h"
#include "platform/ports/NativeTransport.h"
#include "platform/ports/Ports.h"

#include <algorithm>
#include <optional>

namespace zovav {

namespace {

constexpr std::size_t kPlainNameLength = 4;

struct Breadcrumb : Singleton<Breadcrumb> {
    std::string message;
    bool showDebug = false;
};

struct FrameRate : Singleton<FrameRate> {
    int chosen = 60;
    std::optional<int> temporary;
};

} // namespace

void AnrCheck::setMessage(const std::string& message) {
    Breadcrumb& breadcrumb = Breadcrumb::Instance();
    // A repeated message is skipped, which saves the native call.
    if (message.empty() || message == breadcrumb.message) {
        return;
    }
    // Kept whole for the comparison above, while the watchdog gets the first 11 characters:
    // "MainMenuScene" is sent as "MainMenuSce".
    breadcrumb.message = message;
    ports().native->callVoid("com/revoraz/anrcheck/AnrCheck", "setMessage", message.substr(0, AnrCheck::MAX_LENGTH));
    if (breadcrumb.showDebug) {
        Log::info("[AnrCheck] Message: {}", message);
    }
}

const std::string& AnrCheck::message() {
    return Breadcrumb::Instance().message;
}

bool AnrCheck::showDebug() {
    return Breadcrumb::Instance().showDebug;
}

void AnrCheck::setShowDebug(bool show) {
    Breadcrumb::Instance().showDebug = show;
}

std::string AnrCheck::shortenName(std::string_view name) {
    std::string capitals;
    std::ranges::copy_if(name, std::back_inserter(capitals),
                         [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    // "ShopWindow" gives "SW", "settings" gives "sett", and a name shorter than four characters
    // stays whole. Only A to Z count as capitals.
    return capitals.empty() ? std::string(name.substr(0, kPlainNameLength)) : capitals;
}

DevicePort::Area SafeAreaScreen::safeArea() {
    return ports().device->safeArea();
}

void SafeAreaScreen::setFPS(int fps) {
    FrameRate::Instance().chosen = fps;
    // Drops any temporary rate too, so the new one is in force at once: with a temporary 30,
    // `setFPS(60)` makes `getFPS` return 60.
    restoreFps();
}

void SafeAreaScreen::setTemporaryFps(int fps) {
    FrameRate::Instance().temporary = fps;
}

void SafeAreaScreen::restoreFps() {
    FrameRate::Instance().temporary.reset();
}

int SafeAreaScreen::getFPS() {
    const FrameRate& rate = FrameRate::Instance();
    return rate.temporary.value_or(rate.chosen);
}

void ShareSheet::share(const DevicePort::Share& content) {
    // A failure of the port stops here and does not reach the caller.
    guarded([&] { ports().device->share(content); });
}

void ShareSheet::invite(const std::string& text, const std::string& url) {
    share({.body = text + "\n" + url, .mimeType = "text/plain", .chooser = true, .chooserText = "Select sharing app"});
}

} // namespace zovav
