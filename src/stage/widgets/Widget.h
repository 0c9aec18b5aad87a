#pragma once

#include "stage/Component.h"

namespace zovav {

class DrawList;

/// A component that draws. Size, pivot, alpha and depth are its node's. Derive from it for custom geometry.
class Widget : public Component {
public:
    Widget() : Component(Role::Widget) {}

    /// This widget's own colour; unlike the node's tint it does not reach the nodes below.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// Appends its triangles. `toWorld` maps the node's space to the screen; `tint` is the product of the tints and
    /// alphas of its node and those above, without `color()`. It must not change the tree.
    virtual void draw(DrawList& list, const Affine& toWorld, Color tint) = 0;

protected:
    /// Attribute: `color`.
    void configure(Attributes& attributes) override;

private:
    Color color_{1, 1, 1, 1};
};

} // namespace zovav
