#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/media/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zovav {

class BlockImage;
class Window;

/// A corner of a triangle. The colour is premultiplied; `uv` runs from the texture's top left corner.
struct Vertex {
    glm::vec2 position{};
    Rgba color;
    glm::vec2 uv{};
};

/// A texture on the GPU. It may outlive its `Gpu`, and is then merely invalid.
class GpuTexture {
public:
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    bool isValid() const { return !renderer_.expired(); }

    /// Copies all of `pixels` to the texture, with its top left corner at `origin`.
    void update(const Image& pixels, glm::ivec2 origin);

    /// Copies `area` of `coverage`, one byte a pixel in rows as wide as the texture, to a texture made by
    /// `Gpu::createCoverage`.
    void updateCoverage(std::span<const std::uint8_t> coverage, const PixelRect& area);

private:
    friend class Gpu;
    GpuTexture(std::weak_ptr<SDL_Renderer> renderer, SDL_Texture* texture, glm::ivec2 size);
    /// Takes a target off the framebuffer that SDL draws into it through.
    void leaveFramebuffer();

    std::weak_ptr<SDL_Renderer> renderer_;
    SDL_Texture* texture_;
    glm::ivec2 size_;
    /// Whether it has its half-sized level, and whether sampling may reach that level now.
    bool mipmapped_ = false;
    bool halfInUse_ = false;
    /// Whether it keeps one byte a pixel, in storage that SDL does not know of.
    bool ownCoverage_ = false;
    /// Whether it is drawn into.
    bool target_ = false;
    /// For a target, the textures drawn into it since it was last cleared, freed or not.
    std::shared_ptr<std::vector<const SDL_Texture*>> drawnFrom_;
};

/// Draws textured triangles with premultiplied alpha. Positions are pixels from the top left corner.
class Gpu {
public:
    enum class Blend { Premultiplied, Opaque };

    /// Throws std::runtime_error when the window has no accelerated renderer. The window must outlive this.
    explicit Gpu(Window& window);

    /// Null, with a logged error, when the GPU refuses.
    std::unique_ptr<GpuTexture> createTexture(const Image& image);
    std::unique_ptr<GpuTexture> createTarget(glm::ivec2 size);

    /// A texture of what has been drawn into `target`, copied on the GPU, or read back from the target where the
    /// driver refuses the copy; null, with a logged error, when the GPU refuses the texture. The target may go at
    /// once, and what it was drawn from goes with it.
    std::unique_ptr<GpuTexture> copyOf(GpuTexture& target);

    /// A texture that is never updated. Where it is drawn so small that its edges would crawl, `half` is used.
    std::unique_ptr<GpuTexture> createMipmapped(const Image& image, const Image& half);

    /// A texture that is never updated, of blocks that the GPU samples as they are, with all the levels that `blocks`
    /// has. Where the driver cannot sample them, they are decoded here.
    std::unique_ptr<GpuTexture> createBlocks(const BlockImage& blocks);

    /// Premultiplied white of the coverage given, one byte a pixel, as glyphs are: where the driver allows, the GPU
    /// too keeps one byte a pixel rather than four.
    std::unique_ptr<GpuTexture> createCoverage(glm::ivec2 size, std::span<const std::uint8_t> coverage);

    /// The window's size in pixels.
    glm::ivec2 windowSize() const;

    /// Sends the drawing that follows to `target`, or to the window when it is null, once the drawing so far is done.
    void setTarget(GpuTexture* target);
    void clear(Rgba color);
    void setClip(const PixelRect& clip);

    /// One draw call. Without a texture the triangles have their vertex colours alone.
    void draw(GpuTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              Blend blend = Blend::Premultiplied);

    /// Waits for the drawing and returns that part of the current target.
    Image read(const PixelRect& area);
    /// Waits for all the drawing so far.
    void finish();
    void present();

    /// The textures, freed or not, that the targets still alive were drawn from since they were last cleared. The
    /// driver may hold each of them for as long as such a target lives.
    std::size_t texturesHeldByTargets() const;

private:
    std::unique_ptr<GpuTexture> create(glm::ivec2 size, int access);
    /// A texture of `levels` levels, the first `size` pixels large, in storage of OpenGL's that is bound for its
    /// levels to be given. Null where SDL's texture cannot be bound.
    std::unique_ptr<GpuTexture> createOwnStorage(glm::ivec2 size, int levels);
    /// Lets sampling reach the half-sized level only while some triangle of the draw shrinks the texture enough
    /// to pick it, as sampling the full level alone costs a software renderer much less.
    void chooseLevels(GpuTexture& texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Whether textures can be given storage of our own through OpenGL, which SDL cannot make.
    bool allowsOwnStorage(glm::ivec2 size) const;
    /// Whether the driver samples the blocks of `BlockImage` itself.
    bool samplesBlocks();

    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<GpuTexture> blank_;
    /// What each target was drawn from, and that of the one drawn into now; expired once the target has gone.
    std::vector<std::weak_ptr<std::vector<const SDL_Texture*>>> targets_;
    std::weak_ptr<std::vector<const SDL_Texture*>> drawingInto_;
    /// Whether a texture has been drawn since the last present, and by the frame before.
    bool drewTextures_ = false;
    bool holdsTextures_ = false;
    /// Whether presenting waits for the frame to be drawn, as it does in a window.
    bool waitsForFrames_ = false;
    /// Known once asked.
    std::optional<bool> samplesBlocks_;
};

} // namespace zovav
