#pragma once

#include <span>

#include "platform/media/InputEvent.h"
#include "stage/draw/DrawList.h"

namespace zovav {

class AudioDevice;

/// One run of the game, from launch to exit, with no window or clock of its own: the main loop, `zovav-drive` and
/// tests all step it alike. Only one exists at a time; a restart is a new one.
class Application {
public:
    /// Launches the game, whose loading screen appears over the next frames. Without `audio` it is silent.
    explicit Application(const Viewport& viewport = Viewport(), AudioDevice* audio = nullptr);

    /// Pauses, so that everything is saved, and ends the game.
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// One frame: input, updates, routines and layout. Throws std::runtime_error, naming the file, when a shipped file
    /// could not be read.
    void step(float seconds, std::span<const InputEvent> input = {});

    /// What the last frame looks like. Valid until the next call.
    const DrawList& draw();

    const Viewport& viewport() const;
    void setViewport(const Viewport& viewport);

    /// Going to the background saves the game. Repeating the current state does nothing.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }

private:
    DrawList drawList_;
    AudioDevice* audio_;
    bool paused_ = false;
};

} // namespace zovav
