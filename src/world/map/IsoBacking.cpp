/*
 * Collects still pictures as small polygons and joins them into at most two meshes, a blended one
 * and an opaque one beneath it. While baking, the pieces own their vertices; finishing sorts them
 * by depth and copies them over, leaving each piece only its range in the mesh, which is what gets
 * painted later. The order is therefore bake, finish, then colour, with a destroy before the next
 * bake. Both meshes are made on first use.
 */
#include "world/map/IsoBacking.h"

#include "platform/Log.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Sprite.h"
#include "stage/widgets/MeshWidget.h"
#include "world/map/HeuristicSorting.h"
#include "world/map/Isometric.h"

#include <algorithm>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace zovav {
namespace {

/// Beneath the deepest map object.
constexpr int kBeneathObjects = -100'000'001;

/// What of a convex polygon lies on the left of the edge from `a` to `b`.
std::vector<glm::vec2> keepLeftOf(const std::vector<glm::vec2>& polygon, glm::vec2 a, glm::vec2 b) {
    // Positive on the left of the edge, negative on the right, zero on its line: for the edge from
    // (0, 0) to (1, 0), the point (0, 1) gives 1.
    const auto side = [a, b](glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    std::vector<glm::vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 from = polygon[i];
        const glm::vec2 to = polygon[(i + 1) % polygon.size()];
        const float sideFrom = side(from);
        const float sideTo = side(to);
        if (sideFrom >= 0) {
            kept.push_back(from);
        }
        if ((sideFrom >= 0) != (sideTo >= 0)) {
            // The two ends lie on different sides, so the divisor is not zero: sides 1 and -3 put
            // the cut a quarter of the way along. A corner exactly on the line, followed by one
            // outside, is added twice; bakeSprite removes the double.
            kept.push_back(from + (to - from) * (sideFrom / (sideFrom - sideTo)));
        }
    }
    return kept;
}

} // namespace

void IsoBacking::BackingNode::SetColor(Color color) {
    if (IsoBacking* backing = parent_.get()) {
        (opaque ? backing->groundMesh() : backing->mesh())
            .setVertexColor(VerticeFirst, VerticeCount, premultiplied(color));
    }
}

MeshWidget& IsoBacking::mesh() {
    if (!mesh_) {
        mesh_ = &node().ensure<MeshWidget>();
        // One step under -100,000,000, the lowest depth that HeuristicSorting::toNodeDepth
        // returns.
        node().setDepth(kBeneathObjects);
    }
    return *mesh_;
}

MeshWidget& IsoBacking::groundMesh() {
    if (!groundMesh_) {
        Node& ground = mesh().node().addChild("ground");
        // Depths add up: this draws before its parent.
        ground.setDepth(-1);
        groundMesh_ = &ground.add<MeshWidget>();
        groundMesh_->opaque = true;
    }
    return *groundMesh_;
}

