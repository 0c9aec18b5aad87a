/*
 * Gathers a frame's quads and triangles into batches, each one draw call. Every shape that may be
 * visible goes to `batchFor`, which drops it, joins it to a recent batch or opens a new one; the
 * caller then appends vertices and indices to the batch it got. Shapes that come with a tint for
 * their vertices pass through the shared buffer `placed_` first. Entries of `batches_` from
 * `batchCount_` on are leftovers, kept for their memory.
 */
#include "stage/draw/DrawList.h"

#include <algorithm>

#include "stage/draw/Sprite.h"
#include "stage/draw/Texture.h"

namespace zovav {
namespace {

/// How many batches back a shape looks for one that it may join.
constexpr std::size_t kLookBack = 12;

/// How often the batches that no recent frame has needed give their memory back.
constexpr int kFramesBetweenTrims = 600;

std::uint8_t toByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped, so never negative, where adding a half rounds
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::uint8_t multiply(std::uint8_t left, std::uint8_t right) {
    // Adding 127 rounds to the nearest: 255 times 128 gives 32767 / 255 = 128, so a factor of 255
    // changes nothing.
    return static_cast<std::uint8_t>((left * right + 127) / 255);
}

} // namespace

Rgba premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha), toByte(alpha)};
}

Rgba additive(Color color) {
    Rgba light = premultiplied(color);
    // Premultiplied blending dims what lies behind by the alpha, so with none the colour is purely
    // added.
    light.a = 0;
    return light;
}

DrawList::DrawList(const Viewport& viewport) {
    reset(viewport);
}

void DrawList::reset(const Viewport& viewport) {
    viewport_ = viewport;
    clips_.assign(1, viewport.bounds());
    // A crowded moment would otherwise leave its many batches, and their vertices, for as long as the list lives.
    mostBatchesLately_ = std::max(mostBatchesLately_, batchCount_);
    // Shrinks to the busiest frame since the last trim: if 200 batches are held and none of those
    // frames needed more than 40, 160 go.
    if (++framesSinceTrim_ == kFramesBetweenTrims) {
        batches_.resize(mostBatchesLately_);
        mostBatchesLately_ = 0;
        framesSinceTrim_ = 0;
    }
    batchCount_ = 0;
}

void DrawList::pushClip(const Rect& rect) {
    clips_.push_back(clip().intersected(rect));
}

void DrawList::popClip() {
    // The viewport's bounds stay at the bottom, so `clip` has an entry to return even after one
    // pop too many.
    if (clips_.size() > 1) {
        clips_.pop_back();
    }
}

void DrawList::addSprite(const Sprite& sprite, const Rect& area, const Affine& transform, Color color) {
    // The trim becomes fractions of the whole sprite: one from 25 to 75 in a sprite 100 wide
    // covers the middle half of `area`.
    const Rect trimmed{area.at(sprite.trim.min / sprite.size), area.at(sprite.trim.max / sprite.size)};
    addRect(sprite.texture.get(), trimmed, sprite.uv, transform, premultiplied(color));
}

void DrawList::addRect(Texture* texture, const Rect& area, const Rect& uv, const Affine& transform, Rgba color) {
    // All four bytes must be zero, since an `additive` colour has no alpha and still paints.
    if (color == Rgba{}) {
        return;
    }
    addQuad(texture, {{{transform.apply(area.min), color, uv.min},
                       {transform.apply({area.max.x, area.min.y}), color, {uv.max.x, uv.min.y}},
                       {transform.apply(area.max), color, uv.max},
                       {transform.apply({area.min.x, area.max.y}), color, {uv.min.x, uv.max.y}}}});
}

void DrawList::addFill(const Rect& area, const Affine& transform, Color color) {
    addRect(nullptr, area, {}, transform, premultiplied(color));
}

void DrawList::addQuad(Texture* texture, const std::array<Vertex, 4>& corners) {
    appendQuads(texture, corners);
}

void DrawList::addQuads(Texture* texture, std::span<const Vertex> corners, const Affine& transform, Color tint) {
    place(corners, transform, tint);
    appendQuads(texture, placed_);
}

