/*
 * Bursts single fruits, merges a large group into one special fruit and picks normal fruits by
 * colour. The steps change the table at once and put what is to be shown into the FigureDetonation
 * record, so a fruit's id and colour have to be read before its cell is emptied. Hits on cells go
 * through core_.calculateDetonation, which gets the same record.
 */
#include "match3/engine/standard/ComboUtils.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"

namespace zovav {

namespace {

constexpr int kFlyTogetherDuration = 500;

bool holdsNormalFruit(const Cell& cell) {
    return cell.hasFruit() && cell.fruit->isNormal();
}

} // namespace

void ComboUtils::removePointAsNormalFruit(int delay, FigureDetonation& info, Point point, const Fruit& fruit,
                                          const Default_DetonateInfo& detonateInfo) {
    info.plan(DefaultFruitStates::DetonateNormal, point, DetonationTime, delay, fruit.id, detonateInfo);
}

void ComboUtils::simpleEraseCell(int delay, FigureDetonation& info, Point point) {
    // The fruit leaves the cell before the cell is hit, so a bomb or line fruit erased here does
    // not set off its own effect. The copy keeps the id and colour for the lines below.
    const Fruit fruit = table_.at(point).takeFruit();
    // Line fruits and bombs from getRandomFruit have the colour Special, which counts towards no
    // fruit aim.
    if (fruit.color != StandartFruitColor::Special) {
        core_.aims.onAimIsCollected(delay, info, point, TaskType::AimFruits, fruit.color);
    }
    removePointAsNormalFruit(delay, info, point, fruit);
    info.waitUntilMovedownDoneBeforeDetonation = true;
    core_.calculateDetonation.processFigurePoint(info, point, delay);
}

void ComboUtils::detonateFlyAnimation(int delay, FigureDetonation& info, int fruitType) {
    const Point target = info.lowestFigurePoint();
    for (Point point : info.figure.points()) {
        if (point == target) {
            // A super fruit keeps the colour of its group, because a later combination looks for
            // targets of that colour; getRandomFruit would roll one.
            const Fruit created = fruitType == StandartFruitType::Super
                                      ? algorithm_.createFruit(info.figure.mainColor, fruitType)
                                      : getRandomFruit(fruitType);
            core_.solver.onFruitCreated(created);
            info.replacement = {created, target};
            continue;
        }
        if (info.isRecording()) {
            // The fly is planned before the point is processed, as the hit takes away the fruit
            // whose id is read here.
            StateChange fly = StateChange::create(DefaultFruitStates::DetonateFly, point, kFlyTogetherDuration, delay,
                                                  table_.at(point).fruit->id);
            fly.clickPoint = target;
            info.addAnimationAction(target, std::move(fly));
        }
        core_.calculateDetonation.processFigurePoint(info, point, delay);
    }
    // The target comes last, when info.replacement is set, so that its hit can leave the new fruit
    // in the cell.
    core_.calculateDetonation.processFigurePoint(info, target, delay);
}

Fruit ComboUtils::getRandomFruit(int fruitType) {
    Random& random = algorithm_.random;
    switch (fruitType) {
        case StandartFruitType::Super:
            return algorithm_.createFruit(random.pick(core_.fruitSpawn.getFruitColorsInt()), fruitType);
        case StandartFruitType::Line:
            return algorithm_.createFruit(StandartFruitColor::Special, fruitType, randomLineDirection(random));
        case StandartFruitType::Bomb: return algorithm_.createFruit(StandartFruitColor::Special, fruitType);
        default: return core_.fruitSpawn.createStandartColorFruit(fruitType, FruitLineDirection::None);
    }
}

BoardPoints ComboUtils::getFruitsGroupedByColor(int color, const FigureDetonation& info) const {
    BoardPoints points;
    table_.forEach([&](const Cell& cell, Point point) {
        if (holdsNormalFruit(cell) && cell.fruit->getColor() == color && !info.isProcessed(point)) {
            points.push_back(point);
        }
    });
    return points;
}

BoardPoints ComboUtils::getFruitsGroupedByFirstCaughtColor(const FigureDetonation& info) const {
    // The first unprocessed normal fruit decides the colour; with none left the result is empty.
    for (Point point : table_.findPoints(holdsNormalFruit)) {
        if (!info.isProcessed(point)) {
            return getFruitsGroupedByColor(table_.at(point).fruit->getColor(), info);
        }
    }
    return {};
}

} // namespace zovav
