/*
 * Keeps a triangle mesh and draws the part of it that may be visible. setMesh() checks the indices
 * once, and draw() relies on that when it looks up vertices for each triangle. The vertices are
 * passed on whole; only the list of indices is cut down for each draw.
 */
#include "stage/widgets/MeshWidget.h"

#include "platform/Log.h"
#include "stage/draw/DrawList.h"

#include <algorithm>

#include <glm/common.hpp>

namespace zovav {

void MeshWidget::setMesh(std::shared_ptr<Texture> texture, std::vector<Vertex> vertices, std::vector<int> indices) {
    const auto count = static_cast<int>(vertices.size());
    // Refuses a broken triangle or an index outside the vertices. The old mesh goes as well, so a
    // failed call leaves the widget empty.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [count](int i) { return i < 0 || i >= count; })) {
        Log::error("{}: a mesh of {} vertices cannot have these {} indices", node().path(), count, indices.size());
        clear();
        return;
    }
    texture_ = std::move(texture);
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

void MeshWidget::clear() {
    texture_.reset();
    vertices_ = {};
    indices_ = {};
}

void MeshWidget::setVertexColor(int first, int count, Rgba color) {
    const int size = static_cast<int>(vertices_.size());
    // Both ends are cut to the mesh: from -2 on, a count of 5 paints vertices 0 to 2.
    for (int i = std::max(first, 0); i < std::min(first + count, size); ++i) {
        vertices_[i].color = color;
    }
}

void MeshWidget::draw(DrawList& list, const Affine& toWorld, Color tint) {
    // The clip in the mesh's own space; a transform that cannot be undone leaves nothing to see.
    if (toWorld.determinant() == 0) {
        return;
    }
    // The inverse needs a determinant other than 0. Under a rotation this is the box around the
    // turned clip, so it may let through some triangles that end up outside, but drops none that
    // are visible.
    const Rect clip = toWorld.inverse().bounds(list.clip());
    // A member, so its memory is reused from one draw to the next.
    shown_.clear();
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const glm::vec2 a = vertices_[indices_[i]].position;
        const glm::vec2 b = vertices_[indices_[i + 1]].position;
        const glm::vec2 c = vertices_[indices_[i + 2]].position;
        // Testing the triangle's bounding box is cheap and errs only towards drawing too much.
        const Rect bounds{glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c)};
        if (bounds.max.x >= clip.min.x && bounds.min.x <= clip.max.x && bounds.max.y >= clip.min.y &&
            bounds.min.y <= clip.max.y) {
            shown_.insert(shown_.end(), {indices_[i], indices_[i + 1], indices_[i + 2]});
        }
    }
    list.addTriangles(texture_.get(), vertices_, shown_, toWorld, color() * tint, opaque);
}

} // namespace zovav
