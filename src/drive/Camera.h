#pragma once

#include <filesystem>
#include <optional>

#include "platform/media/Window.h"
#include "stage/draw/Renderer.h"

namespace zovav {

/// Takes screenshots on the real renderer, with no display. OpenGL starts with the first one.
class Camera {
public:
    /// Writes a PNG, creating its folder.
    void shoot(const DrawList& list, const std::filesystem::path& file);

    /// What `list` draws, as many pixels large as its viewport.
    Image capture(const DrawList& list);

    /// After a frame that is not drawn, reads a page that was asked for ahead, as the game's loop does after each
    /// frame, once OpenGL has started. A page that a picture drew and the game let go comes back so.
    void tend();

private:
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
};

} // namespace zovav
