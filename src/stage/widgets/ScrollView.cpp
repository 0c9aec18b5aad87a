/*
 * Scrolls the first child behind a masked window. Everything turns on offset_, 0 at the top or
 * left and growing to range(); place() turns it into the position of the content and of the thumb.
 * Drags move the offset directly, while flings and the wheel only set speed_, which onUpdate()
 * spends frame by frame. The offset may pass its ends for a while during a drag or fling, and
 * onUpdate() springs it back once the finger is gone.
 */
#include "stage/widgets/ScrollView.h"

#include "stage/templates/Attributes.h"
#include "stage/widgets/Panel.h"

#include <algorithm>
#include <cmath>

namespace zovav {

namespace {

/// Per second: speed decays by e^-kFriction, and an overshoot by e^-kSpringBack.
constexpr float kFriction = 4;
constexpr float kSpringBack = 16;
/// How quickly the speed of a fling follows the finger.
constexpr float kSpeedTracking = 30;
// Units of content for one notch of the wheel.
constexpr float kWheelStep = 140;
// The share of a drag that still moves the content past an end: 100 units of finger give 35.
constexpr float kOvershootResistance = 0.35f;
// In units per second; a slower fling is stopped rather than left to creep.
constexpr float kSlowestSpeed = 10;
// Keeps the thumb visible and easy to see on very long content.
constexpr float kShortestThumb = 60;

} // namespace

void ScrollView::configure(Attributes& attributes) {
    Collider::configure(attributes);
    attributes.read("direction", direction_,
                    {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}});
}

void ScrollView::onCreate() {
    node().ensure<Mask>();
}

// The order of the children matters: the content has to come before the thumb.
Node* ScrollView::content() const {
    const std::vector<Node*> children = node().children();
    return children.empty() ? nullptr : children.front();
}

// Content moves up (+y) or left (-x) as the offset grows. A horizontal size therefore comes out
// negative, which is why range() takes absolute values.
float ScrollView::along(glm::vec2 vector) const {
    return direction_ == Direction::Vertical ? vector.y : -vector.x;
}

float ScrollView::range() const {
    const Node* inside = content();
    if (!inside) {
        return 0;
    }
    return std::max(0.0f, std::abs(along(inside->size())) - std::abs(along(node().size())));
}

void ScrollView::scrollTo(float offset) {
    // Brings sizes up to date first, as the range depends on them; content filled just before the
    // call would otherwise be clamped to its old length.
    node().updateLayout();
    offset_ = std::clamp(offset, 0.0f, range());
    speed_ = 0;
    place();
}

void ScrollView::centerOn(const Node& target) {
    // From offset 0, the distance between the two centres is itself the offset wanted. A target
    // 300 below the window's centre asks for 300, and scrollTo() clamps that.
    resetPosition();
    const glm::vec2 centre = node().toLocal(target.toWorld(target.rect().center()));
    scrollTo(along(node().rect().center() - centre));
}

void ScrollView::bringIntoView(const Node& target) {
    node().updateLayout();
    const Rect window = node().rect();
    const glm::vec2 low = node().toLocal(target.toWorld(target.rect().min));
    const glm::vec2 high = node().toLocal(target.toWorld(target.rect().max));
    // How far the target stands out past the far edge, or, if negative, past the near one.
    float beyond = 0;
    // For a window from -200 to 200, a target whose lower edge is at -260 gives 60, and one whose
    // upper edge is at 230 gives -30. The far edge is tested first, so it decides when a target
    // stands out on both sides.
    if (direction_ == Direction::Vertical) {
        beyond = low.y < window.min.y ? window.min.y - low.y : std::min(0.0f, window.max.y - high.y);
    } else {
        beyond = high.x > window.max.x ? high.x - window.max.x : std::min(0.0f, low.x - window.min.x);
    }
    if (beyond != 0) {
        scrollTo(offset_ + beyond);
    }
}

