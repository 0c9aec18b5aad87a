/*
 * Feeds stored JSON records of pending actions through a registry and checks that each loads as
 * the right kind, changes a player as expected and is written back character for character. Each
 * test fills its own registry by calling the add functions of the features it needs, and reading a
 * record depends on its type number having been registered there. Gift and level-gift records are
 * also applied to a fresh player. The last test covers the counts themselves, both when a damaged
 * player record is read and when an action adds to them.
 */
#include "events/EventActions.h"

#include "backend/player/Player.h"
#include "events/battlepass/BattlePassManager.h"
#include "events/birdtree/BirdTreeActions.h"
#include "events/campaign/BonusCollectionActions.h"
#include "events/chest/TreasureChestActions.h"
#include "events/growup/GrowUpEventActions.h"
#include "events/holiday/HolidayActions.h"
#include "events/league/MagicBallsActions.h"
#include "events/piggy/PiggyActions.h"
#include "framework/json/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace zovav {
namespace {

TEST(EventActionTest, EventActionsStoredByEarlierVersionsLoadWithTheirEventAndAreStoredAlike) {
    // A registry local to the test knows just the kinds added below, so a record whose type none
    // of these functions adds would not load.
    PendingActionRegistry kinds;
    addHolidayActionKinds(kinds);
    addCampaignActionKinds(kinds);
    addBirdTreeActionKinds(kinds);
    addLeagueActionKinds(kinds);
    for (const std::string_view record : {
             R"({"type":41,"data":{"eventId":9},"time":5000})",
             R"({"type":43,"data":{"eventId":9},"time":5000})",
             R"({"type":45,"data":{"eventId":9,"coins":900},"time":5000})",
             R"({"type":48,"data":{"eventId":9},"time":5000})",
             R"({"type":61,"data":{"eventId":9},"time":5000})",
             R"({"type":64,"data":{"eventId":9,"quantity":59},"time":5000})",
             R"({"type":68,"data":{"eventId":9},"time":5000})",
             R"({"type":69,"data":{"eventId":9,"balls":3},"time":5000})",
             R"({"type":70,"data":{"eventId":9,"gift":{"coins":150},"balls":3},"time":5000})",
         }) {
        // Names the record in the output of a failure, which would otherwise not tell which pass
        // of the loop it came from.
        SCOPED_TRACE(record);
        const PendingActionPtr action = kinds.readPendingAction(JSONObject(record));
        ASSERT_NE(action, nullptr);
        // The registry hands back the base type. The cast proves that the action belongs to the
        // event family, and it gives access to the event id.
        const auto* event = dynamic_cast<const EventAction*>(action.get());
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->eventId, 9);
        // The comparison is on text, so key order, spacing and omitted fields matter as well as
        // values. Renaming or reordering a field in an action breaks this even if it still loads.
        EXPECT_EQ(action->toJSON().ToString(), record);
    }
}

TEST(EventGiftActionTest, GiftsStoredByEarlierVersionsLoadPayAndAreStoredAlike) {
    PendingActionRegistry kinds;
    addHolidayActionKinds(kinds);
    addCampaignActionKinds(kinds);
    addBattlePassActionKinds(kinds);

    struct Case {
        std::string_view record;
        int eventId;
        int giftId;
        // Reads from the player the mark that the gift was taken. It is left empty where there is
        // no such mark, and the check is then skipped.
        std::function<int(const Player&)> taken;
    };
    const Case cases[] = {
        {R"({"type":63,"data":{"eventId":3,"giftId":2,"gift":{"coins":150,"boosters":[{"id":0,"q":2}]}},"time":5000})",
         3, 2, [](const Player& player) { return player.holidayEvent.gift; }},
        {R"({"type":44,"data":{"eventId":7,"giftId":3,"gift":{"coins":150,"boosters":[{"id":0,"q":2}]}},"time":5000})",
         7, 3, [](const Player& player) { return player.bonusCollection.gifts; }},
        // The battle pass notes nothing beyond the payment.
        {R"({"type":66,"data":{"eventId":66,"giftId":4,"gift":{"coins":150,"boosters":[{"id":0,"q":2}]}},"time":5000})",
         66, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const PendingActionPtr action = kinds.readPendingAction(JSONObject(c.record));
        ASSERT_NE(action, nullptr);
        const auto* gift = dynamic_cast<const EventGiftAction*>(action.get());
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->eventId, c.eventId);
        EXPECT_EQ(gift->giftId, c.giftId);
        // The time comes from the record. An action that stamped itself with the current time on
        // loading would fail here and in the text comparison below.
        EXPECT_EQ(gift->actionTime, 5000);
        EXPECT_EQ(action->toJSON().ToString(), c.record);

        Player player;
        // Kept so that the payment is checked as a difference, whatever a new player starts with.
        const int coins = player.coins;
        action->updatePlayer(player);
        EXPECT_EQ(player.coins, coins + 150);
        // The record names booster id 0 with a quantity of 2, and that id is the index of the bomb
        // in the player's booster list.
        EXPECT_EQ(player.boosters.at(static_cast<size_t>(Booster::Bomb)), 2);
        if (c.taken) {
            EXPECT_EQ(c.taken(player), c.giftId);
        }
    }
}

