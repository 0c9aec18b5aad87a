/*
 * Applies the changes of the task books to a player record: task entries, closed days, prizes and
 * bought variants. Each action works from its own fields and the record it is given, and the
 * checks at the top of the paying ones look for traces of an earlier run in that record. Task
 * entries go through `approve`, which updates or appends; owned variants go through
 * `DecorActionUtils`, over a plain list of task and server id pairs.
 */
#include "world/tasks/TaskActions.h"

#include "backend/player/Player.h"
#include "backend/rewards/PendingActionUtils.h"

#include <algorithm>

namespace zovav {
namespace {

constexpr int kFirstOldFreeDecor = 11;
constexpr int kLastKeptOnEdit = 14;
constexpr int kFirstHolidayDecor = 1000;
constexpr int kServerIdDone = 10;

// The pointer leads into the vector, so it must not be used after an append to the list.
CompletedTask* findEntry(std::vector<CompletedTask>& list, int taskId) {
    const auto found = std::ranges::find(list, taskId, &CompletedTask::taskId);
    return found == list.end() ? nullptr : &*found;
}

// Keeps one entry per task. An existing entry changes only its state and end time: its
// `coinsPrize` stays, so approving a task again does not reopen its prize.
void approve(std::vector<CompletedTask>& list, int taskId, int serverId, int64_t endTime) {
    if (CompletedTask* entry = findEntry(list, taskId)) {
        entry->serverId = serverId;
        entry->endTime = endTime;
    } else {
        list.push_back({.taskId = taskId, .serverId = serverId, .endTime = endTime});
    }
}

} // namespace

void ApproveTaskAction::updatePlayer(Player& player) const {
    // Must run before `approve`, which overwrites the old server id. An edit from 12 to 15 first
    // records 12 as owned, then stores 15; going back to 12 later finds it in the owned list and
    // costs nothing.
    const CompletedTask* entry = findEntry(player.completedTasks, taskId);
    if (entry && isEdit && entry->serverId >= kFirstOldFreeDecor && entry->serverId <= kLastKeptOnEdit &&
        !PaidDecorActionUtils::hasPlayerPaidDecor(player, taskId, entry->serverId)) {
        PaidDecorActionUtils::savePaidDecor(player, taskId, entry->serverId);
    }
    // The end counts from the time of the action, not from the moment it is applied, so a replay
    // gives the same end. A duration of 0 ends the timer at the action's own time.
    approve(player.completedTasks, taskId, serverId, TimeUtilsMS::clampTime(actionTime + timerDuration));
}

void ApproveTaskAction::describe(JsonFields& json) {
    json("taskId", taskId);
    json("serverId", serverId);
    json("duration", timerDuration);
    json("isEdit", isEdit);
}

void ApproveHolidayTaskAction::updatePlayer(Player& player) const {
    approve(player.holidayEvent.completedTasks, taskId, serverId, TimeUtilsMS::clampTime(actionTime + timerDuration));
}

void ApproveHolidayTaskAction::describe(JsonFields& json) {
    json("taskId", taskId);
    json("serverId", serverId);
    json("duration", timerDuration);
}

void FinishDayAction::updatePlayer(Player& player) const {
    // Replayed on a record that has the day closed already, it must not pay the gift twice.
    if (player.finishedDay >= dayId) {
        return;
    }
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
    // The number is a high-water mark: once day 5 is closed, an action for day 4 returns above and
    // its gift is not paid.
    player.finishedDay = dayId;
}

void FinishDayAction::describe(JsonFields& json) {
    json("day", dayId);
    json("gift", gift);
}

void PrizeForTaskAction::updatePlayer(Player& player) const {
    if (CompletedTask* entry = findEntry(player.completedTasks, taskId)) {
        // A nonzero `coinsPrize` is the mark of a paid prize, so it is set before the coins are
        // added below.
        if (entry->coinsPrize != 0) {
            return; // Paid already.
        }
        entry->coinsPrize = coins;
    } else {
        // A prize for a task without an entry also makes the task done, as 10 is the lowest server
        // id that `TaskManager` counts as done.
        player.completedTasks.push_back({.taskId = taskId, .serverId = kServerIdDone, .coinsPrize = coins});
    }
    CoinsPendingActionUtils::addCoins(player, coins);
}

void PrizeForTaskAction::describe(JsonFields& json) {
    json("taskId", taskId);
    json("coins", coins);
}

void BuyNewDecorAction::updatePlayer(Player& player) const {
    // Checked before the price is taken: a replay, or a second purchase of the same variant,
    // neither costs coins nor adds a duplicate pair.
    if (PaidDecorActionUtils::hasPlayerPaidDecor(player, taskId, serverId)) {
        return;
    }
    if (!isVideo) {
        CoinsPendingActionUtils::subtractCoins(player, price);
    }
    PaidDecorActionUtils::savePaidDecor(player, taskId, serverId);
}

void BuyNewDecorAction::describe(JsonFields& json) {
    json("taskId", taskId);
    json("serverId", serverId);
    json("price", price);
    json("isVideo", isVideo);
}

bool DecorActionUtils::hasPlayerDecor(int taskId, int serverId, const std::vector<TaskPaidDecorItem>& listOfDecors) {
    return std::ranges::any_of(listOfDecors, [&](const TaskPaidDecorItem& item) {
        return item.taskId == taskId && item.serverId == serverId;
    });
}

void DecorActionUtils::saveDecor(int taskId, int serverId, std::vector<TaskPaidDecorItem>& listOfDecors) {
    listOfDecors.push_back({taskId, serverId});
}

bool PaidDecorActionUtils::hasPlayerPaidDecor(const Player& player, int taskId, int serverId) {
    return DecorActionUtils::hasPlayerDecor(taskId, serverId, player.newPaidDecor);
}

void PaidDecorActionUtils::savePaidDecor(Player& player, int taskId, int serverId) {
    DecorActionUtils::saveDecor(taskId, serverId, player.newPaidDecor);
}

// Both bounds matter: 15 and 999 are paid variants, 14 and 1000 are not.
bool PaidDecorActionUtils::isPaidDecorServerId(int serverId) {
    return serverId >= MIN_PAID_DECOR_SERVER_ID && serverId < kFirstHolidayDecor;
}

void addTaskActionKinds(PendingActionRegistry& kinds) {
    kinds.add<ApproveTaskAction>();
    kinds.add<ApproveHolidayTaskAction>();
    kinds.add<FinishDayAction>();
    kinds.add<PrizeForTaskAction>();
    kinds.add<BuyNewDecorAction>();
}

} // namespace zovav
