#pragma once

#include "stage/input/Collider.h"

namespace zovav {

/// A window on its node's first child (usually a grid or column), moved by drag, wheel and inertia.
/// A child "thumb" after it becomes the scroll bar.
class ScrollView : public Collider {
public:
    enum class Direction { Vertical, Horizontal };

    /// How far the content is scrolled from its top or left.
    float offset() const { return offset_; }
    /// The greatest offset; 0 when the content fits.
    float range() const;
    /// Jumps there, within the range.
    void scrollTo(float offset);
    void resetPosition() { scrollTo(0); }
    /// Brings a node of the content as near to the middle as the range allows.
    void centerOn(const Node& target);
    /// Scrolls a node of the content whole into the view by the least movement, or not at all if it is in view.
    void bringIntoView(const Node& target);

protected:
    /// Attribute: `direction` (vertical, horizontal).
    void configure(Attributes& attributes) override;
    void onCreate() override;
    void onUpdate(float seconds) override;
    void onResize() override { requestLayout(); }
    void onChildrenChanged() override { requestLayout(); }
    void onLayout() override { place(); }
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    void onWheel(float notches) override;
    bool takesOverDrags() const override { return range() > 0; }

private:
    Node* content() const;
    /// The part of a vector along which the offset grows.
    float along(glm::vec2 vector) const;
    void place();

    MaybeBound<Node> thumb_{this, "thumb"};
    Direction direction_ = Direction::Vertical;
    float offset_ = 0;
    float speed_ = 0;
    float draggedThisFrame_ = 0;
    bool held_ = false;
};

} // namespace zovav
