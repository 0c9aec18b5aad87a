/*
 * Arranges child nodes in a grid or a stack and fits the parent around them. onLayout() picks the
 * children and asks the subclass's arrange() for a size and centres, measured downwards from the
 * top left. It then turns these into positions in the node's space, where y grows upwards, so
 * subclasses need not know of pivot, padding or the least size.
 */
#include "stage/widgets/Layouts.h"

#include "stage/templates/Attributes.h"

#include <algorithm>

namespace zovav {

// The request comes first, so that the update has this layout to carry out.
void Layout::reposition() {
    requestLayout();
    node().updateLayout();
}

void Layout::configure(Attributes& attributes) {
    attributes.read("padding", padding_);
    attributes.read("size", minSize_);
    // Read after `size`, so a `width` or `height` replaces that one side of it.
    attributes.read("width", minSize_.x);
    attributes.read("height", minSize_.y);
}

void Layout::onLayout() {
    std::vector<Node*> children = node().children();
    std::erase_if(children, [](const Node* child) { return !child->isActive() || child->anchors().isSet(); });

    const Arrangement arrangement = arrange(children);
    const glm::vec2 padded = arrangement.size + padding_ * 2.0f;
    const glm::vec2 pivot = node().pivot();
    // The node's origin is its pivot. With a padded size of 200 by 100, a central pivot and a
    // padding of 10, the content starts at (-90, 40).
    const glm::vec2 topLeft{padding_.x - pivot.x * padded.x, (1 - pivot.y) * padded.y - padding_.y};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 centre = topLeft + arrangement.centres[i] * glm::vec2(1, -1);
        // Subtracting the centre of the child's own rectangle puts its middle in place, wherever
        // its pivot is.
        children[i]->setPosition(centre - children[i]->rect().center());
    }
    node().setSize({std::max(padded.x, minSize_.x), std::max(padded.y, minSize_.y)});
    // Raised last, so listeners find the children placed and the node resized.
    signalOnReposition.raise();
}

void Grid::configure(Attributes& attributes) {
    Layout::configure(attributes);
    attributes.read("cell", cell_);
    attributes.read("columns", columns_);
}

Layout::Arrangement Grid::arrange(const std::vector<Node*>& children) const {
    const int count = static_cast<int>(children.size());
    // No children would give no columns, and the row count below divides by them.
    if (count == 0) {
        return {};
    }
    // Never more columns than children, so two children in a grid of five columns take the width
    // of two cells.
    const int columns = columns_ > 0 ? std::min(columns_, count) : count;
    const int rows = (count + columns - 1) / columns;
    Arrangement arrangement{cell_ * glm::vec2(columns, rows), {}};
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The cells missing from this row; negative for full rows before the last, hence the limit
        // at 0. With 7 children in 3 columns the last row misses 2 and moves right by one cell, to
        // the middle.
        const int emptyCells = std::max(0, (row + 1) * columns - count);
        const glm::vec2 cell = glm::vec2(i % columns, row) + glm::vec2(emptyCells, 0) / 2.0f;
        arrangement.centres.push_back((cell + 0.5f) * cell_);
    }
    return arrangement;
}

void Stack::configure(Attributes& attributes) {
    Layout::configure(attributes);
    attributes.read("gap", gap_);
    attributes.read("align", align_, {{"start", 0.0f}, {"center", 0.5f}, {"end", 1.0f}});
}

Layout::Arrangement Stack::arrange(const std::vector<Node*>& children) const {
    const int along = direction_ == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    Arrangement arrangement;
    // The widest child must be known before any child can be aligned across the direction, so this
    // takes a pass of its own.
    for (const Node* child : children) {
        arrangement.size[across] = std::max(arrangement.size[across], child->size()[across]);
    }
    for (const Node* child : children) {
        const glm::vec2 size = child->size();
        // The gap goes before every child but the first. In a row, widths of 100 and 60 with a gap
        // of 10 give centres at 50 and 140 and a length of 170.
        if (!arrangement.centres.empty()) {
            arrangement.size[along] += gap_;
        }
        glm::vec2 centre = size / 2.0f;
        centre[along] += arrangement.size[along];
        centre[across] += (arrangement.size[across] - size[across]) * align_;
        arrangement.centres.push_back(centre);
        arrangement.size[along] += size[along];
    }
    return arrangement;
}

} // namespace zovav
