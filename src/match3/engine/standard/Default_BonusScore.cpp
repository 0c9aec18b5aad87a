/*
 * Plays the bonus after a win in two rounds: the special fruits on the board go off, then normal
 * fruits are turned into new special ones, which go off too. The board falls after each round, so
 * the new fruits are placed on a settled board. The table changes at once, while the start times
 * in the records spread the show out.
 */
#include "match3/engine/standard/Default_BonusScore.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/plan/DetonationRecords.h"

#include <algorithm>
#include <array>

namespace zovav {

namespace {

constexpr int kFirstDetonationDelay = 200;

constexpr std::array<NewFruitTypeInfo, 3> kReplacements{{
    {.type = StandartFruitType::Line, .lineDirection = StandartFruitLineDirection::Horizontal},
    {.type = StandartFruitType::Line, .lineDirection = StandartFruitLineDirection::Vertical},
    {.type = StandartFruitType::Bomb},
}};

} // namespace

void Default_BonusScore::addBonusScore() {
    core_.calculateDetonation.allowScore = true;
    core_.gameStatus.addScore(BonusScore_NormalLevel);
    core_.calculateDetonation.addCalculatedScore(BonusScore_NormalLevel);

    detonateSpecialFruitsOnBoard(kFirstDetonationDelay);
    core_.fallDown.fallDown();
    placeSpecialFruits();
    detonateSpecialFruitsOnBoard(0);
    core_.fallDown.fallDown();
}

void Default_BonusScore::detonateSpecialFruitsOnBoard(int delay) {
    BoardPoints specialFruits;
    // Points are gathered from the highest y down and from left to right, and expandDetonation
    // gets them in that order.
    for (int y = table_.height() - 1; y >= 0; --y) {
        for (int x = 0; x < table_.width(); ++x) {
            const Cell& cell = table_.at({x, y});
            if (cell.hasFruit() && cell.canClickCell() && cell.fruit->isSpecial()) {
                specialFruits.push_back({x, y});
            }
        }
    }
    // The record needs a point to start from, but the hits come from the list, so {0, 0} has no
    // meaning here.
    FigureDetonation info = FigureDetonation::createFromPoint(algorithm_, {0, 0});
    core_.calculateDetonation.expandDetonation(specialFruits, delay, info);
    core_.calculateDetonation.sendToAnimation(info);
}

void Default_BonusScore::placeSpecialFruits() {
    BoardPoints points = table_.findPoints([](const Cell& cell) { return cell.hasFruit() && cell.fruit->isNormal(); });
    algorithm_.random.shuffle(points);
    // With 12 moves left and 9 normal fruits, only 9 are placed; with no moves, none.
    const int count = std::min(static_cast<int>(points.size()), core_.gameStatus.moves());

    // The first replacement starts when the tasks planned so far have ended.
    int start = algorithm_.taskPlanner.getLastTaskEndTime();
    for (int i = 0; i < count; ++i) {
        const Point point = points[i];
        Cell& cell = table_.at(point);
        // The old fruit is kept, as the new one takes over its colour and the animation needs its
        // id.
        const Fruit replaced = cell.takeFruit();
        const NewFruitTypeInfo replacement = algorithm_.random.pick(kReplacements);
        cell.fruit = algorithm_.createFruit(replaced.color, replacement.type, replacement.lineDirection);

        FigureDetonation info = FigureDetonation::createFromPoint(algorithm_, point);
        // The shine comes a tenth of the start time earlier: for a start of 2000 it begins at
        // 1800.
        info.plan(CoreStates::ShowShine, point, ReplacementTime, start * 9 / 10);
        info.plan(DefaultFruitStates::PlaceBonusFruit, point, ReplacementTime, start, replaced.id,
                  Default_DetonateInfo{.replacementFruit = cell.fruit});
        info.addFigureScore(BonusFruitScore);
        core_.calculateDetonation.sendToAnimation(info);
        // Each change lasts 350 but the next starts after 150, so they overlap.
        start += AddBonusFruitInterval;
    }
}

} // namespace zovav
