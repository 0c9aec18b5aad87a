#pragma once

#include "stage/widgets/Widget.h"

namespace zovav {

/// Fills its node's rectangle with its colour: a dimming layer, a flash, or a tutorial's shade with a hole in it.
class ColorWidget : public Widget {
public:
    /// Leaves out the ellipse inside a rectangle of the node's space. The edge fades in just outside it.
    void setHole(std::optional<Rect> hole) { hole_ = hole; }
    const std::optional<Rect>& hole() const { return hole_; }
    bool isInHole(glm::vec2 local) const;

    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    std::optional<Rect> hole_;
};

} // namespace zovav
