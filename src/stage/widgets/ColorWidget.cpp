/*
 * Fills the node's rectangle with one colour or, where a hole is set, leaves a rounded opening
 * with a soft edge. The opening is drawn as two rings of quads around the hole, clipped to the
 * node's area. Drawing and hit testing both take the corner from holeCornerRadius, so a change
 * there moves both.
 */
#include "stage/widgets/ColorWidget.h"

#include "stage/draw/DrawList.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zovav {

namespace {

constexpr int kCornerSegments = 16;
constexpr float kHoleSoftness = 24;

} // namespace

float ColorWidget::holeCornerRadius() const {
    // Callers check hole_ first. With no corner set, a hole of 200 by 100 gets a radius of 50,
    // which makes its short ends half circles.
    const glm::vec2 half = hole_->size() / 2.0f;
    const float shorter = std::min(half.x, half.y);
    return std::clamp(holeCorner_.value_or(shorter), 0.0f, shorter);
}

bool ColorWidget::isInHole(glm::vec2 local) const {
    if (!hole_ || hole_->isEmpty()) {
        return false;
    }
    const float corner = holeCornerRadius();
    const glm::vec2 straight = hole_->size() / 2.0f - corner;
    // How far the point lies past the straight part of each side. For a 200 by 100 hole with
    // corner 20, straight is (80, 30), so a point (95, 45) from the centre gives (15, 15), 21.2
    // away and outside.
    const glm::vec2 beyond = glm::max(glm::abs(local - hole_->center()) - straight, glm::vec2(0));
    return std::hypot(beyond.x, beyond.y) < corner;
}

void ColorWidget::draw(DrawList& list, const Affine& toWorld, Color tint) {
    const Rect area = node().rect();
    if (!hole_ || hole_->isEmpty()) {
        list.addFill(area, toWorld, color() * tint);
        return;
    }

    // Three outlines of the same corners, farther and farther out: the hole's, the end of its soft edge, and one
    // wide enough for the clip to cut the rectangle from. Each has as many points, so the rings between are quads.
    const float corner = holeCornerRadius();
    const glm::vec2 straight = hole_->size() / 2.0f - corner;
    // Includes the hole, so the outer ring still covers the area when the hole lies partly beyond
    // it.
    const glm::vec2 extent = area.united(*hole_).size();
    const float radii[] = {corner, corner + kHoleSoftness, corner + extent.x + extent.y + 2 * kHoleSoftness};
    const Rgba solid = premultiplied(color() * tint);
    constexpr int kPoints = 4 * (kCornerSegments + 1);
    const auto point = [&](int ring, int index) {
        // Wraps round, so the last quad closes the ring on the first point.
        index %= kPoints;
        const int quarter = index / (kCornerSegments + 1);
        // Each quarter has 17 points, both ends included. Points 16 and 17 are both at 90 degrees
        // but around different corner centres, so the quad between them forms a straight side.
        const float angle =
            std::numbers::pi_v<float> / 2 *
            (static_cast<float>(quarter) + static_cast<float>(index % (kCornerSegments + 1)) / kCornerSegments);
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        constexpr glm::vec2 kQuarters[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        const glm::vec2 cornerCentre = hole_->center() + straight * kQuarters[quarter];
        return Vertex{toWorld.apply(cornerCentre + radii[ring] * direction),
                      ring == 0 ? premultiplied(Color::clear()) : solid,
                      {}};
    };
    list.pushClip(toWorld.bounds(area));
    // Ring 0 to 1 fades from clear to the full colour; 1 to 2 is solid.
    for (const int ring : {0, 1}) {
        for (int i = 0; i < kPoints; ++i) {
            list.addQuad(nullptr, {point(ring, i), point(ring + 1, i), point(ring + 1, i + 1), point(ring, i + 1)});
        }
    }
    list.popClip();
}

} // namespace zovav
