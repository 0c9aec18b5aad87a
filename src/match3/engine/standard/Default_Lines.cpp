/*
 * Turns a line fruit, a fruitless line or the line booster into hits along a row, a column or
 * both. The entry points end in createLineEffect, which plans the picture and then hands the
 * reached points to the core's expandDetonation. Special fruits hit there can start further lines,
 * so calls may nest within one FigureDetonation.
 */
#include "match3/engine/standard/Default_Lines.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/standard/ComboUtils.h"

namespace zovav {

namespace {

constexpr int kBoosterDuration = 1000;

} // namespace

FruitDetonationResult Default_Lines::lineFruit(int delay, FigureDetonation& info, Point point, Cell& cell) {
    // The fruit leaves the cell before the line spreads, so a chain that comes back here finds no
    // fruit to fire again.
    const Fruit fruit = cell.takeFruit();
    info.addFigureScore(DetonateLineScore);
    createLineEffect(delay, info, point, fruit.id, {.lineDirection = fruit.lineDirection, .originalDelay = delay});
    return ComboUtils::createFruitNormalResult(delay);
}

void Default_Lines::addLineSplashIfCan(int delay, FigureDetonation& info, Point center,
                                       const LineDetonationInfo& lineInfo) {
    if (table_.contains(center)) {
        createLineEffect(delay, info, center, 0, lineInfo);
    }
}

void Default_Lines::applyLineBooster(Point point) {
    FigureDetonation info = FigureDetonation::createFromPoint(algorithm_, point);
    info.plan(DefaultFruitStates::LineBoosterAnimation, point, kBoosterDuration, 0);
    // The tapped cell needs its own hit because a line starts at distance 1 and skips its centre.
    // Sending comes last, as it takes the actions gathered so far.
    core_.calculateDetonation.processFigurePoint(info, point, 0);
    addLineSplashIfCan(0, info, point, {.lineDirection = StandartFruitLineDirection::Both});
    core_.calculateDetonation.sendToAnimation(info);
}

void Default_Lines::createLineEffect(int delay, FigureDetonation& info, Point point, int textureId,
                                     const LineDetonationInfo& lineInfo) {
    const bool isFast = info.fastDetonationIds.contains(textureId);
    if (info.isRecording()) {
        const int duration = isFast ? ComboUtils::fastDetonationTime : ComboUtils::DetonationTime;
        StateChange change =
            StateChange::create(DefaultFruitStates::DetonateLine, point, duration, delay, textureId, lineInfo);
        change.isAccelerationMode = isFast;
        info.addAnimationAction(point, std::move(change));
    }
    // Stands outside the recording check so that the board changes in the same way with or without
    // animation. A fast line shows its picture but hits no further cells.
    if (isFast) {
        return;
    }

    Expansion expansion;
    const auto reach = [&](Point target, int distance) {
        if (table_.contains(target)) {
            const bool isPartOfCombination = info.isSpecialFigureBombLineMode && info.figure.contains(target);
            // With delay 100 and linePropagationTime 40, a cell three steps away is hit at 220.
            // Cells of a bomb and line figure ignore distance and go together at originalDelay.
            expansion.add(target, isPartOfCombination ? lineInfo.originalDelay
                                                      : delay + distance * lineInfo.linePropagationTime);
        }
    };
    const auto propagate = [&](Point step, int extent) {
        Point offset = step;
        // Going up to extent - 1 is enough from either edge: at x = 0 on a width of 9, distance 8
        // reaches x = 8. Points off the table are dropped by reach.
        for (int distance = 1; distance < extent; ++distance) {
            reach(point - offset, distance);
            reach(point + offset, distance);
            offset = offset + step;
        }
    };
    const bool isBoth = lineInfo.lineDirection == StandartFruitLineDirection::Both;
    if (isBoth || lineInfo.lineDirection == StandartFruitLineDirection::Horizontal) {
        propagate({1, 0}, table_.width());
    }
    if (isBoth || lineInfo.lineDirection == StandartFruitLineDirection::Vertical) {
        propagate({0, 1}, table_.height());
    }
    core_.calculateDetonation.expandDetonation(expansion, info);
}

} // namespace zovav
