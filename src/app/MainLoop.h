#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/Application.h"
#include "platform/media/Window.h"
#include "stage/draw/Renderer.h"

namespace zovav {

/// Runs the game in a window, in real time.
class MainLoop {
public:
    /// Throws std::runtime_error when there is no display.
    explicit MainLoop(glm::ivec2 windowSize);
    ~MainLoop();

    /// Returns when the window is closed, on SIGINT or SIGTERM, or after a frame at whose end `isDone` holds.
    /// `play`, where given, adds to the window's input before each frame.
    void run(const std::function<bool()>& isDone = nullptr,
             const std::function<void(std::vector<InputEvent>&)>& play = nullptr);

private:
    using Clock = std::chrono::steady_clock;

    void runFrame(std::span<const InputEvent> input);
    void waitForNextFrame();

    Window window_;
    Renderer renderer_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Application> application_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
};

} // namespace zovav
