#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/InputEvent.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;

namespace zovav {

class Image;

/// The game's resizable window and its events.
class Window {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{1280, 720};
        /// Renders with no display at all, for screenshots and benchmarks.
        bool offscreen = false;
    };

    /// What happened since the last poll.
    struct Events {
        std::vector<InputEvent> input;
        bool closeRequested = false;
    };

    /// Throws std::runtime_error with one readable line when there is no display.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Events poll();
    void setIcon(const Image& icon);

    bool isMinimised() const { return minimised_; }
    bool isOffscreen() const { return offscreen_; }
    glm::ivec2 pixelSize() const;
    SDL_Window* handle() const { return window_; }

private:
    /// A finger on one touch device.
    struct Finger {
        std::int64_t device = 0;
        std::int64_t id = 0;
        bool operator==(const Finger&) const = default;
    };

    glm::vec2 toPixels(int x, int y) const;
    void translateFinger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& input);

    SDL_Window* window_ = nullptr;
    /// The finger that acts as the pointer, and one beside it for pinches; others are ignored until these lift.
    std::optional<Finger> pointingFinger_;
    std::optional<Finger> secondFinger_;
    bool offscreen_ = false;
    bool minimised_ = false;
};

} // namespace zovav
