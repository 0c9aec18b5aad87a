#pragma once

#include "backend/actions/PendingAction.h"
#include "events/EventActions.h"

namespace zovav {

class Player;

/// A new holiday: its currency and gifts start again; bought decorations and done holiday tasks stay.
class HolidayEventStartAction : public EventAction {
public:
    explicit HolidayEventStartAction(int eventId = 0) : EventAction(PendingActionType::HolidayEventStart, eventId) {}

    void updatePlayer(Player& player) const override;
};

/// A holiday decoration bought with holiday currency. Sent again after a crash, so a second one changes nothing.
class BuyHolidayEventDecorAction : public PendingAction {
public:
    BuyHolidayEventDecorAction(int taskId = 0, int serverId = 0, int price = 0)
        : PendingAction(PendingActionType::BuyHolidayEventDecor), taskId(taskId), serverId(serverId), price(price) {}

    void updatePlayer(Player& player) const override;

    int taskId;
    int serverId;
    int price;

private:
    void describe(JsonFields& json) override;
};

/// One of the three gifts for the share of bought decorations.
class HolidayEventGiftAction : public EventGiftAction {
public:
    HolidayEventGiftAction(int eventId = 0, int giftId = 0, BonusGift gift = {})
        : EventGiftAction(PendingActionType::HolidayEventGift, eventId, giftId, std::move(gift)) {}

    void updatePlayer(Player& player) const override;
};

/// Holiday currency for a won level.
class ScoreUpHolidayCurrencyAction : public EventAction {
public:
    ScoreUpHolidayCurrencyAction(int eventId = 0, int quantity = 0)
        : EventAction(PendingActionType::ScoreUpHolidayCurrency, eventId), quantity(quantity) {}

    void updatePlayer(Player& player) const override;

    int quantity;

private:
    void describe(JsonFields& json) override;
};

void addHolidayActionKinds(PendingActionRegistry& kinds);

namespace PaidHolidayDecorActionUtils {

inline constexpr int MIN_HOLIDAY_DECOR_SERVER_ID = 1000;
/// The free look that every holiday task starts with.
inline constexpr int DEFAULT_HOLIDAY_DECOR_SERVER_ID = 10;

bool isHolidayDecor(int serverId);
bool isDefaultHolidayDecor(int serverId);
bool hasPlayerPaidHolidayDecor(const Player& player, int taskId, int serverId);
void savePaidDecor(Player& player, int taskId, int serverId);

} // namespace PaidHolidayDecorActionUtils

namespace HolidayCurrencyPendingActionUtils {

void addHolidayCurrency(Player& player, int holidayCurrency);
/// Never below 0.
void subtractHolidayCurrency(Player& player, int holidayCurrency);

} // namespace HolidayCurrencyPendingActionUtils

} // namespace zovav
