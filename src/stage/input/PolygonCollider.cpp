/*
 * Hit tests polygon outlines against a point of the screen. The ray cast walks the tree from the
 * root, adding up depths on the way down, and maps the point back into a candidate's node space
 * for the outline test. The front hit so far is kept beside its depth, so a collider that lies
 * behind it skips that test.
 */
#include "stage/input/PolygonCollider.h"

#include "platform/Log.h"

namespace zovav {

// A refused layer leaves the old one in place. The ray cast shifts its mask by this number, and a
// shift below 0 or past 31 would be undefined.
void PolygonCollider::setLayer(int layer) {
    if (layer < 0 || layer >= kLayers) {
        Log::error("{}: there is no collision layer {}", node().path(), layer);
        return;
    }
    layer_ = layer;
}

bool PolygonCollider::contains(glm::vec2 local) const {
    if (points_.size() < 3) {
        return false;
    }
    // Even-odd rule: a ray to the right crosses the outline an odd number of times from inside.
    bool inside = false;
    for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
        const glm::vec2 a = points_[i];
        const glm::vec2 b = points_[j];
        // An end exactly at the ray's height counts as below it, so a corner shared by a rising
        // pair of edges is crossed once. Level edges fail the first test, which keeps the division
        // from meeting zero.
        if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

PolygonCollider* PolygonCollider::rayCast(const Node& root, glm::vec2 screen, int layerMask) {
    PolygonCollider* front = nullptr;
    int frontDepth = 0;
    // The depths add up from the root down, as they do when the tree is drawn.
    const auto visit = [&](const auto& self, const Node& node, int depth) -> void {
        if (!node.isActiveInTree() || node.isDestroyed()) {
            return;
        }
        depth += node.depth();
        for (const auto& component : node.components()) {
            auto* collider = dynamic_cast<PolygonCollider*>(component.get());
            // Mask 5 has bits 0 and 2: shifted by layer 2 it leaves 1 and the collider is seen, by
            // layer 1 it leaves 2, whose lowest bit is 0.
            if (collider && collider->isRunning() && (layerMask >> collider->layer_ & 1) != 0 &&
                (front == nullptr || depth >= frontDepth)) {
                const Affine toWorld = node.worldTransform();
                // A node scaled to nothing has no inverse to map the point with.
                if (toWorld.determinant() != 0 && collider->contains(toWorld.inverse().apply(screen))) {
                    front = collider;
                    frontDepth = depth;
                }
            }
        }
        for (const Node* child : node.children()) {
            self(self, *child, depth);
        }
    };
    // Starting at minus the root's depth cancels what the first visit adds, so the root counts as
    // depth 0.
    visit(visit, root, -root.depth());
    return front;
}

} // namespace zovav