IsoBacking::BackingNode* IsoBacking::bakeSprite(const Sprite& sprite, glm::vec3 pos, bool flipX, bool flipY,
                                                std::span<const glm::vec2> outline, bool opaque) {
    // One texture, that of the last picture baked, serves the whole merge, so the uv of a picture
    // from another one would be looked up in the wrong image.
    if (texture_ && sprite.texture && sprite.texture != texture_) {
        Log::warning("{}: {} is on another texture than the map's other baked pictures", node().path(), sprite.name);
    }
    texture_ = sprite.texture;
    auto piece = std::make_unique<BackingNode>();
    piece->parent_ = this;
    piece->z = pos.z;
    piece->opaque = opaque;
    // Pictures are centred on their object, and drawn at the map's scale.
    const glm::vec2 min = (sprite.trim.min - sprite.size / 2.0f) / Isometric::SpriteUnitsPerSceneUnit;
    const glm::vec2 max = (sprite.trim.max - sprite.size / 2.0f) / Isometric::SpriteUnitsPerSceneUnit;
    const glm::vec2 sign{flipX ? -1 : 1, flipY ? -1 : 1};
    std::vector<glm::vec2> shape{min, {max.x, min.y}, max, {min.x, max.y}};
    // The outline is cut in the picture's own, unmirrored space; a mirror turns its direction round.
    for (std::size_t i = 0; i < outline.size() && !shape.empty(); ++i) {
        glm::vec2 a = outline[i] * sign;
        glm::vec2 b = outline[(i + 1) % outline.size()] * sign;
        // One mirror reverses the outline's turning: the edge (1, 0) to (0, 1) has the centre on
        // its left, but mirrored in x it has it on its right, and the wrong half would be kept.
        // Two mirrors make a half turn, which keeps the direction.
        if (flipX != flipY) {
            std::swap(a, b);
        }
        shape = keepLeftOf(shape, a, b);
    }
    // An outline through the picture's corners or edges leaves the same point twice.
    std::vector<glm::vec2> distinct;
    for (const glm::vec2 corner : shape) {
        if (distinct.empty() || glm::distance(corner, distinct.back()) > 1e-5f) {
            distinct.push_back(corner);
        }
    }
    // The corners form a closed ring, so the last one also neighbours the first.
    if (distinct.size() > 1 && glm::distance(distinct.front(), distinct.back()) <= 1e-5f) {
        distinct.pop_back();
    }
    shape = std::move(distinct);
    for (const glm::vec2 corner : shape) {
        piece->vertices.push_back(glm::vec3(corner * sign, 0) + glm::vec3(pos.x, pos.y, 0));
        // How far across the unmirrored picture the corner lies, 0 to 1 on each axis; halfway
        // through a uv range of 0.2 to 0.6 reads 0.4. The lower bound avoids dividing by zero for
        // a picture without width or height.
        const glm::vec2 across = (corner - min) / glm::max(max - min, glm::vec2(1e-6f));
        piece->uv.push_back(sprite.uv.min + (sprite.uv.max - sprite.uv.min) * across);
    }
    // A fan from the first corner, which needs a convex shape: four corners give 0 1 2 and 0 2 3.
    // A picture cut away entirely gives no triangles, yet still yields a piece for the caller.
    for (int i = 1; i + 1 < static_cast<int>(shape.size()); ++i) {
        piece->tris.insert(piece->tris.end(), {0, i, i + 1});
    }
    nodes_.push_back(std::move(piece));
    return nodes_.back().get();
}

// Runs once for each bake: merging empties the pieces' own vertices, so a second run without
// Destroy in between would find nothing left of them.
void IsoBacking::finishBaking() {
    // Deepest first; depths closer than a ten-thousandth keep no defined order.
    std::ranges::stable_sort(
        nodes_, [](const auto& x, const auto& y) { return static_cast<int>(std::trunc((y->z - x->z) * 10000)) < 0; });
    // The opaque ground lies beneath everything else, so drawing it first changes nothing but the cost.
    const auto blended =
        std::stable_partition(nodes_.begin(), nodes_.end(), [](const auto& piece) { return piece->opaque; });
    // An existing ground mesh is merged into even when no piece is opaque, so that its old
    // contents are cleared.
    if (blended != nodes_.begin() || groundMesh_) {
        merge({nodes_.begin(), blended}, texture_, groundMesh());
    }
    merge({blended, nodes_.end()}, texture_, mesh());
}

void IsoBacking::merge(std::span<const std::unique_ptr<BackingNode>> pieces, const std::shared_ptr<Texture>& texture,
                       MeshWidget& into) {
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const auto& piece : pieces) {
        vertexCount += piece->vertices.size();
        indexCount += piece->tris.size();
    }
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(vertexCount);
    indices.reserve(indexCount);
    const Rgba white = premultiplied(Color{1, 1, 1, 1});
    for (const auto& piece : pieces) {
        piece->VerticeFirst = static_cast<int>(vertices.size());
        piece->VerticeCount = static_cast<int>(piece->vertices.size());
        for (const int index : piece->tris) {
            // Indices count from the piece's own first corner: after 4 earlier vertices, 0 2 3
            // becomes 4 6 7.
            indices.push_back(piece->VerticeFirst + index);
        }
        for (std::size_t i = 0; i < piece->vertices.size(); ++i) {
            vertices.push_back({glm::vec2(piece->vertices[i]), white, piece->uv[i]});
        }
        // Only the offsets are needed from now on.
        piece->vertices = {};
        piece->uv = {};
        piece->tris = {};
    }
    if (vertices.empty()) {
        into.clear();
    } else {
        into.setMesh(texture, std::move(vertices), std::move(indices));
    }
}

// Frees the pieces, so pointers that bakeSprite returned must not be used after this.
void IsoBacking::Destroy() {
    nodes_.clear();
    texture_.reset();
    mesh().clear();
    if (groundMesh_) {
        groundMesh_->clear();
    }
}

void IsoBacking::updatePosition(glm::vec3 pos) {
    node().setPosition({pos.x, pos.y});
}

} // namespace zovav
