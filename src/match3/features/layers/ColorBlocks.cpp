#include "match3/features/layers/LayerRules.h"
#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

namespace {

/// A block that only groups of its own colour break from the side.
class ColorBeton_AlgorithmExtension final : public Layers_AlgorithmExtension {
public:
    using Layers_AlgorithmExtension::Layers_AlgorithmExtension;

private:
    bool canLayerDetonate(const Hit& hit) const override {
        return !hit.isNeighbour || hit.info.isMainFigureColor(config().color);
    }
};

/// A block that takes a colour from its first hit, and then goes like a colour block of one layer.
/// Its count is not a count but that colour.
class UnknownColorLayer_AlgorithmExtension final : public Layers_AlgorithmExtension {
public:
    using Layers_AlgorithmExtension::Layers_AlgorithmExtension;

private:
    static constexpr int kNoColorYet = 8;

    bool canLayerDetonate(const Hit& hit) const override {
        const int color = getLayers(hit.cell);
        return color == kNoColorYet || (isPieceColor(color) && (!hit.isNeighbour || hit.info.isMainFigureColor(color)));
    }

    void onLayerRemoved(const Hit& hit, int remainingLayers) override {
        int layersToKeep = 0;
        if (remainingLayers == kNoColorYet - 1) {
            const int color = revealColor(hit.info);
            layersToKeep = isPieceColor(color) ? color : 0;
        }
        if (remainingLayers > layersToKeep) {
            removeLayerSinglePoint(hit.delay, hit.info, hit.point, remainingLayers - layersToKeep, false);
        }
    }
};

} // namespace

std::unique_ptr<AlgorithmExtension> createColorBetonRules(const StandartLayers& kind) {
    return std::make_unique<ColorBeton_AlgorithmExtension>(kind);
}

std::unique_ptr<AlgorithmExtension> createUnknownColorLayerRules(const StandartLayers& kind) {
    return std::make_unique<UnknownColorLayer_AlgorithmExtension>(kind);
}

} // namespace zovav
