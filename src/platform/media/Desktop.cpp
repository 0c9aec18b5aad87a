/*
 * Carries out the device services through the system's link opener, the clipboard and SDL's window
 * calls.
 */
#include "platform/media/Desktop.h"

#include "platform/SystemLinks.h"
#include "platform/media/Keyboard.h"
#include "platform/media/Window.h"

#include <SDL.h>

namespace zovav {

void Desktop::openUrl(const std::string& url, std::function<void()> unopened) {
    openWithSystem(url, std::move(unopened));
}

void Desktop::share(const Share& content) {
    // Without a link the body goes alone, with no line break after it.
    Keyboard::setClipboard(content.url.empty() ? content.body : content.body + "\n" + content.url);
}

void Desktop::moveToBackground() {
    SDL_MinimizeWindow(window_.handle());
}

DevicePort::Area Desktop::safeArea() const {
    const glm::vec2 size(window_.pixelSize());
    return {0, 0, size.x, size.y};
}

} // namespace zovav
