#pragma once

#include "match3/engine/board/Fruit.h"
#include "match3/engine/steps/CoreStep.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zovav {

/// Offers a piece of its own for a point, in place of a normal fruit.
using RandomFruitCreator = std::function<std::optional<Fruit>(Point point)>;

/// Fills the board at the start and makes the fruits that fall in.
class Core_FruitSpawn : public CoreStep {
public:
    static constexpr int NO_TOP_Y = -1;

    /// Works out the level's colours and their chances, and marks the default spawn cells.
    explicit Core_FruitSpawn(VevidOrare3Core& core);

    /// The row of the column's default spawn cell, or `NO_TOP_Y`.
    int getTopCellY(int column) const;
    const std::vector<int>& getFruitColorsInt() const { return colors_; }
    int getColorsCount() const { return static_cast<int>(colors_.size()); }
    /// The chance of each of those colours among falling fruits.
    const std::vector<float>& probabilities() const { return probabilities_; }

    /// Creators are asked in the order in which they were added.
    void addStartFruitCreator(RandomFruitCreator creator);
    void addFallingFruitCreator(RandomFruitCreator creator);
    /// A creator that is asked before those, for the fruits that start their fall at the point.
    void setCustomFruitSpawn(Point point, RandomFruitCreator creator);

    void fillTableOnStart();
    /// The next fruit to enter at the point. In a simulation it is a blank, since the player cannot know it either.
    Fruit createFallDownFruit(Point point);
    /// A fruit in a colour drawn like those of falling fruits.
    Fruit createStandartColorFruit(int type, int lineDirection);

    /// The pieces on the board in the form of a level's "predefinedFruits".
    std::string serializeTable() const;

private:
    /// The least that raised colours must leave for the others.
    static constexpr float MIN_PROBABILITY = 0.05f;

    void initProbabilities(int raisedColors, float coefficient);
    void initDefaultFruitSpawnPoints();
    int getRandomNormalColor();
    int getRandomNormalColorForPoint(Point point);

    std::vector<int> colors_;
    std::vector<float> probabilities_;
    float mixFruitProbability_ = 0.0f;
    std::vector<int> topCellY_;
    std::vector<RandomFruitCreator> startFruitCreators_;
    std::vector<RandomFruitCreator> fallingFruitCreators_;
    std::vector<std::pair<Point, RandomFruitCreator>> fallDownCustomFruitSpawns_;
};

} // namespace zovav
