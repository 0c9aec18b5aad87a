#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/media/Gpu.h"
#include "stage/draw/Affine.h"
#include "stage/draw/Color.h"
#include "stage/draw/Viewport.h"

namespace zovav {

class Texture;
struct Sprite;

/// The vertex colour that paints with `color`.
Rgba premultiplied(Color color);

/// The vertex colour that adds `color` as light, for glows and sparks. It costs no extra draw call.
Rgba additive(Color color);

/// One frame's triangles in stage units, back to front. Triangles of one texture and clip share a draw call,
/// also across others in between that they do not overlap. What lies outside the clip is dropped.
/// A null texture draws the vertex colours alone. Textures must live until the list has been drawn; a picture keeps
/// those of its list that are shared.
class DrawList {
public:
    /// One draw call.
    struct Batch {
        Texture* texture = nullptr;
        Rect clip;
        Rect bounds;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        /// Its triangles cover only opaque pixels of the texture, so it is drawn without blending.
        bool opaque = false;
    };

    explicit DrawList(const Viewport& viewport = Viewport());

    /// Empties the list for a new frame, keeping its memory.
    void reset(const Viewport& viewport);
    const Viewport& viewport() const { return viewport_; }

    /// Narrows the clip to `rect` until the matching `popClip`.
    void pushClip(const Rect& rect);
    void popClip();
    const Rect& clip() const { return clips_.back(); }

    /// Stretches the untrimmed sprite over `area`. An area whose `min` and `max` are swapped flips it.
    void addSprite(const Sprite& sprite, const Rect& area, const Affine& transform, Color color = {});

    /// `uv.min` belongs to `area.min`, and `uv.max` to `area.max`.
    void addRect(Texture* texture, const Rect& area, const Rect& uv, const Affine& transform, Rgba color);

    /// A plain rectangle.
    void addFill(const Rect& area, const Affine& transform, Color color);

    /// Four corners in order around the quad, already in stage units.
    void addQuad(Texture* texture, const std::array<Vertex, 4>& corners);

    /// Four corners for each quad. They are moved by `transform` and their colours multiplied by `tint`.
    void addQuads(Texture* texture, std::span<const Vertex> corners, const Affine& transform = {}, Color tint = {});

    /// Three indices for each triangle; otherwise as `addQuads`. Triangles that the caller knows to cover only opaque
    /// pixels are `opaque`, and share a draw call only with others that are.
    void addTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const Affine& transform = {}, Color tint = {}, bool opaque = false);

    std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }
    /// The textures that the batches draw from and that a `shared_ptr` owns, each once, in the order drawn.
    std::vector<std::shared_ptr<Texture>> sharedTextures() const;

private:
    /// Copies the vertices to `placed_`, transformed and tinted.
    void place(std::span<const Vertex> vertices, const Affine& transform, Color tint);

    /// The batch that these vertices join; null when they are clipped away.
    Batch* batchFor(Texture* texture, std::span<const Vertex> vertices, bool opaque = false);
    void appendQuads(Texture* texture, std::span<const Vertex> corners);

    Viewport viewport_;
    std::vector<Rect> clips_;
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    std::size_t mostBatchesLately_ = 0;
    int framesSinceTrim_ = 0;
    std::vector<Vertex> placed_;
};

} // namespace zovav
