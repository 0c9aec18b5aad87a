#pragma once

#include "stage/Component.h"

#include <span>
#include <vector>

namespace zovav {

/// An outline in its node's space that a ray cast can hit: the shape of a map object, which takes no input of its
/// own. The stage's colliders are rectangles that catch the pointer; these are asked by whoever has caught it.
class PolygonCollider : public Component {
public:
    static constexpr int kLayers = 32;
    /// Every layer.
    static constexpr int kAllLayers = -1;

    /// The outline in order around it. A closing point equal to the first changes nothing.
    const std::vector<glm::vec2>& points() const { return points_; }
    void setPoints(std::vector<glm::vec2> points) { points_ = std::move(points); }

    /// 0 to 31; a ray cast sees the layers whose bits its mask has.
    int layer() const { return layer_; }
    void setLayer(int layer);

    /// Whether a point of the node's space lies inside; an outline of fewer than three points holds nothing.
    bool contains(glm::vec2 local) const;

    /// The running collider in front at a point of the screen among those below `root`, on the layers of
    /// `layerMask`, or null. In front is what is drawn last: the greater depth, then the later in the tree.
    static PolygonCollider* rayCast(const Node& root, glm::vec2 screen, int layerMask = kAllLayers);

private:
    std::vector<glm::vec2> points_;
    int layer_ = 0;
};

} // namespace zovav
