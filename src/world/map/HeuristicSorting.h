#pragma once

#include <glm/vec3.hpp>

namespace zovav {

class IsoTransform;

/// The drawing depth of map objects: one number a box, with no pairwise comparison. Boxes further back on the map
/// (greater x + z) lie deeper, and a taller box is drawn over what stands at its foot.
class HeuristicSorting {
public:
    /// The scene depth of the box's anchor point, less the height of its top. `sortingAnchor` is a fraction of the
    /// size on each axis from the box's minimum corner.
    static float getZCoordinate(glm::vec3 sortingAnchor, glm::vec3 size, glm::vec3 position);

    /// Places the object's node at its projected position and depth.
    static void Resolve(IsoTransform& iso);

    /// The stage's depth for a scene depth: smaller depths are drawn over greater ones, to a thousandth.
    static int toNodeDepth(float z);
};

} // namespace zovav
