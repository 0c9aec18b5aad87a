#pragma once

#include "platform/media/Gpu.h"
#include "stage/widgets/Widget.h"

#include <memory>
#include <vector>

namespace zovav {

class Texture;

/// Triangles of one texture in its node's space, drawn in one call: many still pictures merged into one mesh, as the
/// map's ground and static decor are. Vertex colours are premultiplied, and can be changed after the merge.
class MeshWidget : public Widget {
public:
    /// Three indices a triangle, into `vertices`; later triangles are drawn over earlier ones.
    void setMesh(std::shared_ptr<Texture> texture, std::vector<Vertex> vertices, std::vector<int> indices);
    void clear();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return indices_; }

    /// Paints `count` vertices from `first` on; those outside the mesh are left alone.
    void setVertexColor(int first, int count, Rgba color);

    /// Only the triangles that reach into the clip are drawn: a mesh may be many screens large.
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

    /// Its triangles cover only opaque pixels of its texture: unless faded, they are drawn without blending.
    bool opaque = false;

private:
    std::shared_ptr<Texture> texture_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> shown_;
};

} // namespace zovav
