#pragma once

#include "match3/engine/board/Fruit.h"

#include <optional>
#include <vector>

// What the core and the standard rules tell the presentation, mostly as arguments of state changes.

namespace zovav {

/// A fruit goes, and perhaps another takes its cell.
struct Default_DetonateInfo {
    int normalSoundId = 0;
    std::optional<Fruit> replacementFruit{};
    int bombRadius = 1;
};

/// A line runs through a row, a column or both.
struct LineDetonationInfo : Default_DetonateInfo {
    bool shouldPlayLineBombBlink = false;
    bool shouldPlayLineBombCenter = false;
    int lineDirection = FruitLineDirection::None;
    int linePropagationTime = 80; ///< Milliseconds per cell.
    int originalDelay = 0;
};

/// A super fruit reaches a cell.
struct SuperFruitDetonationInfo : Default_DetonateInfo {
    std::optional<Point> superFruitPoint{};
};

/// A normal fruit gained or lost the marker of a large group.
struct Default_ChangeLineDirectionInfo {
    Fruit fruit;
};

/// Points scored at a cell.
struct ScorePoint {
    Point point;
    int score = 0;
};

/// A special fruit flies in from outside the board.
struct PlacementInfo {
    Fruit flyFruit;
};

/// One fruit moved by a shuffle.
struct ShuffleReplacement {
    Point oldPoint;
    Fruit fruit;
    Point newPoint;
};

/// What to shake when a tap finds nothing to detonate.
struct ShowBlockedCellInfo {
    enum class AnimationType { Fruit = 0, Layer = 1, FruitAndLayer = 2, None = 3 };

    AnimationType animationType = AnimationType::None;
    std::vector<Point> points;
    int fruitId = 0;
    std::vector<int> layerIds;
};

/// A group of special fruits to highlight between moves.
struct HighlightFigureInfo {
    std::vector<int> fruitIds;
    bool isMultiplePoint = false;
};

} // namespace zovav
