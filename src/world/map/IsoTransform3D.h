#pragma once

#include "world/map/IsoTransform.h"

namespace zovav {

class Animator;

/// The iso box of a character or a butterfly: its facing turns the puppet that shows it.
class IsoTransform3D : public IsoTransform {
public:
    /// The puppet to turn; without one the facing is only stored.
    Handle<Animator> rotateTransform;

    void setRotation(float degrees) override;

    /// The screen direction of an iso facing: 0 degrees looks along +z, and angles grow towards +x.
    static glm::vec2 screenHeading(float degrees);
};

} // namespace zovav
