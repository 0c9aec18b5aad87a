#pragma once

#include "match3/engine/Booster.h"
#include "match3/engine/board/Figure.h"
#include "match3/engine/plan/AimRecords.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zovav {

class Cell;
class FigureDetonation;
class SingleDetonation;
struct Fruit;
struct SuperFruitDetonationInfo;

/// What follows from a fruit that took a direct hit.
struct FruitDetonationResult {
    bool removeBottomLayer = false;
    bool propagateToNeighboors = false;
    int propagateToNeighboorsDelay = 0;
    int additionalDelay = 0; ///< Before the bottom layer is hit.
};

/// A layer took a hit.
struct LayerDetonationResult {
    int layerId = 0;
    bool allowPropagation = false; ///< Ask the later calculators too.
};

/// Answers a hit on a cell, or passes with nothing.
template <class Result>
using HitCalculator =
    std::function<std::optional<Result>(int delay, FigureDetonation& info, Point point, Cell& cell, bool isNeighbour)>;
using FruitDetonationCalculator = HitCalculator<FruitDetonationResult>;
using LayerDetonationCalculator = HitCalculator<LayerDetonationResult>;

using FigureCustomDetonation = std::function<bool(int delay, FigureDetonation& info)>;
using SingleDetonationCallback = std::function<void(const SingleDetonation& detonation)>;
using DetonationFinishedCallback = std::function<bool(const SingleDetonation& detonation)>;
using TimedCallback = std::function<void(int delay)>;
using FoundFiguresCallback = std::function<void(std::span<const Figure> figures)>;
using BoosterCallback = std::function<bool(Point point, Booster booster)>;
using CustomAimProcessor = std::function<std::optional<AimTaskCollected>(
    int diff, int delay, FigureDetonation& info, Point point, int taskType, int taskTag, bool isAnimated)>;

using LayerDetonationSuperfruitPoints =
    std::function<PointList(int delay, FigureDetonation& info, Point point, Cell& cell)>;
using LayerSuperfruitRayAnimationCalculator =
    std::function<void(int delay, Point point, const Fruit& superFruit, int duration,
                       const SuperFruitDetonationInfo& superInfo, FigureDetonation& info)>;
using LayerSuperfruitShakeAnimationCalculator =
    std::function<void(int delay, Point point, const Fruit& superFruit, const SuperFruitDetonationInfo& superInfo,
                       FigureDetonation& info)>;
using LayerSuperfruitDetonationCalculator =
    std::function<void(FigureDetonation& info, Point point, int delay, const Fruit& superFruit)>;

/// The only way in which features take part in a move. Entries stand in registration order, which is their priority.
struct AlgorithmHooks {
    /// A figure detonates. The first that returns true has handled all of it.
    std::vector<FigureCustomDetonation> figureCustomDetonations;
    /// A fruit is hit. The first answer counts.
    std::vector<FruitDetonationCalculator> calculatorFruit;
    /// A conditional fruit is looked at: after a layer of its cell was hit, and in every settling pass, where `info`
    /// is a new record for its point that is planned if there is an answer. The first answer counts.
    std::vector<FruitDetonationCalculator> calculatorConditionalFruit;
    /// A cell with layers above its fruit is hit. The first answer that does not allow propagation counts.
    std::vector<LayerDetonationCalculator> calculatorTopLayers;
    /// A hit reaches the layers under the fruit. Combined like the top layers.
    std::vector<LayerDetonationCalculator> calculatorBottomLayers;

    std::vector<SingleDetonationCallback> callbacksDetonationStart;
    /// The board has settled. All are called; if any returns true it settles once more.
    std::vector<DetonationFinishedCallback> callbacksDetonationFinish;
    /// A plan is about to be handed over; called with the time at which it ends so far.
    std::vector<TimedCallback> hooksBeforeAnimationStart;
    /// The predefined pieces are on the board, and the random ones are not yet.
    std::vector<std::function<void()>> hooksPredefinedFruitsAdded;
    /// The move search found these figures.
    std::vector<FoundFiguresCallback> hooksOnFoundFigures;
    /// A booster is dropped on a cell. The first that returns true has applied it.
    std::vector<BoosterCallback> getBoosterCallback;
    /// No active aim wanted a collected item. The first answer takes it.
    std::vector<CustomAimProcessor> customAimProcessors;

    /// Further points that a super fruit reaches. For each of them the three lists below are called in turn.
    std::vector<LayerDetonationSuperfruitPoints> getAdditionalPointsForSuperfruitDetonation;
    std::vector<LayerSuperfruitRayAnimationCalculator> rayAnimationCalculators;
    std::vector<LayerSuperfruitShakeAnimationCalculator> shakeAnimationCalculators;
    std::vector<LayerSuperfruitDetonationCalculator> calculatorLayerSuperfruit;
};

} // namespace zovav
