#include "stage/widgets/ColorWidget.h"

#include "stage/draw/DrawList.h"

#include <cmath>
#include <numbers>

namespace zovav {

namespace {

constexpr int kHoleSegments = 64;
constexpr float kHoleSoftness = 24;

} // namespace

bool ColorWidget::isInHole(glm::vec2 local) const {
    if (!hole_ || hole_->isEmpty()) {
        return false;
    }
    const glm::vec2 offset = (local - hole_->center()) / (hole_->size() / 2.0f);
    return std::hypot(offset.x, offset.y) < 1;
}

void ColorWidget::draw(DrawList& list, const Affine& toWorld, Color tint) {
    const Rect area = node().rect();
    if (!hole_ || hole_->isEmpty()) {
        list.addFill(area, toWorld, color() * tint);
        return;
    }

    // Two rings around the hole: the soft edge, and a solid one wide enough for the clip to cut the rectangle from.
    const glm::vec2 radius = hole_->size() / 2.0f;
    const glm::vec2 extent = area.united(*hole_).size();
    const glm::vec2 radii[] = {radius, radius + kHoleSoftness, glm::vec2(extent.x + extent.y + 2 * kHoleSoftness)};
    const Rgba solid = premultiplied(color() * tint);
    const auto corner = [&](int ring, int segment) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(segment % kHoleSegments) / kHoleSegments;
        const glm::vec2 point = hole_->center() + radii[ring] * glm::vec2(std::cos(angle), std::sin(angle));
        return Vertex{toWorld.apply(point), ring == 0 ? premultiplied(Color::clear()) : solid, {}};
    };
    list.pushClip(toWorld.bounds(area));
    for (const int ring : {0, 1}) {
        for (int i = 0; i < kHoleSegments; ++i) {
            list.addQuad(nullptr, {corner(ring, i), corner(ring + 1, i), corner(ring + 1, i + 1), corner(ring, i + 1)});
        }
    }
    list.popClip();
}

} // namespace zovav
