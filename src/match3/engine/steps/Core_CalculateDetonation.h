#pragma once

#include "match3/engine/AlgorithmHooks.h"
#include "match3/engine/level/MaskedInt.h"
#include "match3/engine/steps/CoreStep.h"

#include <span>

namespace zovav {

/// The cells that a blast reaches, each at a time of its own.
struct Expansion {
    SmallVector<Point, 32> points;
    SmallVector<int, 32> delays;

    void add(Point point, int delay) {
        points.push_back(point);
        delays.push_back(delay);
    }
};

/// Decides what a detonation reaches by asking the calculators, and plans it as one batch.
/// Delays are milliseconds from the start of that batch.
class Core_CalculateDetonation : public CoreStep {
public:
    /// Detonations score only during the end-of-level bonus, which sets this.
    bool allowScore = false;

    using CoreStep::CoreStep;

    /// The level's final score, known before the presentation has counted up to it.
    int calculatedScore() const { return calculatedScore_.get(); }
    void addCalculatedScore(int scoreDiff);

    void detonateFigureAndAnimate(const Figure& figure, int delay, int pauseBeforeStart, Point clickPoint);
    /// A direct hit on one point, unless it has had one or a blast other than `lockId` owns it.
    void processFigurePoint(FigureDetonation& info, Point point, int delay, int lockId = 0);
    void processFigurePoints(std::span<const Point> points, std::span<const Point> excludedPoints, int delay,
                             FigureDetonation& info);
    /// Locks the points for one blast, then hits them.
    void expandDetonation(const Expansion& expansion, FigureDetonation& info);
    void expandDetonation(std::span<const Point> points, int delay, FigureDetonation& info);
    /// Asks the conditional calculators about a cell and plans their answer. False if none had one.
    bool detonateConditionalPoint(Point point, Cell& cell, int pauseBeforeStart);

    /// Hits the record's neighbours, scores it, and plans it to start once its cells are free.
    void sendToAnimation(FigureDetonation& info, int pauseBeforeStart = 0);

private:
    static constexpr int ScoreDuration = 1700;
    static constexpr int ScoreDelay = 40;

    std::optional<FruitDetonationResult> hitFruit(std::span<const FruitDetonationCalculator> calculators, int delay,
                                                  FigureDetonation& info, Point point, Cell& cell, bool isNeighbour);
    void hitLayer(std::span<const LayerDetonationCalculator> calculators, int delay, FigureDetonation& info,
                  Point point, Cell& cell, bool isNeighbour);
    void processNeighboors(FigureDetonation& info);
    void processNeighboorPoint(FigureDetonation& info, Point point, int delay);
    void assignScoreTasks(FigureDetonation& info);

    MaskedInt calculatedScore_;
};

} // namespace zovav
