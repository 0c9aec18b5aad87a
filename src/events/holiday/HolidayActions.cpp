/*
 * Applies holiday progress to the player's record: every updatePlayer here writes into
 * player.holidayEvent, which holds the event id, the currency, the last gift and the owned
 * decorations. Buying and earning go through the two helper namespaces at the end, one for owned
 * decorations and one for currency. addHolidayActionKinds registers the four kinds of action with
 * the pending action registry.
 */
#include "events/holiday/HolidayActions.h"

#include "backend/player/Player.h"
#include "world/tasks/TaskActions.h"

#include <algorithm>

namespace zovav {

void HolidayEventStartAction::updatePlayer(Player& player) const {
    // With gift back at 0, HolidayDecorPopUp::initPrizes no longer hides any prize as taken.
    player.holidayEvent.eventId = eventId;
    player.holidayEvent.currency = 0;
    player.holidayEvent.gift = 0;
}

void BuyHolidayEventDecorAction::updatePlayer(Player& player) const {
    // This must come before the subtraction: savePaidDecor below records the same pair of taskId
    // and serverId, so a repeat stops here before the price is taken again.
    if (PaidHolidayDecorActionUtils::hasPlayerPaidHolidayDecor(player, taskId, serverId)) {
        return;
    }
    HolidayCurrencyPendingActionUtils::subtractHolidayCurrency(player, price);
    PaidHolidayDecorActionUtils::savePaidDecor(player, taskId, serverId);
}

void BuyHolidayEventDecorAction::describe(JsonFields& json) {
    json("taskId", taskId);
    json("serverId", serverId);
    json("price", price);
}

void HolidayEventGiftAction::updatePlayer(Player& player) const {
    // This is the number of the gift, not a count: after gift 2 the overview hides its first two
    // prizes.
    player.holidayEvent.gift = giftId;
    EventGiftAction::updatePlayer(player);
}

void ScoreUpHolidayCurrencyAction::updatePlayer(Player& player) const {
    HolidayCurrencyPendingActionUtils::addHolidayCurrency(player, quantity);
}

void ScoreUpHolidayCurrencyAction::describe(JsonFields& json) {
    EventAction::describe(json);
    json("quantity", quantity);
}

void addHolidayActionKinds(PendingActionRegistry& kinds) {
    kinds.add<HolidayEventStartAction>();
    kinds.add<BuyHolidayEventDecorAction>();
    kinds.add<HolidayEventGiftAction>();
    kinds.add<ScoreUpHolidayCurrencyAction>();
}

namespace PaidHolidayDecorActionUtils {

bool isHolidayDecor(int serverId) {
    // The default look, 10, lies below the limit of 1000, so it doesn't count as a holiday
    // decoration here and has its own test.
    return serverId >= MIN_HOLIDAY_DECOR_SERVER_ID;
}

bool isDefaultHolidayDecor(int serverId) {
    return serverId == DEFAULT_HOLIDAY_DECOR_SERVER_ID;
}

bool hasPlayerPaidHolidayDecor(const Player& player, int taskId, int serverId) {
    return DecorActionUtils::hasPlayerDecor(taskId, serverId, player.holidayEvent.decor);
}

void savePaidDecor(Player& player, int taskId, int serverId) {
    DecorActionUtils::saveDecor(taskId, serverId, player.holidayEvent.decor);
}

} // namespace PaidHolidayDecorActionUtils

namespace HolidayCurrencyPendingActionUtils {

void addHolidayCurrency(Player& player, int holidayCurrency) {
    player.holidayEvent.currency += holidayCurrency;
}

void subtractHolidayCurrency(Player& player, int holidayCurrency) {
    // With 30 in hand and a price of 50, the difference of -20 becomes 0.
    player.holidayEvent.currency = std::max(0, player.holidayEvent.currency - holidayCurrency);
}

} // namespace HolidayCurrencyPendingActionUtils

} // namespace zovav
