#pragma once

#include "world/map/IsoTransform.h"

namespace zovav {

class Animator;

/// The iso box of a character or a butterfly: its facing turns the puppet that shows it.
class IsoTransform3D : public IsoTransform {
public:
    /// The walker that the map's objects are anchored for and its tracks are checked against: a box as wide as a
    /// child and 0.8 units high, standing on its position.
    static constexpr glm::vec3 WalkerSize{0.4f, 0.8f, 0.4f};
    /// The middle of the footprint. The position is the feet, not the box's centre as the depth rule takes it, so
    /// the anchor is raised by half the box to give the depth of one standing there.
    static constexpr glm::vec3 WalkerAnchor{0.5f, 1.5f, 0.5f};

    IsoTransform3D();

    /// The puppet to turn; without one the facing is only stored.
    Handle<Animator> rotateTransform;

    void setRotation(float degrees) override;

    /// The screen direction of an iso facing: 0 degrees looks along +z, and angles grow towards +x.
    static glm::vec2 screenHeading(float degrees);
};

} // namespace zovav
