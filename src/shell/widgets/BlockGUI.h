#pragma once

#include "stage/input/Collider.h"

namespace zovav {

/// Switches off everything tappable in a layer, for a tutorial that wants one button used, and on again later.
class BlockGUI {
public:
    explicit BlockGUI(const Node& parent) { blockLayer(parent); }

    /// Switches off the colliders on `parent` and below that are taking input now.
    void blockLayer(const Node& parent);
    /// Switches on every collider on `layer` and below, blocked by this or not.
    void ignoreLayer(const Node& layer) const;
    /// Switches on all that this has blocked.
    void unblockGUI() const;

private:
    std::vector<Handle<Collider>> colliders_;
};

} // namespace zovav
