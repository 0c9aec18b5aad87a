/*
 * Keeps a cell's layers in small fixed arrays and derives from them what the cell forbids. The
 * rules of each kind stand once in a list shared by all cells, which hold just ids, counts and
 * pointers. `updateLayer` and `destroyMultiLayer` refresh the derived flags themselves, but after
 * `setMultiLayer` the caller has to run `updateCellConstrains`.
 */
#include "match3/engine/board/Cell.h"

#include "match3/engine/board/MultiLayer.h"
#include "platform/Log.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace zovav {

namespace {

/// The registered kinds, by id less one.
std::deque<LayerInfo>& layerRules() {
    // A deque does not move its elements when it grows at the end, so pointers from `getLayerInfo`
    // stay valid while more kinds register.
    static std::deque<LayerInfo> rules;
    return rules;
}

const LayerInfo& rulesOf(int layerId) {
    // `at` throws for an id that was never registered, 0 included.
    return layerRules().at(layerId - 1);
}

} // namespace

int Cell::registerLayer(LayerInfo& info) {
    // The id is set before the copy is stored, so the stored rules carry it too.
    info.layerId = getLayerKindCount() + 1;
    layerRules().push_back(info);
    return info.layerId;
}

const LayerInfo* Cell::getLayerInfo(int layerId) {
    return layerId >= 1 && layerId <= getLayerKindCount() ? &rulesOf(layerId) : nullptr;
}

int Cell::getLayerKindCount() {
    return static_cast<int>(layerRules().size());
}

int Cell::updateLayer(int layerId, int diff) {
    const auto end = layers_.begin() + layerKinds_;
    const auto layer = std::find_if(layers_.begin(), end, [&](CountedLayer each) { return each.layerId == layerId; });
    const bool isPresent = layer != end;
    // Summed in 64 bits so that no `diff` can overflow. Removing 3 from a count of 1 gives -2,
    // which is warned about and then clamped to 0, so the kind leaves the cell.
    const std::int64_t wanted = std::int64_t{diff} + (isPresent ? layer->count : 0);
    if (wanted < 0) {
        Log::warning("Subtracting layer which does not exists: {}", layerId);
    }
    const auto count =
        static_cast<std::int16_t>(std::clamp<std::int64_t>(wanted, 0, std::numeric_limits<std::int16_t>::max()));

    if (count > 0 && isPresent) {
        layer->count = count;
    } else if (count > 0 && layerKinds_ == kMaxLayerKinds) {
        // Only a new kind is refused when the array is full; kinds already present can still
        // change their count.
        Log::warning("Too many kinds of layer on one cell: {}", layerId);
        return 0;
    } else if (count > 0) {
        layers_[layerKinds_++] = {static_cast<std::int16_t>(layerId), count};
    } else if (isPresent) {
        // Closes the gap by shifting instead of swapping, because `getTopLayer` depends on the
        // order in which kinds were added.
        std::copy(layer + 1, end, layer);
        --layerKinds_;
    }
    updateCellConstrains();
    return count;
}

int Cell::getTopLayer() const {
    for (const CountedLayer& layer : activeLayers()) {
        if (rulesOf(layer.layerId).isTopLayer) {
            return layer.layerId;
        }
    }
    return -1;
}

int Cell::getTopMultiLayer() const {
    return multiLayerKinds_ > 0 ? multiLayerIds_[0] : -1;
}

Cell::LayerIds Cell::getAllLayers() const {
    LayerIds ids;
    for (const CountedLayer& layer : activeLayers()) {
        ids.push_back(layer.layerId);
    }
    return ids;
}

Cell::LayerIds Cell::getAllMultiLayers() const {
    LayerIds ids;
    for (int i = 0; i < multiLayerKinds_; ++i) {
        ids.push_back(multiLayerIds_[i]);
    }
    return ids;
}

bool Cell::hasMutableLayers() const {
    return std::ranges::any_of(activeLayers(),
                               [](CountedLayer layer) { return rulesOf(layer.layerId).hasMutableLayers; });
}

void Cell::setMultiLayer(int layerId, MultiLayer& layer) {
    const auto end = multiLayerIds_.begin() + multiLayerKinds_;
    // A kind that is not found yields `multiLayerKinds_`, the next free slot. With two kinds
    // present that is 2 and the piece is appended; with three it is 3 and refused. A kind already
    // here has its piece replaced.
    const auto slot = std::find(multiLayerIds_.begin(), end, layerId) - multiLayerIds_.begin();
    if (slot == kMaxMultiLayerKinds) {
        Log::warning("Too many kinds of layer on one cell: {}", layerId);
        return;
    }
    if (slot == multiLayerKinds_) {
        multiLayerIds_[multiLayerKinds_++] = static_cast<std::int16_t>(layerId);
    }
    multiLayers_[slot] = &layer;
}

void Cell::destroyMultiLayer(int layerId) {
    // Packs the kept entries to the front in their old order; whatever remains behind
    // `multiLayerKinds_` is no longer read.
    std::uint8_t kept = 0;
    for (int i = 0; i < multiLayerKinds_; ++i) {
        if (multiLayerIds_[i] != layerId) {
            multiLayerIds_[kept] = multiLayerIds_[i];
            multiLayers_[kept] = multiLayers_[i];
            ++kept;
        }
    }
    if (kept != multiLayerKinds_) {
        multiLayerKinds_ = kept;
        updateCellConstrains();
    }
}

// Starts from the flags of a bare cell and merges in each layer, so the result does not depend on
// earlier flags. It must also run after `showable` changes. A cell outside the board blocks
// everything, whatever layers it has.
void Cell::updateCellConstrains() {
    hasTopLayers = false;
    hasBottomLayers = false;
    isCellContentHidden = false;
    blockMovement = !showable;
    blockDetonation = !showable;
    allowFruitBelow = showable;
    if (!showable) {
        return;
    }
    for (const CountedLayer& layer : activeLayers()) {
        applyLayerConstraint(rulesOf(layer.layerId));
    }
    for (int i = 0; i < multiLayerKinds_; ++i) {
        applyLayerConstraint(rulesOf(multiLayerIds_[i]));
    }
}

void Cell::applyLayerConstraint(const LayerInfo& info) {
    // One layer is enough to block or hide, while fruit below needs the consent of every layer.
    blockMovement |= info.blockMovement;
    blockDetonation |= info.blockDetonation;
    allowFruitBelow &= info.allowFruitBelow;
    hasTopLayers |= info.isTopLayer;
    hasBottomLayers |= info.isBottomLayer;
    isCellContentHidden |= info.isCellContentHidden;
}

} // namespace zovav
