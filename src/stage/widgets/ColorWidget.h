#pragma once

#include "stage/widgets/Widget.h"

namespace zovav {

/// Fills its node's rectangle with its colour: a dimming layer, a flash, or a tutorial's shade with a hole in it.
class ColorWidget : public Widget {
public:
    /// Leaves out a rectangle of the node's space with rounded corners, by default of half its shorter side: a circle
    /// in a square. The edge fades in just outside it.
    void setHole(std::optional<Rect> hole, std::optional<float> cornerRadius = std::nullopt) {
        hole_ = hole;
        holeCorner_ = cornerRadius;
    }
    const std::optional<Rect>& hole() const { return hole_; }
    bool isInHole(glm::vec2 local) const;

    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    float holeCornerRadius() const;

    std::optional<Rect> hole_;
    std::optional<float> holeCorner_;
};

} // namespace zovav
