#pragma once

#include "stage/Component.h"

namespace zovav {

/// A drawing layer: what lies below its node is drawn and hit by the panel's depth, wherever in the tree it is.
/// Panels of equal depth keep document order. Its alpha is its node's.
class Panel : public Component {
public:
    Panel() : Component(Role::Panel) {}

    /// The depth among all panels of the stage. Until one is set, it is the enclosing panel's plus `above`.
    int depth() const;
    void setDepth(int depth) { depth_ = depth; }

protected:
    /// Attribute: `above`.
    void configure(Attributes& attributes) override;

private:
    friend class DrawOrder;

    std::optional<int> depth_;
    int above_ = 0;
};

/// Limits the drawing and input of its node and all below to the node's rectangle.
class Mask : public Component {
public:
    Mask() : Component(Role::Mask) {}
};

} // namespace zovav
