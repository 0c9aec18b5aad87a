#pragma once

#include "framework/core/Signal.h"
#include "stage/Component.h"

namespace zovav {

/// Places its node's active children, again whenever one comes, goes or changes size, and sizes the node to hold
/// them. So they are centred on the node's position, or grow away from its pivot. Anchored children are left alone.
class Layout : public Component {
public:
    /// Places the children now rather than at the end of the frame.
    void reposition();
    Signal<> signalOnReposition;

protected:
    /// Attributes: `padding`; a `size` is the least it takes.
    void configure(Attributes& attributes) override;
    void onChildrenChanged() override { requestLayout(); }
    void onLayout() override;

    /// The size of the content and the centre of each child, measured right and down from its top left corner.
    struct Arrangement {
        glm::vec2 size{0, 0};
        std::vector<glm::vec2> centres;
    };
    virtual Arrangement arrange(const std::vector<Node*>& children) const = 0;

private:
    glm::vec2 padding_{0, 0};
    glm::vec2 minSize_{0, 0};
};

/// Equal cells, row by row; a last row that is not full is centred.
class Grid : public Layout {
protected:
    /// Attributes: `cell`, `columns` (0 puts all children in one row).
    void configure(Attributes& attributes) override;
    Arrangement arrange(const std::vector<Node*>& children) const override;

private:
    glm::vec2 cell_{100, 100};
    int columns_ = 0;
};

/// A table of one row or column, in which each child takes its own size.
class Stack : public Layout {
public:
    enum class Direction { Row, Column };

    explicit Stack(Direction direction = Direction::Column) : direction_(direction) {}

protected:
    /// Attributes: `gap`, `align` (start, center, end: across the direction).
    void configure(Attributes& attributes) override;
    Arrangement arrange(const std::vector<Node*>& children) const override;

private:
    Direction direction_;
    float gap_ = 0;
    float align_ = 0.5f;
};

} // namespace zovav
