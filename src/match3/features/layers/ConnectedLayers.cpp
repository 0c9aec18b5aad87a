#include "match3/features/layers/LayerRules.h"
#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

namespace {

/// A barrier that falls as a whole when any one of its cells is broken through.
class DetonatedBarrier_AlgorithmExtension final : public Layers_AlgorithmExtension {
public:
    using Layers_AlgorithmExtension::Layers_AlgorithmExtension;

private:
    void onLayerRemoved(const Hit& hit, int remainingLayers) override {
        if (remainingLayers == 0) {
            removeFigure(hit.delay, hit.info, hit.point, false);
        }
    }
};

/// Each cell of a tree counts when it is down to its bare branch, and the tree goes when all of them are.
class CatTree_AlgorithmExtension final : public Layers_AlgorithmExtension {
public:
    using Layers_AlgorithmExtension::Layers_AlgorithmExtension;

    void init() override {
        for (const Point point : findLayerPoints()) {
            if (std::ranges::none_of(trees_, [point](const BoardPoints& tree) { return tree.contains(point); })) {
                trees_.push_back(getFigureByPoint(point));
            }
        }
    }

private:
    static constexpr int layerToDetonateFigure = 1;

    bool canLayerDetonate(const Hit& hit) const override {
        return getLayers(hit.cell) > layerToDetonateFigure || canAllFigureDetonate(hit.point);
    }

    bool shouldDecreaseAim(int remainingLayers) const override { return remainingLayers == layerToDetonateFigure; }

    void onLayerRemoved(const Hit& hit, int remainingLayers) override {
        if (remainingLayers == layerToDetonateFigure && canAllFigureDetonate(hit.point)) {
            for (const Point member : treeAt(hit.point)) {
                removeLayerSinglePoint(hit.delay, hit.info, member, 1);
            }
        }
    }

    bool canAllFigureDetonate(Point point) const {
        return std::ranges::all_of(
            treeAt(point), [this](Point member) { return getLayers(table().at(member)) <= layerToDetonateFigure; });
    }

    /// Nothing adds this kind during play, so every cell that holds it belongs to a tree.
    const BoardPoints& treeAt(Point point) const {
        return *std::ranges::find_if(trees_, [point](const BoardPoints& tree) { return tree.contains(point); });
    }

    std::vector<BoardPoints> trees_;
};

} // namespace

std::unique_ptr<AlgorithmExtension> createDetonatedBarrierRules(const StandartLayers& kind) {
    return std::make_unique<DetonatedBarrier_AlgorithmExtension>(kind);
}

std::unique_ptr<AlgorithmExtension> createCatTreeRules(const StandartLayers& kind) {
    return std::make_unique<CatTree_AlgorithmExtension>(kind);
}

} // namespace zovav
