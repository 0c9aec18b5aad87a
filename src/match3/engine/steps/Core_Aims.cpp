/*
 * Keeps the level's aims in step with what a move collects or creates. During a detonation
 * updateAim changes the count at once and plans the flight of the item to the panel. Before the
 * animation starts, hookBeforeAnimationStart empties the finished slots and fills them with
 * waiting aims. Both work on the shared task list in gameStatus, so the counts run ahead of what
 * the player sees.
 */
#include "match3/engine/steps/Core_Aims.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"

#include <algorithm>
#include <cstdlib>

namespace zovav {

namespace {} // namespace

void Core_Aims::updateAim(int diff, int delay, FigureDetonation& info, Point point, int taskType, int taskTag,
                          bool isAnimated) {
    if (core_.gameRunner.mainLevelFinished()) {
        return;
    }
    if (AimPart* aim = getRemainingAim(taskType, taskTag)) {
        // An aim that only waits for its dependency has nothing left to take.
        if (aim->remaining == 0 && diff < 0) {
            return;
        }
        // The count changes even when nothing is recorded; only the flight depends on recording.
        // The record is built after the change and so carries the new state.
        aim->changeQuantity(diff);
        if (info.isRecording()) {
            info.plan(CoreStates::AimCollect, point, getFlyDuration(point), delay, 0,
                      AimTaskCollected{*aim, diff, isAnimated}, false);
        }
        return;
    }
    // Reached only when no active aim matches. The first processor that answers ends the search,
    // so their order is their priority.
    for (const CustomAimProcessor& process : algorithm_.hooks.customAimProcessors) {
        if (auto collected = process(diff, delay, info, point, taskType, taskTag, isAnimated)) {
            if (collected->info) {
                collected->info->taskTag = taskTag;
            }
            info.plan(CoreStates::CustomAimCollect, point, getFlyDuration(point), delay, 0, std::move(*collected),
                      false);
            return;
        }
    }
}

AimPart* Core_Aims::getRemainingAim(int taskType, int taskTag) const {
    AimList& tasks = core_.gameStatus.tasks;
    for (int partId : tasks.activeAims()) {
        AimPart& aim = tasks.getAim(partId);
        // Tag 0 is a wildcard in the request only: an aim whose own tag is 0 does not match a
        // request for tag 5.
        if (aim.taskType == taskType && (taskTag == 0 || aim.taskTag == taskTag) && !tasks.isFinished(aim)) {
            return &aim;
        }
    }
    return nullptr;
}

int Core_Aims::getFlyDuration(Point point) const {
    // The panel stands to the left of the board, about two thirds of the way up.
    const Point way = Point{-3, table_.height() * 65 / 100} - point;
    // The longer axis sets the time. On a height of 9 the panel is at y = 585 / 100 = 5, so from
    // (4, 2) the way is (-7, 3) and the flight takes 300 + 33 * 7 = 531.
    return FlyDuration_Base + FlyDuration_OneY * std::max(std::abs(way.x), std::abs(way.y));
}

void Core_Aims::hookBeforeAnimationStart(int delay) {
    AimList& tasks = core_.gameStatus.tasks;
    TaskPlanner& planner = algorithm_.taskPlanner;
    // Slots that were already empty keep the plain delay, while those emptied below must wait for
    // their old aim to vanish. Slot ids index this list.
    SmallVector<int, 8> slotFreeAt(tasks.getSlotsCount(), delay);

    int stagger = 0;
    for (int slotId : tasks.getFinishedSlotsIds()) {
        // Must come before getEmptySlotsIds, so that the freed slots are refilled in the same
        // call.
        tasks.removeFromSlot(slotId);
        planner.addTaskWithDelayAsLastTimeframe(
            delay + stagger,
            StateChange::createNoPoint(CoreStates::AimHide, AimDisappearTime, 0, 0, AimsTaskInfo{slotId}));
        slotFreeAt[slotId] = delay + stagger + AimDisappearTime;
        stagger += AimDelay;
    }

    // With delay 1000 and slots 0 and 1 finished in that order, they hide at 1000 and 1150 and are
    // free at 1600 and 1750. If both are refilled in that order, the new aims show at 1600 and
    // 1900.
    stagger = 0;
    for (int slotId : tasks.getEmptySlotsIds()) {
        if (const AimPart* aim = tasks.assignNextPartIntoSlot(slotId)) {
            planner.addTaskWithDelayAsLastTimeframe(
                slotFreeAt[slotId] + stagger,
                StateChange::createNoPoint(CoreStates::AimShow, AimAppearTime, 0, 0, AimsTaskInfo{slotId, *aim}));
            stagger += AimDelay;
        }
    }
}

} // namespace zovav
