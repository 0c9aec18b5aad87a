#pragma once

#include <vector>

#include "platform/media/Gpu.h"

namespace zovav {

class DrawList;
class Texture;
struct Sprite;

/// Hands draw lists to the GPU.
class Renderer {
public:
    /// The window must outlive the renderer.
    explicit Renderer(Window& window);

    /// Draws the list and shows it in the window.
    void present(const DrawList& list);

    /// Brings every texture that the list draws to the GPU, as `present` does before it draws. A picture that waits to
    /// be drawn waits on.
    void upload(const DrawList& list);

    /// What follows every frame: uploads a page that was asked for ahead, and trims the glyphs. `present` calls it.
    void tendCaches();

    /// Uploads the first page that was asked for ahead, once it is decoded.
    void uploadWantedPage();

    /// Draws the list aside and returns the picture, whatever the window's own size.
    Image capture(const DrawList& list);

    /// The trimmed sprite alone, `size` pixels large, on a clear ground.
    Image capture(const Sprite& sprite, glm::ivec2 size);

    Gpu& gpu() { return gpu_; }

    /// The pages that the list draws and that are still to be read from their files, each once, the largest first:
    /// the order in which a frame reads them.
    static std::vector<Texture*> pagesToRead(const DrawList& list);

private:
    void draw(const DrawList& list, Rgba background);
    /// Draws each picture that the list is the first to show into a texture of its own. The window is the target
    /// afterwards.
    void drawPictures(const DrawList& list);
    std::unique_ptr<GpuTexture> drawPicture(const DrawList& pending);
    /// Uploads the pages that the list draws and that are still to be read from their files.
    void readPages(const DrawList& list);

    Gpu gpu_;
    std::vector<Vertex> inPixels_;
};

} // namespace zovav