void ScrollView::place() {
    Node* inside = content();
    if (!inside) {
        return;
    }
    const Rect window = node().rect();
    const bool vertical = direction_ == Direction::Vertical;
    // The part of the content's place that does not come from its position, such as its anchors'
    // share. It is taken off again below, so that the edges meet at offset 0.
    const glm::vec2 anchored = inside->localTransform().origin - inside->position();
    if (vertical) {
        inside->setY(window.max.y - inside->rect().max.y - anchored.y + offset_);
    } else {
        inside->setX(window.min.x - inside->rect().min.x - anchored.x - offset_);
    }

    if (!thumb_) {
        return;
    }
    const float limit = range();
    thumb_->setActive(limit > 0);
    if (limit > 0) {
        const float track = vertical ? window.height() : window.width();
        // The thumb takes the same share of the track as the window does of the content: a track
        // of 400 with a range of 600 gives 400 * 400 / 1000 = 160.
        const float length = std::max(kShortestThumb, track * track / (track + limit));
        // Measured from the middle of the track, here from -120 to 120. The clamp keeps the thumb
        // on its track while the content overshoots.
        const float travel = (track - length) * (std::clamp(offset_ / limit, 0.0f, 1.0f) - 0.5f);
        if (vertical) {
            thumb_->setHeight(length);
            thumb_->setY(window.center().y - travel);
        } else {
            thumb_->setWidth(length);
            thumb_->setX(window.center().x + travel);
        }
    }
}

void ScrollView::onUpdate(float seconds) {
    if (seconds <= 0) {
        return;
    }
    if (held_) {
        // Follows the finger's speed smoothly, at the same rate for any frame length. A finger
        // that rests before letting go brings the speed down towards 0, so no fling follows.
        speed_ += (draggedThisFrame_ / seconds - speed_) * (1 - std::exp(-kSpeedTracking * seconds));
        draggedThisFrame_ = 0;
        return;
    }

    const float before = offset_;
    const float decay = std::exp(-kFriction * seconds);
    // The exact distance covered under the decay, so a fling ends at the same place at any frame
    // rate. Left alone, a speed of 400 carries the content about 400 / 4 = 100 units.
    offset_ += speed_ * (1 - decay) / kFriction;
    speed_ = std::abs(speed_) < kSlowestSpeed ? 0 : speed_ * decay;

    // The nearest offset within the range. It is worked out anew each frame, so content that has
    // become shorter is pulled back as well.
    const float bound = std::clamp(offset_, 0.0f, range());
    if (offset_ != bound) {
        const float spring = std::exp(-kSpringBack * seconds);
        const float overshoot = (offset_ - bound) * spring;
        // Less than half a unit of overshoot snaps to the end, as the decay alone would never
        // quite reach it.
        offset_ = bound + (std::abs(overshoot) < 0.5f ? 0 : overshoot);
        speed_ *= spring;
    }
    if (offset_ != before) {
        place();
    }
}

void ScrollView::onPress(const Touch&) {
    held_ = true;
    speed_ = 0;
    draggedThisFrame_ = 0;
}

void ScrollView::onDrag(const Touch& touch) {
    const float limit = range();
    if (limit <= 0) {
        return;
    }
    // Into the node's own space, so the content keeps up with the finger when the view is scaled
    // or turned.
    float distance = along(node().worldTransform().inverse().applyToDirection(touch.delta));
    if (offset_ + distance < 0 || offset_ + distance > limit) {
        // The part of the drag that stays within the range, or leads back towards it, counts in
        // full. At 590 of 600, a drag of 30 moves 10 freely and 20 * 0.35 = 7 beyond, to 607.
        const float inside =
            std::clamp(offset_ + distance, std::min(offset_, 0.0f), std::max(offset_, limit)) - offset_;
        distance = inside + (distance - inside) * kOvershootResistance;
    }
    offset_ += distance;
    draggedThisFrame_ += distance;
    place();
}

// The speed gathered while dragging is kept, and onUpdate() carries on with it.
void ScrollView::onRelease(const Touch&) {
    held_ = false;
}

void ScrollView::onWheel(float notches) {
    // Friction carries the content `speed_ / kFriction` further; the wheel moves that resting point.
    const float rest = std::clamp(offset_ + speed_ / kFriction - notches * kWheelStep, 0.0f, range());
    speed_ = (rest - offset_) * kFriction;
}

} // namespace zovav
