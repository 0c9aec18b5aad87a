/*
 * Two kinds of layer grow back or spread after a move unless they were hit. Both follow one
 * pattern: a record of hits is cleared before every run, filled by onLayerRemoved, and read by a
 * hook after the move. One kind uses a single flag for the whole board, the other a list of
 * points, so that each cell is judged by itself.
 */
#include "match3/features/layers/LayerRules.h"
#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

namespace {

/// Overgrows one fruit after every move that broke none of it.
class Chocolate_AlgorithmExtension final : public Layers_AlgorithmExtension {
public:
    using Layers_AlgorithmExtension::Layers_AlgorithmExtension;

    // The newest cell has to last from one move to the next, unlike chocolateDetonated_, which is
    // cleared before every run, so it is the one the solver is asked to preserve.
    void init() override { core().solver.preserve(lastChocolateCreated_); }

    void registerHooks(AlgorithmHooks& hooks) override {
        // The base installs the calculator that leads hits to onLayerRemoved. Without it the flag
        // would never be set and the layer would spread after every move.
        Layers_AlgorithmExtension::registerHooks(hooks);
        clearBeforeEveryRun(hooks, chocolateDetonated_);
        afterEveryMove(hooks, [this](int delay, FigureDetonation& info) {
            if (!chocolateDetonated_) {
                placeNewChocolate(delay, info);
            }
        });
    }

private:
    // Only layers taken by a hit count. Removals through removeLayerSinglePoint or removeFigure do
    // not hold back the growth.
    void onLayerRemoved(const Hit&, int) override { chocolateDetonated_ = true; }

    /// It goes on from its newest cell while it can. A fruit that touches it on several sides is that much likelier.
    void placeNewChocolate(int delay, FigureDetonation& info) {
        BoardPoints candidates;
        if (lastChocolateCreated_) {
            addExpandCandidates(*lastChocolateCreated_, candidates);
        }
        // The newest cell may have lost its layer or have no suitable neighbour left; then all
        // cells of the kind are searched. There a fruit touching three of them is listed three
        // times and, beside one that touches a single cell, is drawn in 3 cases out of 4.
        if (candidates.empty()) {
            for (const Point point : findLayerPoints()) {
                addExpandCandidates(point, candidates);
            }
        }
        // With no candidate nothing grows this time, and the newest cell stays as it was.
        if (!candidates.empty()) {
            const Point target = random().pick(candidates);
            lastChocolateCreated_ = target;
            addLayerSinglePoint(delay, info, target);
            combos().removePointFruit(delay, info, target);
        }
    }

    void addExpandCandidates(Point source, BoardPoints& candidates) const {
        const Cell& sourceCell = table().at(source);
        // A source spreads only while this kind is its top layer, which also discards a remembered
        // cell that has been cleared since.
        if (sourceCell.getTopLayer() != kind().layerId() || sourceCell.isCellContentHidden) {
            return;
        }
        for (const Point side : kCellNeighbors) {
            const Point point = source + side;
            // Has to come before the table is read, since a neighbour of an edge cell can lie
            // outside the board.
            if (!table().isOnBoard(point)) {
                continue;
            }
            const Cell& cell = table().at(point);
            if (cell.hasFruit() && !cell.blockMovement && cell.fruit->isNormal()) {
                candidates.push_back(point);
            }
        }
    }

    /// Above, below, right, left: the order in which a seeded game draws among them.
    static constexpr Point kCellNeighbors[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

    bool chocolateDetonated_ = false;
    std::optional<Point> lastChocolateCreated_;
};

/// Hides again after every move that did not hit it.
class HiddenAnimal_AlgorithmExtension final : public Layers_AlgorithmExtension {
public:
    using Layers_AlgorithmExtension::Layers_AlgorithmExtension;

    void registerHooks(AlgorithmHooks& hooks) override {
        Layers_AlgorithmExtension::registerHooks(hooks);
        clearBeforeEveryRun(hooks, animalsDetonated_);
        afterEveryMove(hooks, [this](int delay, FigureDetonation& info) {
            for (const Point point : findLayerPoints()) {
                // An animal hit from 2 layers down to 1 stays at 1 after that move and returns to
                // 2 after the next one that spares it. One hit down to 0 is no longer among the
                // layer points, so it does not come back.
                if (getLayers(table().at(point)) < maxLayers && !animalsDetonated_.contains(point)) {
                    addLayerSinglePoint(delay, info, point);
                }
            }
        });
    }

private:
    static constexpr int maxLayers = 2;

    void onLayerRemoved(const Hit& hit, int) override { animalsDetonated_.push_back(hit.point); }

    // A point may be listed twice if it is hit twice in a run; only its presence matters.
    PointList animalsDetonated_;
};

} // namespace

std::unique_ptr<AlgorithmExtension> createChocolateRules(const StandartLayers& kind) {
    return std::make_unique<Chocolate_AlgorithmExtension>(kind);
}

std::unique_ptr<AlgorithmExtension> createHiddenAnimalRules(const StandartLayers& kind) {
    return std::make_unique<HiddenAnimal_AlgorithmExtension>(kind);
}

} // namespace zovav
