/*
 * Four rule sets for layered fruits, each a small change to the plain rules and created by its own
 * factory at the end. Two of them act after every move on the cells that findFruitPoints returns
 * and change layers through the single point helpers; the other two change which hits count or
 * what a removed fruit leaves behind. An override of registerHooks calls the base first, which
 * keeps the plain hooks in place. The list and the counter that belong to one run are emptied
 * through clearBeforeEveryRun.
 */
#include "match3/features/fruits/LayerFruitRules.h"

#include "match3/features/fruits/CustomLayerFruit_AlgorithmExtension.h"

namespace zovav {

namespace {

/// Grows a layer back after every move that did not hit it.
class BlackShell_AlgorithmExtension final : public CustomLayerFruit_AlgorithmExtension {
public:
    using CustomLayerFruit_AlgorithmExtension::CustomLayerFruit_AlgorithmExtension;

    void registerHooks(AlgorithmHooks& hooks) override {
        CustomLayerFruit_AlgorithmExtension::registerHooks(hooks);
        clearBeforeEveryRun(hooks, detonatedShellIds_);
        afterEveryMove(hooks, [this](int delay, FigureDetonation& info) {
            for (const Point point : findFruitPoints()) {
                const Cell& cell = table().at(point);
                // findFruitPoints returns only cells that hold the kind, so the fruit can be read
                // without a null check. A shell that lost a layer in this run is in the list and
                // does not grow.
                if (!cell.blockDetonation && !detonatedShellIds_.contains(cell.fruit->id)) {
                    addLayerSinglePoint(delay, info, point);
                }
            }
        });
    }

private:
    // Called only while layers remain, so the cell still holds a shell whose id can be read; the
    // hook after the move looks for that id.
    void onLayerRemoved(Point point) override { detonatedShellIds_.push_back(table().at(point).fruit->id); }

    SmallVector<int, 16> detonatedShellIds_;
};

/// Opens and closes in turn with every move, and can be hit only while it is open.
class Diamond_AlgorithmExtension final : public CustomLayerFruit_AlgorithmExtension {
public:
    using CustomLayerFruit_AlgorithmExtension::CustomLayerFruit_AlgorithmExtension;

    void registerHooks(AlgorithmHooks& hooks) override {
        CustomLayerFruit_AlgorithmExtension::registerHooks(hooks);
        afterEveryMove(hooks, [this](int delay, FigureDetonation& info) {
            for (const Point point : findFruitPoints()) {
                // With a maxLayer of 2, a fruit at 2 drops to 1 and opens, and one at 1 rises to 2
                // and closes.
                if (isClosed(table().at(point))) {
                    removeLayerSinglePoint(delay, info, point);
                } else {
                    addLayerSinglePoint(delay, info, point);
                }
            }
        });
    }

private:
    bool canLayerFruitDetonate(const Hit& hit) override { return !isClosed(hit.cell); }
    bool isClosed(const Cell& cell) const { return getFruitLayers(cell) == maxLayer(); }
};

/// Its outer layer gives way only to a direct hit.
class BreakingCollect_AlgorithmExtension final : public CustomLayerFruit_AlgorithmExtension {
public:
    using CustomLayerFruit_AlgorithmExtension::CustomLayerFruit_AlgorithmExtension;

    void registerHooks(AlgorithmHooks& hooks) override {
        CustomLayerFruit_AlgorithmExtension::registerHooks(hooks);
        clearBeforeEveryRun(hooks, explosionLayerCount_);
        hooks.hooksBeforeAnimationStart.push_back([this](int) {
            if (explosionLayerCount_ > 0) {
                core().solver.addSolverStats(BreakingCollectStats{explosionLayerCount_}, kind().featureName);
            }
        });
    }

private:
    static constexpr int EXPLOSION_ONLY_LAYER = 2;

    bool canLayerFruitDetonate(const Hit& hit) override {
        if (getFruitLayers(hit.cell) != EXPLOSION_ONLY_LAYER) {
            return true;
        }
        // The question also counts: a direct hit on a fruit with two layers adds one, so asking
        // twice about one hit would count it twice.
        explosionLayerCount_ += hit.isNeighbour ? 0 : 1;
        return !hit.isNeighbour;
    }

    int explosionLayerCount_ = 0;
};

/// A box that leaves a random special fruit in its cell.
class FindSuper_AlgorithmExtension final : public CustomLayerFruit_AlgorithmExtension {
public:
    using CustomLayerFruit_AlgorithmExtension::CustomLayerFruit_AlgorithmExtension;

private:
    static constexpr int kContents[] = {StandartFruitType::Line, StandartFruitType::Super, StandartFruitType::Bomb};

    // Replaces the plain removal, so the base version does not run and the cell gets a new fruit
    // of one of the three types above.
    void removeFruit(int delay, FigureDetonation& info, Point point) override {
        const Fruit fruit = combos().getRandomFruit(random().pick(kContents));
        core().solver.onFruitCreated(fruit);
        combos().addCustomFruit(fruit, delay, info, point, table().at(point));
    }
};

} // namespace

std::unique_ptr<AlgorithmExtension> createBlackShellRules(const StandartLayerFruit& kind) {
    return std::make_unique<BlackShell_AlgorithmExtension>(kind);
}

std::unique_ptr<AlgorithmExtension> createDiamondRules(const StandartLayerFruit& kind) {
    return std::make_unique<Diamond_AlgorithmExtension>(kind);
}

std::unique_ptr<AlgorithmExtension> createBreakingCollectRules(const StandartLayerFruit& kind) {
    return std::make_unique<BreakingCollect_AlgorithmExtension>(kind);
}

std::unique_ptr<AlgorithmExtension> createFindSuperRules(const StandartLayerFruit& kind) {
    return std::make_unique<FindSuper_AlgorithmExtension>(kind);
}

} // namespace zovav
