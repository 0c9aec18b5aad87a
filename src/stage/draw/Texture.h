#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace zovav {

class DrawList;
class Gpu;
class GpuTexture;
class Image;
struct PixelRect;

/// A premultiplied picture that reaches the GPU only when it is first drawn, so nothing but drawing needs one.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A picture file of a known size, read on first use.
    Texture(std::filesystem::path file, glm::ivec2 size);

    /// A picture in memory, already premultiplied.
    explicit Texture(Image image);

    /// Premultiplied white of varying coverage, as glyphs are. Only the coverage is kept, a quarter of the pixels.
    /// Shared, so that a picture can keep it.
    static std::shared_ptr<Texture> coverage(glm::ivec2 size);

    /// What `list` draws, on black, as many pixels large as its viewport. The renderer draws it the first time the
    /// texture itself is drawn, and then drops the list; where nothing is ever shown, nothing is drawn. Until then
    /// it shares in every texture of the list that is owned by a `shared_ptr`, so their owners may let them go;
    /// any other must outlive it.
    static std::unique_ptr<Texture> picture(std::unique_ptr<DrawList> list);

    ~Texture();

    glm::ivec2 size() const { return size_; }

    /// Whether every pixel is known to be opaque, which lets the renderer skip blending.
    bool isOpaque() const { return opaque_; }

    /// The coverage of a texture made by `coverage`, one byte a pixel, top row first; the caller is about to change
    /// `area`.
    std::vector<std::uint8_t>& editCoverage(const PixelRect& area);

    /// Starts decoding the file on another thread. True once `upload` would not have to wait.
    bool prefetch();

    /// The bytes of pixels that `upload` has yet to read from the file; 0 when it reads none.
    std::size_t bytesToRead() const;

    /// The up-to-date copy on `gpu`; null when the file cannot be read, which is logged once.
    GpuTexture* upload(Gpu& gpu);

    /// Frees the GPU's copy of a picture file. It is read again if it is ever drawn.
    void release();

    /// Whether the GPU holds a copy.
    bool isResident() const;

    /// Whether it has been drawn or uploaded since this was last asked.
    bool takeWasUsed();
    /// The same, without the asking.
    bool wasUsed() const;

    /// The list that a picture still waits to be drawn from; null once it has been, and for other textures.
    const DrawList* pendingPicture() const;
    /// Keeps what the pending list has been drawn into, and drops the list.
    void setPicture(std::unique_ptr<GpuTexture> drawn);

private:
    struct State;

    explicit Texture(glm::ivec2 size);

    glm::ivec2 size_;
    bool opaque_ = false;
    std::unique_ptr<State> state_;
};

} // namespace zovav
