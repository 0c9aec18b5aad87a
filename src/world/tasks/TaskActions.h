#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/player/TaskRecords.h"
#include "backend/rewards/BonusGift.h"

#include <vector>

// The changes that the task books make to the player's progress. Each is safe to apply again to a record that
// already holds it: stars, coins, gifts and prizes are paid once whatever is replayed.
namespace zovav {

/// A task changes state: it gets its entry, and with it its stars are spent.
class ApproveTaskAction : public PendingAction {
public:
    ApproveTaskAction(int taskId = 0, int serverId = 0, bool isEdit = false, int64_t timerDuration = 0)
        : PendingAction(PendingActionType::ApproveTask), taskId(taskId), serverId(serverId), isEdit(isEdit),
          timerDuration(timerDuration) {}

    /// An edit leaving an old free variant keeps that variant free for later.
    void updatePlayer(Player& player) const override;

    int taskId;
    int serverId;
    bool isEdit;
    int64_t timerDuration; ///< Milliseconds.

private:
    void describe(JsonFields& json) override;
};

/// The same over the holiday event's list.
class ApproveHolidayTaskAction : public PendingAction {
public:
    ApproveHolidayTaskAction(int taskId = 0, int serverId = 0, int64_t timerDuration = 0)
        : PendingAction(PendingActionType::ApproveHolidayTask), taskId(taskId), serverId(serverId),
          timerDuration(timerDuration) {}

    void updatePlayer(Player& player) const override;

    int taskId;
    int serverId;
    int64_t timerDuration;

private:
    void describe(JsonFields& json) override;
};

/// Closes a day with its gift. Only a day that is not closed yet pays.
class FinishDayAction : public PendingAction {
public:
    explicit FinishDayAction(BonusGift gift = {}, int dayId = 0)
        : PendingAction(PendingActionType::FinishDay), gift(std::move(gift)), dayId(dayId) {}

    void updatePlayer(Player& player) const override;

    BonusGift gift;
    int dayId;

private:
    void describe(JsonFields& json) override;
};

/// The coins that a task's scene finds. A task pays its prize once.
class PrizeForTaskAction : public PendingAction {
public:
    PrizeForTaskAction(int taskId = 0, int coins = 0)
        : PendingAction(PendingActionType::PrizeForTask), taskId(taskId), coins(coins) {}

    void updatePlayer(Player& player) const override;

    int taskId;
    int coins;

private:
    void describe(JsonFields& json) override;
};

/// A decoration variant becomes the player's, for coins or for a video. One already held costs nothing.
class BuyNewDecorAction : public PendingAction {
public:
    BuyNewDecorAction(int taskId = 0, int serverId = 0, int price = 0, bool isVideo = false)
        : PendingAction(PendingActionType::BuyNewDecor), taskId(taskId), serverId(serverId), price(price),
          isVideo(isVideo) {}

    void updatePlayer(Player& player) const override;

    int taskId;
    int serverId;
    int price;
    bool isVideo;

private:
    void describe(JsonFields& json) override;
};

namespace DecorActionUtils {

bool hasPlayerDecor(int taskId, int serverId, const std::vector<TaskPaidDecorItem>& listOfDecors);
/// Appends, without looking for a duplicate.
void saveDecor(int taskId, int serverId, std::vector<TaskPaidDecorItem>& listOfDecors);

} // namespace DecorActionUtils

namespace PaidDecorActionUtils {

inline constexpr int MIN_PAID_DECOR_SERVER_ID = 15;

bool hasPlayerPaidDecor(const Player& player, int taskId, int serverId);
void savePaidDecor(Player& player, int taskId, int serverId);
/// 15 up to the holiday variants.
bool isPaidDecorServerId(int serverId);

} // namespace PaidDecorActionUtils

class PendingActionRegistry;

/// Tells the registry of the five kinds.
void addTaskActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
