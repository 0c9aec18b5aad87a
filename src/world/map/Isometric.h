#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace zovav {

/// The map's fixed projection. Iso space has the ground axes x and z and the height y, in map units; scene space is
/// the map camera's plane, x to the right and y up, with z the depth away from the camera. One map unit along a
/// ground axis rises half as much on the screen as it moves sideways: a 2:1 diamond grid.
class Isometric {
public:
    /// Degrees; the angle whose tangent is one half.
    static constexpr float IsoAngle = 26.565f;
    /// Map pictures are drawn in stage units, this many to one scene unit: about their own size at the start zoom.
    static constexpr float SpriteUnitsPerSceneUnit = 200;

    static glm::vec3 IsoToScreen(glm::vec3 iso);
    static glm::vec3 ScreenToIso(glm::vec3 scene);

    /// Iso to scene for a given angle: a tilt of asin(tan(angle)) about x after a turn of -45 degrees about y.
    static glm::mat4 GetIsoMatrix(float isoAngle);
};

} // namespace zovav
