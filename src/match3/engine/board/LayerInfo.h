#pragma once

namespace zovav {

/// The rules of one kind of layer.
struct LayerInfo {
    bool blockMovement = false;
    bool blockDetonation = false;
    bool allowFruitBelow = true;
    bool allowNeighboorDetonation = false;
    bool isTopLayer = false;
    bool isBottomLayer = false;
    bool isMultiLayer = false;
    bool hasMutableLayers = false; ///< Its sprites depend on its neighbours.
    bool isCellContentHidden = false;
    int layerId = 0; ///< Assigned by `Cell::registerLayer`.
};

} // namespace zovav