void DrawList::addTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            const Affine& transform, Color tint, bool opaque) {
    if (indices.empty()) {
        return;
    }
    place(vertices, transform, tint);
    Batch* batch = batchFor(texture, placed_, opaque);
    if (batch == nullptr) {
        return;
    }
    // The caller's indices start at 0 for its own vertices, so they are shifted by what the batch
    // held before the insertion: after 8 vertices, index 2 becomes 10.
    const int first = static_cast<int>(batch->vertices.size());
    batch->vertices.insert(batch->vertices.end(), placed_.begin(), placed_.end());
    for (const int index : indices) {
        batch->indices.push_back(first + index);
    }
}

void DrawList::place(std::span<const Vertex> vertices, const Affine& transform, Color tint) {
    placed_.clear();
    const Rgba factor = premultiplied(tint);
    // Leaves `placed_` empty, for which `batchFor` returns null, so nothing is drawn.
    if (factor.a == 0) {
        return;
    }
    for (const Vertex& vertex : vertices) {
        // Both colours are premultiplied, so the product is too. A vertex that adds light keeps
        // its zero alpha and fades with the tint.
        const Rgba color{multiply(vertex.color.r, factor.r), multiply(vertex.color.g, factor.g),
                         multiply(vertex.color.b, factor.b), multiply(vertex.color.a, factor.a)};
        placed_.push_back({transform.apply(vertex.position), color, vertex.uv});
    }
}

void DrawList::appendQuads(Texture* texture, std::span<const Vertex> corners) {
    // Drops corners that make no whole quad: of 10, the first 8 remain.
    corners = corners.first(corners.size() / 4 * 4);
    Batch* batch = batchFor(texture, corners);
    if (batch == nullptr) {
        return;
    }
    int first = static_cast<int>(batch->vertices.size());
    batch->vertices.insert(batch->vertices.end(), corners.begin(), corners.end());
    for (; first < static_cast<int>(batch->vertices.size()); first += 4) {
        batch->indices.insert(batch->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

DrawList::Batch* DrawList::batchFor(Texture* texture, std::span<const Vertex> vertices, bool opaque) {
    if (vertices.empty()) {
        return nullptr;
    }
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices.subspan(1)) {
        bounds = bounds.united({vertex.position, vertex.position});
    }
    // Only the visible part counts below, so what the clip hides does not keep a shape from
    // joining a batch.
    bounds = bounds.intersected(clip());
    if (bounds.isEmpty()) {
        return nullptr;
    }

    // Joining an older batch draws the shape beneath the batches after it, so the search stops at
    // the first one it overlaps. After batches A and B, a shape that matches A joins it if clear
    // of B, and otherwise opens a third. A match is tested before the overlap because new
    // triangles go on top of the batch's own.
    for (std::size_t back = 1; back <= std::min(batchCount_, kLookBack); ++back) {
        Batch& batch = batches_[batchCount_ - back];
        if (batch.texture == texture && batch.clip == clip() && batch.opaque == opaque) {
            batch.bounds = batch.bounds.united(bounds);
            return &batch;
        }
        if (batch.bounds.overlaps(bounds)) {
            break;
        }
    }

    if (batchCount_ == batches_.size()) {
        batches_.emplace_back();
    }
    // The pointer returned holds only until a later call grows `batches_`, which may move its
    // entries.
    Batch& batch = batches_[batchCount_++];
    batch.texture = texture;
    batch.opaque = opaque;
    batch.clip = clip();
    batch.bounds = bounds;
    // Clearing keeps the capacity, so a reused batch seldom has to allocate.
    batch.vertices.clear();
    batch.indices.clear();
    return &batch;
}

std::vector<std::shared_ptr<Texture>> DrawList::sharedTextures() const {
    std::vector<std::shared_ptr<Texture>> found;
    for (const Batch& batch : batches()) {
        // For a texture that no `shared_ptr` owns, `weak_from_this` gives an empty pointer where
        // `shared_from_this` would throw.
        std::shared_ptr<Texture> texture = batch.texture != nullptr ? batch.texture->weak_from_this().lock() : nullptr;
        if (texture && std::ranges::find(found, texture) == found.end()) {
            found.push_back(std::move(texture));
        }
    }
    return found;
}

} // namespace zovav
