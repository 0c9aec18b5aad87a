#pragma once

#include "stage/Component.h"
#include "stage/draw/Color.h"

#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace zovav {

class MeshWidget;
class Texture;
struct Sprite;

/// The map's still parts (ground, paths, static decor) baked into one mesh, drawn in one call: each picture is
/// collected at its scene position and depth, and `finishBaking` merges them back to front. A baked piece can still
/// be darkened or lit, but not moved, animated or tapped, and it lies beneath everything else on the map: bake the
/// ground and what lies flat on it. All pictures of one backing share one texture. Opaque ground, which covers the
/// whole of its outline, goes into a second mesh beneath the first, drawn without blending.
class IsoBacking : public Component {
public:
    /// One baked picture.
    class BackingNode {
    public:
        float z = 0;
        std::vector<glm::vec2> uv;
        std::vector<glm::vec3> vertices;
        std::vector<int> tris;
        /// Where its vertices lie in the merged mesh.
        int VerticeFirst = 0;
        int VerticeCount = 0;
        /// In the opaque mesh.
        bool opaque = false;

        /// Paints its vertices in the merged mesh, from the next frame on; nothing once its backing is gone.
        void SetColor(Color color);

    private:
        friend class IsoBacking;
        Handle<IsoBacking> parent_;
    };

    /// Bakes the picture at `pos`: scene x and y, with the depth as z. The piece lives as long as the backing, or
    /// until `Destroy`. A convex `outline` around `pos`, in scene units and counter-clockwise, cuts off what lies
    /// outside it, which is then not drawn at all. An `opaque` piece must cover its outline with opaque pixels alone.
    BackingNode* bakeSprite(const Sprite& sprite, glm::vec3 pos, bool flipX, bool flipY,
                            std::span<const glm::vec2> outline = {}, bool opaque = false);

    /// Merges the pieces into the mesh, nearer ones later so that they cover farther ones.
    void finishBaking();

    /// Drops the pieces and the mesh; the next bake starts afresh.
    void Destroy();

    const std::shared_ptr<Texture>& BakeTexture() const { return texture_; }
    void updatePosition(glm::vec3 pos);

    /// The merged mesh, on this component's node; it lies beneath every map object that is not baked.
    MeshWidget& mesh();
    /// The opaque pieces, on a child node beneath the merged mesh.
    MeshWidget& groundMesh();

private:
    static void merge(std::span<const std::unique_ptr<BackingNode>> pieces, const std::shared_ptr<Texture>& texture,
                      MeshWidget& into);

    std::vector<std::unique_ptr<BackingNode>> nodes_;
    std::shared_ptr<Texture> texture_;
    Handle<MeshWidget> mesh_;
    Handle<MeshWidget> groundMesh_;
};

} // namespace zovav
