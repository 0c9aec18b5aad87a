#include "tutorials/level/GuidePlacement.h"

#include <algorithm>
#include <cmath>

namespace zovav {
namespace {

constexpr float kBoardHalfWidth = 486;
/// With her margin.
constexpr float kGuideWidth = 474;
/// Any smaller, and her text is hard to read.
constexpr float kSmallestScale = 0.72f;

} // namespace

void GuidePlacement::onStart() {
    tutorial_.content->placeSkipButton(true);
    place();
}

void GuidePlacement::place() {
    const TutorialGirl* guide = tutorial_.content->girl();
    if (!guide) {
        return;
    }
    const float halfWidth = node().width() / 2;
    const float scale = std::clamp((halfWidth - kBoardHalfWidth) / kGuideWidth, kSmallestScale, 1.0f);
    // Her own x counts inwards from the edge at which she stands.
    const float edge = -std::copysign(halfWidth, guide->node().position().x);
    Node& place = *tutorial_.content->girlPlace;
    place.setScale(scale);
    place.setX(edge * (1 - scale));
}

} // namespace zovav
