#include "stage/widgets/MeshWidget.h"

#include "platform/Log.h"
#include "stage/draw/DrawList.h"

#include <algorithm>

namespace zovav {

void MeshWidget::setMesh(std::shared_ptr<Texture> texture, std::vector<Vertex> vertices, std::vector<int> indices) {
    const auto count = static_cast<int>(vertices.size());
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
    for (int i = std::max(first, 0); i < std::min(first + count, size); ++i) {
        vertices_[i].color = color;
    }
}

void MeshWidget::draw(DrawList& list, const Affine& toWorld, Color tint) {
    list.addTriangles(texture_.get(), vertices_, indices_, toWorld, color() * tint);
}

} // namespace zovav
