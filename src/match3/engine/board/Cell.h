#pragma once

#include "match3/engine/board/Fruit.h"
#include "match3/engine/board/LayerInfo.h"
#include "match3/engine/board/SmallVector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace zovav {

struct MultiLayer;

/// One cell of the board: its piece, its layers and what they forbid. Plain data, so boards copy fast.
class Cell {
public:
    /// How many kinds may lie on one cell at once; one more is refused with a warning.
    static constexpr int kMaxLayerKinds = 8;
    static constexpr int kMaxMultiLayerKinds = 3;

    struct CountedLayer {
        std::int16_t layerId;
        std::int16_t count;
    };
    using LayerIds = SmallVector<int, kMaxLayerKinds>;

    bool showable = false;          ///< Part of the playable board.
    bool emptyStart = false;        ///< Left empty by the first fill.
    bool fruitSpawn = false;        ///< New fruits enter through this cell.
    bool smoothlyAppearing = false; ///< They fade in rather than slide in.

    // Derived from the layers by `updateCellConstrains`.
    bool blockMovement = false;
    bool blockDetonation = false;
    bool allowFruitBelow = true;
    bool hasTopLayers = false;
    bool hasBottomLayers = false;
    bool isCellContentHidden = false;

    std::optional<Fruit> fruit;

    /// Takes the fruit off the cell, which must hold one.
    Fruit takeFruit() {
        const Fruit taken = *fruit;
        fruit.reset();
        return taken;
    }

    /// The counted layers, in the order in which they were first added.
    std::span<const CountedLayer> activeLayers() const { return {layers_.data(), layerKinds_}; }

    /// How many layers of the kind lie here.
    int getLayer(int layerId) const {
        for (const CountedLayer& layer : activeLayers()) {
            if (layer.layerId == layerId) {
                return layer.count;
            }
        }
        return 0;
    }

    /// Changes the count of a kind and returns the new count.
    int updateLayer(int layerId, int diff);
    int addLayerQuantity(int layerId, int quantity) { return updateLayer(layerId, quantity); }
    int removeLayerQuantity(int layerId, int quantity) { return updateLayer(layerId, -quantity); }
    int removeLayer(int layerId) { return updateLayer(layerId, -1); }

    int getTopLayer() const;      ///< The first counted kind that lies above the fruit, or -1.
    int getTopMultiLayer() const; ///< The first multi-cell kind, or -1.
    LayerIds getAllLayers() const;
    LayerIds getAllMultiLayers() const;
    bool hasMutableLayers() const;

    /// The multi-cell piece of the kind that covers this cell, or null.
    MultiLayer* getMultiLayer(int layerId) const {
        for (int i = 0; i < multiLayerKinds_; ++i) {
            if (multiLayerIds_[i] == layerId) {
                return multiLayers_[i];
            }
        }
        return nullptr;
    }

    /// Covers the cell with a piece made by `Table::addMultiLayer`. Does not recompute the constraints.
    void setMultiLayer(int layerId, MultiLayer& layer);
    /// Uncovers this cell; the piece itself stays valid as long as its table.
    void destroyMultiLayer(int layerId);

    void updateCellConstrains();

    /// A fruit that can be matched and hit.
    bool hasFruit() const { return showable && fruit && !blockDetonation; }
    bool canClickCell() const { return fruit && !blockMovement; }
    bool canDetonateCell() const { return showable && !isCellContentHidden; }
    bool canCellEverDetonate() const { return showable && (!blockDetonation || allowFruitBelow); }
    bool canFallDown() const { return fruitSpawn || (fruit && !blockMovement); }
    bool canFallInto() const { return !fruit && !blockMovement; }
    bool canPlacePredefinedFruit() const { return showable && allowFruitBelow && !emptyStart; }
    bool canPlaceStartFruit() const { return canPlacePredefinedFruit() && !fruit; }
    bool isMultiCellCenter() const { return fruit && fruit->multiFruitParts && !fruit->multiFruitCenter; }
    bool isMultiCellPart() const { return fruit && fruit->multiFruitCenter && !fruit->multiFruitParts; }
    bool isMultiCell() const { return isMultiCellCenter() || isMultiCellPart(); }
    int getCellColor() const { return hasFruit() ? fruit->getColor() : -1; }
    int getCellType() const { return hasFruit() ? fruit->type : -1; }

    /// Gives the kind its id, also written into `info`. Only while features register.
    static int registerLayer(LayerInfo& info);
    /// The rules of a registered kind, or null.
    static const LayerInfo* getLayerInfo(int layerId);
    /// Registered ids run from 1 to this number.
    static int getLayerKindCount();

private:
    friend class Table;

    void applyLayerConstraint(const LayerInfo& info);

    std::uint8_t layerKinds_ = 0;
    std::uint8_t multiLayerKinds_ = 0;
    std::array<std::int16_t, kMaxMultiLayerKinds> multiLayerIds_{};
    std::array<CountedLayer, kMaxLayerKinds> layers_{};
    std::array<MultiLayer*, kMaxMultiLayerKinds> multiLayers_{};
};

} // namespace zovav
