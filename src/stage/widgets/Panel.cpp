/*
 * Works out a panel's depth afresh on each call, climbing through the enclosing panels until one
 * has a set depth or none is left.
 */
#include "stage/widgets/Panel.h"

#include "stage/templates/Attributes.h"

namespace zovav {

int Panel::depth() const {
    if (depth_) {
        return *depth_;
    }
    const Panel* enclosing = node().parent() ? node().parent()->findAbove<Panel>() : nullptr;
    // With `above` at 2 inside a panel of depth 10, this gives 12.
    return (enclosing ? enclosing->depth() : 0) + above_;
}

void Panel::configure(Attributes& attributes) {
    attributes.read("above", above_);
}

} // namespace zovav
