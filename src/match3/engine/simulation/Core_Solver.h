#pragma once

#include "match3/engine/board/GameMove.h"
#include "match3/engine/board/Table.h"
#include "match3/engine/level/AimList.h"
#include "match3/engine/simulation/SolverMoveStatistics.h"
#include "match3/engine/steps/CoreStep.h"

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace zovav {

/// Answers "what would this move do?" by playing it on a copy of the board and then putting the game back.
class Core_Solver : public CoreStep {
public:
    explicit Core_Solver(VevidOrare3Core& core);

    /// Simulates the move. The game is afterwards as it was, also if the rules throw.
    /// The result is valid until the next simulation.
    const SolverMoveStatistics& getMoveStatistics(const GameMove& move);
    bool isSolverStatisticsMode() const { return isSolverStatisticsMode_; }

    /// Has `field` put back after every simulation. An extension calls it in `init` for each field that moves change.
    template <class T>
    void preserve(T& field) {
        preserved_.push_back(std::make_unique<PreservedField<T>>(field));
    }

    // Reports of the rules, ignored outside a simulation.
    void onFruitCreated(const Fruit& fruit);
    void onLayerChanged(const LayerInfo& info, int diff);
    void onFruitLayerChanged(int fruitType, LayerFruitChangeType type, int quantity);
    /// Replaces what the feature reported before. The name must live as long as the feature.
    void addSolverStats(const SolverStats& stats, std::string_view featureName);
    void solverForceLose();

    /// An empty cell under a move-down piece is rewarded once a game, not once a simulation.
    void addPointToEmptyUnderMoveDowns(Point point);
    bool isEmptyPointUnderMoveDownsScoredUp(Point point) const;
    /// Each is true only the first time that it is asked in a game.
    bool isMoveDownShouldBePrepared() { return std::exchange(prepareMoveDowns_, false); }
    bool isGiantMoveDownShouldBePrepared() { return std::exchange(prepareGiantMoveDowns_, false); }

    /// Preserves the core's own state. Called once the game's steps exist.
    void init();

private:
    struct Preserved {
        virtual ~Preserved() = default;
        virtual void save() = 0;
        virtual void restore() = 0;
    };

    template <class T>
    struct PreservedField final : Preserved {
        explicit PreservedField(T& field) : field(field), saved(field) {}
        void save() override { saved = field; }
        void restore() override { field = saved; }

        T& field;
        T saved;
    };

    void startSimulation();
    void finishSimulation();
    void compareAims();
    void onFoundFigures(std::span<const Figure> figures);

    bool isSolverStatisticsMode_ = false;
    Table spareTable_; ///< The real board during a simulation; otherwise storage for the next copy.
    AimList originalAims_;
    std::vector<std::unique_ptr<Preserved>> preserved_;
    SolverMoveStatistics statistics_;
    std::vector<bool> emptyPointsUnderMoveDowns_;
    bool prepareMoveDowns_ = true;
    bool prepareGiantMoveDowns_ = true;
};

} // namespace zovav
