/*
 * Resolves a tap on several special fruits that lie together. The strongest pair decides the
 * effect, with super before bomb before line; two fruits are merged, and the others in the figure
 * go off as well. Merged fruits are taken out of their cells before anything is hit, so that they
 * do not also fire on their own. Times are counted from delay, which some methods move forward
 * past the merge.
 */
#include "match3/engine/standard/Default_Combinations.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/standard/ComboUtils.h"
#include "match3/engine/standard/Default_Bomb.h"
#include "match3/engine/standard/Default_Lines.h"
#include "match3/engine/standard/Default_SuperFruit.h"
#include "platform/Log.h"

namespace zovav {

namespace {

using States = DefaultFruitStates;
using Type = StandartFruitType;

/// The two fruits of a combination first slide together.
constexpr int kMergeDuration = 200;
constexpr int kSuperSuperDetonationDelay = 1710;
constexpr int kBombLinePropagationTime = 60;
constexpr int kCombinationScore = 1;

/// From a super fruit's start until the bombs or line fruits that it made go off.
constexpr int bombReplacementDetonationDuration = 953;
constexpr int lineReplacementDetonationDuration = 1152;

// Meant for bombs and line fruits only; any type but Bomb gets the time of a line fruit.
int replacementDetonationDelay(int type) {
    return type == Type::Bomb ? bombReplacementDetonationDuration : lineReplacementDetonationDuration;
}

/// The first of the points that is not `avoided`; there must be one.
Point firstOtherThan(const PointList& points, Point avoided) {
    // If the front is the avoided point, a second one has to exist, and no point may occur twice.
    return points.front() != avoided ? points.front() : points[1];
}

} // namespace

bool Default_Combinations::processSpecialFigure(int delay, FigureDetonation& info) {
    const Figure& figure = info.figure;
    // A plain group or a lone special fruit is left to the caller, with the record untouched.
    if (!figure.isSpecial() || !figure.isMultiplePoint()) {
        return false;
    }
    const int superFruits = figure.countFruitsWithType(Type::Super);
    const int bombs = figure.countFruitsWithType(Type::Bomb);
    // Set before anything goes off, because the bomb's expansion reads it to time the figure's own
    // fruits.
    info.isSpecialFigureBombLineMode = superFruits == 0;

    if (superFruits > 1) {
        detonateSuperFruitAndSuperFruit(delay, info);
    } else if (superFruits == 1) {
        detonateSuperFruitWithFruit(delay, info, bombs > 0 ? Type::Bomb : Type::Line);
    } else if (bombs > 1) {
        detonateBombBomb(delay, info);
    } else if (bombs == 1) {
        detonateBombLine(delay, info);
    } else {
        detonateLineLine(delay, info);
    }
    return true;
}

void Default_Combinations::detonateSuperFruitAndSuperFruit(int delay, FigureDetonation& info) {
    const PointList superPoints = info.figure.typePoints(Type::Super);
    // The tap may have been on a bomb or line fruit beside the two super fruits; then the first
    // super fruit stands in for the tapped one.
    const Point clicked = superPoints.contains(info.clickPoint) ? info.clickPoint : superPoints.front();
    const Point other = firstOtherThan(superPoints, clicked);
    const int clickedId = table_.at(clicked).takeFruit().id;
    const int otherId = table_.at(other).takeFruit().id;
    info.plan(States::MoveSuperOnReplace, other, kMergeDuration, delay, clickedId, otherId);
    info.plan(States::DetonateSuperSuperCenter, other, Default_SuperFruit::SuperFruitAnimationDuration,
              delay + kMergeDuration, clickedId, otherId);

    BoardPoints everywhere;
    table_.forEach([&](const Cell& cell, Point point) {
        if (point != clicked && point != other) {
            everywhere.push_back(point);
        }
        if (cell.fruit && cell.fruit->isSpecial()) {
            // The whole board is hit already, so the special fruits left on it go off in the fast
            // way. The two super fruits are out of their cells by now and are not listed.
            info.fastDetonationIds.push_back(cell.fruit->id);
        }
    });
    // Counted from the start and not from the end of the merge: the board is hit 1510 after the
    // centre animation begins.
    core_.calculateDetonation.expandDetonation(everywhere, delay + kSuperSuperDetonationDelay, info);
}

void Default_Combinations::detonateSuperFruitWithFruit(int delay, FigureDetonation& info, int partnerType) {
    const Point center = info.figure.typePoints(Type::Super).front();
    const Point partnerPoint = info.figure.typePoints(partnerType).front();
    const Fruit superFruit = table_.at(center).takeFruit();

    BoardPoints targets = comboUtils_.getFruitsGroupedByColor(superFruit.color, info);
    // The super fruit's own colour comes first; if no normal fruit of it is left, the colour of
    // the first unprocessed normal fruit is used.
    if (targets.empty()) {
        targets = comboUtils_.getFruitsGroupedByFirstCaughtColor(info);
    }
    if (targets.empty()) {
        info.plan(States::DetonateSuperCenter, center, ComboUtils::fastDetonationTime, delay, superFruit.id);
        // With no targets the super fruit just bursts. Its partner is still in its cell and goes
        // off with the rest, without extra delay; only the emptied centre is skipped.
        detonateFigureReminder(delay, info, {center}, false);
        return;
    }

    const int detonationDelay = replacementDetonationDelay(partnerType);
    // The partner is taken only now, because without targets it has to stay in place and go off by
    // itself.
    const int partnerId = table_.at(partnerPoint).takeFruit().id;
    info.plan(States::MoveSuperOnReplace, partnerPoint, kMergeDuration, delay, superFruit.id, partnerId);
    // Covers the merge and the wait. For a bomb that is 953 + 200 = 1153, just when the targets go
    // off.
    info.plan(States::Block, center, detonationDelay + kMergeDuration, delay);
    // From here on, delay is the end of the merge.
    delay += kMergeDuration;
    info.plan(States::DetonateSuperCenter, partnerPoint, Default_SuperFruit::SuperFruitAnimationDuration, delay,
              superFruit.id);

    algorithm_.random.shuffle(targets);
    // All targets are locked before the first hit, and the hit on each target passes this lock's
    // id.
    const int lockId = info.lockExpansionPoints(targets);
    detonateFigureReminder(delay, info, {partnerPoint, center}, true);

    for (Point target : targets) {
        info.plan(States::DetonateFromSuperRay, target, detonationDelay / 2, delay, superFruit.id,
                  SuperFruitDetonationInfo{.superFruitPoint = partnerPoint});
        // This is a reference into the table, so the new fruit written below is the one that the
        // hit at the end of the loop sets off. A target that is empty by now gets no replacement
        // but is still hit.
        if (std::optional<Fruit>& fruit = table_.at(target).fruit) {
            // Read before the replacement, as the animation has to name the fruit that disappears.
            const int replacedId = fruit->id;
            SuperFruitDetonationInfo replaceInfo{.superFruitPoint = center};
            // A target that has meanwhile become special keeps its fruit.
            if (fruit->isNormal()) {
                fruit = comboUtils_.getRandomFruit(partnerType);
                replaceInfo.replacementFruit = fruit;
            }
            info.plan(States::DetonateSuperReplace, target, 0, delay + Default_SuperFruit::kRayArrival, replacedId,
                      replaceInfo);
        }
        core_.calculateDetonation.processFigurePoint(info, target, delay + detonationDelay, lockId);
    }
}

void Default_Combinations::detonateFigureReminder(int delay, FigureDetonation& info, const PointList& erasePoints,
                                                  bool useAdditionalDelays) {
    const int lockId = info.lockExpansionPoints(info.figure.points());
    for (Point point : info.figure.points()) {
        // The caller has already emptied these cells, so they would otherwise be logged as errors.
        if (erasePoints.contains(point)) {
            continue;
        }
        const std::optional<Fruit>& fruit = table_.at(point).fruit;
        if (!fruit) {
            Log::error("Fruit in point ({}, {}) is null", point.x, point.y);
        } else if (fruit->type == Type::Bomb || fruit->type == Type::Line) {
            // With the extra delay, these fruits go off together with those of their type that the
            // super fruit makes: 953 for a bomb, 1152 for a line fruit.
            const int additionalDelay = useAdditionalDelays ? replacementDetonationDelay(fruit->type) : 0;
            core_.calculateDetonation.processFigurePoint(info, point, delay + additionalDelay, lockId);
        }
    }
}

void Default_Combinations::detonateBombBomb(int delay, FigureDetonation& info) {
    const Point center = info.clickPoint;
    // The tapped fruit may be a line fruit beside two bombs, so the partner is looked up among the
    // bombs and must differ from the centre.
    const Point partner = firstOtherThan(info.figure.typePoints(Type::Bomb), center);
    info.addFigureScore(kCombinationScore);
    info.plan(States::MoveBombOnReplace, center, kMergeDuration, delay, table_.at(partner).takeFruit().id);
    // The centre's fruit is taken before the call begins, so the blast starts with both merged
    // cells empty. With radius 2, its rings hit at 1200 and 1300 after delay.
    bomb_.detonateBombAnimation(delay + kMergeDuration, info, center, 2, table_.at(center).takeFruit().id);
    core_.calculateDetonation.processFigurePoints(info.figure.points(), {}, delay, info);
}

void Default_Combinations::detonateBombLine(int delay, FigureDetonation& info) {
    const Point center = info.clickPoint;
    const Point bombPoint = info.figure.typePoints(Type::Bomb).front();
    // A tapped bomb merges with the first line fruit, a tapped line fruit with the first bomb.
    const Point partner = center != bombPoint ? bombPoint : info.figure.typePoints(Type::Line).front();
    info.plan(States::MoveBombOnReplace, center, kMergeDuration, delay, table_.at(partner).takeFruit().id);
    info.plan(States::DetonateBombLine, center, BOMB_LINE_DETONATION_DURATION, delay + kMergeDuration);

    delay += kMergeDuration + BOMB_LINE_DETONATION_DURATION;
    // The centre bursts as a plain fruit, so that its own blast or line is not added to the
    // splashes.
    comboUtils_.simpleEraseCell(delay, info, center);
    info.addFigureScore(kCombinationScore);

    struct Splash {
        Point offset;
        int direction;
        int delay;
    };
    constexpr int kVertical = StandartFruitLineDirection::Vertical;
    constexpr int kHorizontal = StandartFruitLineDirection::Horizontal;
    // Three columns go first, the middle one at once and its sides 150 later; three rows follow,
    // the middle one at 700 and its sides at 745.
    constexpr Splash kSplashes[] = {
        {{0, 0}, kVertical, 0},     {{-1, 0}, kVertical, 150},   {{1, 0}, kVertical, 150},
        {{0, 0}, kHorizontal, 700}, {{0, -1}, kHorizontal, 745}, {{0, 1}, kHorizontal, 745},
    };
    for (const Splash& splash : kSplashes) {
        lines_.addLineSplashIfCan(delay + splash.delay, info, center + splash.offset,
                                  {.shouldPlayLineBombBlink = true,
                                   .shouldPlayLineBombCenter = splash.delay == 0,
                                   .lineDirection = splash.direction,
                                   .linePropagationTime = kBombLinePropagationTime,
                                   .originalDelay = delay});
    }
    core_.calculateDetonation.expandDetonation(info.figure.points(), delay, info);
}

void Default_Combinations::detonateLineLine(int delay, FigureDetonation& info) {
    const Point center = info.clickPoint;
    const PointList merged{firstOtherThan(info.figure.points(), center), center};
    // Both line fruits burst as plain ones; the single splash in both directions takes the place
    // of their own lines.
    for (Point point : merged) {
        comboUtils_.simpleEraseCell(delay, info, point);
    }
    info.addFigureScore(kCombinationScore);
    lines_.addLineSplashIfCan(delay, info, center,
                              {.lineDirection = StandartFruitLineDirection::Both, .originalDelay = delay});
    // The merged pair is handed over separately, as its two cells have already been erased above.
    core_.calculateDetonation.processFigurePoints(info.figure.points(), merged, delay, info);
}

} // namespace zovav
