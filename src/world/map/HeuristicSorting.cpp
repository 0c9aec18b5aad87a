/*
 * Gives each map object a screen position and a whole-number draw depth from its own box alone, so
 * moving one object needs no second look at the others.
 */
#include "world/map/HeuristicSorting.h"

#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"

#include <algorithm>
#include <cmath>

namespace zovav {
namespace {

constexpr float kDepthSteps = 1000;

} // namespace

float HeuristicSorting::getZCoordinate(glm::vec3 sortingAnchor, glm::vec3 size, glm::vec3 position) {
    const glm::vec3 anchor = position - size / 2.0f + size * sortingAnchor;
    const float top = position.y + size.y / 2;
    return Isometric::IsoToScreen(anchor).z - top;
}

void HeuristicSorting::Resolve(IsoTransform& iso) {
    const glm::vec3 scene = Isometric::IsoToScreen(iso.Position());
    Node& node = iso.node();
    node.setPosition({scene.x, scene.y});
    node.setDepth(toNodeDepth(getZCoordinate(iso.sortingAnchor, iso.Size(), iso.Position())));
}

int HeuristicSorting::toNodeDepth(float z) {
    // A damaged position must not overflow the depth of everything else in the panel.
    constexpr float kLimit = 100'000'000;
    // The sign turns round because smaller scene depths draw on top: z 2.5 becomes -2500, under z
    // 1 at -1000. NaN or infinity gives 0.
    const float steps = std::isfinite(z) ? std::clamp(-z * kDepthSteps, -kLimit, kLimit) : 0;
    return static_cast<int>(std::lround(steps));
}

} // namespace zovav
