/*
 * Sets off bombs: the fruit is taken from its cell, the blast is planned for the show, and the
 * surrounding points are hit ring by ring. expandForBomb only works out which point is hit when,
 * and expandDetonation then carries out the hits. When the record is a tapped combination without
 * a super fruit, the figure's own fruits follow separate times.
 */
#include "match3/engine/standard/Default_Bomb.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/standard/ComboUtils.h"

namespace zovav {

namespace {

constexpr int kLargeBombRingDelay = 1000;
constexpr int kTimePerRing = 100;
constexpr int kBaseDuration = 900;
// When a line fruit among the further fruits of a tapped combination goes off.
constexpr int kCombinedLineDelay = 1000;

} // namespace

FruitDetonationResult Default_Bomb::bombFruit(int delay, FigureDetonation& info, Point point, Cell& cell) {
    // The cell is emptied before the blast spreads, so that a neighbouring bomb hit by it cannot
    // set this one off again.
    const Fruit fruit = cell.takeFruit();
    info.waitUntilMovedownDoneBeforeDetonation = true;
    info.addFigureScore(DetonateBombScore);
    detonateBombAnimation(delay, info, point, 1, fruit.id);
    return ComboUtils::createFruitNormalResult(delay);
}

void Default_Bomb::detonateBombAnimation(int delay, FigureDetonation& info, Point point, int bombRadius,
                                         int textureId) {
    const bool isFast = info.fastDetonationIds.contains(textureId);
    if (info.isRecording()) {
        // An ordinary bomb of radius 1 takes 900 + 100 = 1000, one of radius 2 takes 1100.
        const int duration = isFast ? ComboUtils::fastDetonationTime : kBaseDuration + bombRadius * kTimePerRing;
        StateChange change = StateChange::create(DefaultFruitStates::DetonateBomb, point, duration, delay, textureId,
                                                 Default_DetonateInfo{.bombRadius = bombRadius});
        change.isAccelerationMode = isFast;
        info.addAnimationAction(point, std::move(change));
    }
    // A fast bomb hits nothing around it. Two super fruits together mark the special fruits left
    // on the board this way, since every cell is being hit anyway.
    if (!isFast) {
        core_.calculateDetonation.expandDetonation(expandForBomb(info, point, delay, bombRadius), info);
    }
}

Expansion Default_Bomb::expandForBomb(const FigureDetonation& info, Point center, int delay, int radius) const {
    Expansion expansion;
    const auto reach = [&](Point point, int ringTime) {
        const Cell* cell = table_.getCell(point);
        // The first time given to a point stays, so the order of the calls below matters.
        if (cell == nullptr || expansion.points.contains(point)) {
            return;
        }
        const int type = cell->fruit ? cell->fruit->type : FruitType::None;
        if (!info.isSpecialFigureBombLineMode || !info.figure.contains(point)) {
            expansion.add(point,
                          type == StandartFruitType::Bomb ? ringTime - DETONATE_NEIGHBOUR_BOMB_DELTA_TIME : ringTime);
        } else if (type == StandartFruitType::Line) {
            expansion.add(point, delay + kCombinedLineDelay);
        } else {
            expansion.add(point, type == StandartFruitType::Bomb ? delay + DELAY_FOR_NEIGHBOUR__BOMB : delay);
        }
    };

    int ringTime = delay + (radius == 1 ? DELAY_FOR_ONE_CIRCLE_BOMB : kLargeBombRingDelay);
    if (radius != 1) {
        // A larger blast takes in the whole figure, even points outside the square. They go first
        // so that the rings cannot add them again.
        for (Point point : info.figure.points()) {
            reach(point, ringTime);
        }
    }
    for (int ring = 1; ring <= radius; ++ring) {
        // Clockwise from the lower left corner.
        constexpr Point kSides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        Point point = center - Point{ring, ring};
        for (Point step : kSides) {
            // Each side covers 2 * ring points and stops before the next corner, so ring 1 has 8
            // points and ring 2 has 16.
            for (int i = 0; i < 2 * ring; ++i) {
                reach(point, ringTime);
                point = point + step;
            }
        }
        // At radius 2 the rings are hit at delay + 1000 and delay + 1100.
        ringTime += kTimePerRing;
    }
    return expansion;
}

} // namespace zovav