TEST(EventGiftActionTest, LevelGiftsStoredByEarlierVersionsLoadPayAndAreStoredAlike) {
    PendingActionRegistry kinds;
    addGrowUpEventActionKinds(kinds);
    addTreasureChestActionKinds(kinds);

    struct Case {
        std::string_view record;
        std::function<int(const Player&)> taken;
        // What the player's field should hold afterwards, which need not be the number in the
        // record: giftLevel 5 ends as 15, and giftLevel 44 leaves a chest gift count of 1.
        int expected;
    };
    const Case cases[] = {
        // Five wins past the event's start at level 10.
        {R"({"type":38,"data":{"gift":{"coins":150},"giftLevel":5},"time":5000})",
         [](const Player& player) { return player.growUpEventGiftLevel; }, 15},
        {R"({"type":52,"data":{"gift":{"coins":150},"giftLevel":44},"time":5000})",
         [](const Player& player) { return player.treasureChest.gift; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const PendingActionPtr action = kinds.readPendingAction(JSONObject(c.record));
        ASSERT_NE(action, nullptr);
        ASSERT_NE(dynamic_cast<const LevelGiftAction*>(action.get()), nullptr);
        EXPECT_EQ(action->toJSON().ToString(), c.record);

        Player player;
        // Must be set before the action is applied, because the grow-up gift is noted relative to
        // it: 10 + 5 = 15. The chest record is unaffected by it.
        player.growUpEventLevel = 10;
        action->updatePlayer(player);
        // Compared with the bare amount, so this relies on a new player owning no coins.
        EXPECT_EQ(player.coins, 150);
        EXPECT_EQ(c.taken(player), c.expected);
    }
}

// Both ends of the range are covered: a negative count in a stored record reads as 0, and an
// addition neither wraps past the largest int nor drops below 0.
TEST(EventRecordTest, ADamagedBankPassOrBallCountReadsAsNoneAndAnAddHoldsBetweenNoneAndTheMost) {
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        std::string_view record;
        std::function<int(const Player&)> field;
    };
    const Case damaged[] = {
        {R"({"piggyCoins":-2147483648})", [](const Player& player) { return player.piggyCoins; }},
        {R"({"piggyPass":-3})", [](const Player& player) { return player.piggyPass; }},
        {R"({"magicBallsEvent":{"eventId":9,"balls":-2147483648}})",
         [](const Player& player) { return player.magicBallsEvent.balls; }},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.record);
        // Each record holds just the damaged field, and reading must still succeed and give a
        // player with 0 there.
        EXPECT_EQ(c.field(JSONObject::read<Player>(JSONObject(c.record))), 0);
    }

    // A full count holds, and a damaged action's negative count leaves none rather than a debt.
    const struct {
        int start;
        int added;
        // Worked through: the largest int plus 500 stays the largest int, 3 - 5 would be -2 and
        // becomes 0, and 0 plus the smallest int becomes 0 too.
        int expected;
    } adds[] = {{kMost, 500, kMost}, {3, -5, 0}, {0, std::numeric_limits<int>::min(), 0}};
    for (const auto& [start, added, expected] : adds) {
        SCOPED_TRACE(testing::Message() << start << " + " << added);
        Player player;
        // Both counts start equal and get the same addition, so one table holds the coin bank and
        // the ball count to the same limits.
        player.piggyCoins = start;
        player.magicBallsEvent.balls = start;
        PiggyAddCoinsAction(added).updatePlayer(player);
        MagicBallsAddBalls(9, added).updatePlayer(player);
        EXPECT_EQ(player.piggyCoins, expected);
        EXPECT_EQ(player.magicBallsEvent.balls, expected);
    }
}

} // namespace
} // namespace zovav
