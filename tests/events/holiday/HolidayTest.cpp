/*
 * Checks the holiday event's manager, its level hooks and its queued actions by setting the
 * player's record and the task book directly, then reading back the record, the manager's answers
 * or the JSON of the newest pending action. The manager, the world holder and the player are
 * reached through shared accessors, so a test calls startGame before it relies on them. Where
 * shares or decor matter, useBook, runSummer and own follow in that order. The holiday stays off
 * until a test switches it on, and some tests leave it off to exercise the storage or the actions
 * alone.
 */
#include "events/holiday/HolidayEventManager.h"

#include "backend/BackendFixture.h"
#include "events/holiday/HolidayActions.h"
#include "events/holiday/HolidayLevelFeature.h"
#include "framework/json/Json.h"
#include "framework/storage/KeyValue.h"
#include "level/features/MainLevelInfoExtra.h"
#include "world/map/WorldHolder.h"
#include "world/tasks/TaskActions.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

/// Day 1 holds ten paid looks over three tasks, the default of the first among them; day 2 is no holiday's.
constexpr std::string_view kBook = R"({"d": [
  {"di": 1, "t": [
     {"ti": 1, "gi": "bed", "pdo": [10, 1001, 1002], "pdp": [{"se": 1001, "pr": 20}, {"se": 1002, "pr": 30}]},
     {"ti": 2, "gi": "gate", "pdo": [1003, 1004, 1005]},
     {"ti": 3, "gi": "arch", "pdo": [1006, 1007, 1008, 1009]},
     {"ti": 4, "gi": "well"}]},
  {"di": 2, "t": [{"ti": 5, "gi": "pond", "pdo": [1010]}]}]})";

class HolidayTest : public BackendFixture {
protected:
    // The kinds are added in the constructor, so they are in place before a test body can call
    // startGame.
    HolidayTest() { addHolidayActionKinds(kinds); }

    // The manager is reset before the player goes online and initialised after it.
    // StartUpForgetsAStoredHolidayButNotAnUnknownId repeats the reset and the initialisation by
    // themselves to replay a start-up on a prepared storage.
    void startGame() {
        HolidayEventManager::relogin();
        startOnline();
        manager().init();
    }

    static HolidayEventManager& manager() { return HolidayEventManager::Instance(); }

    // Hands a newly parsed book to the world holder in place of the one before, so a test can
    // change books halfway and the manager's next answers come from the new one.
    static void useBook(std::string_view json) {
        auto book = std::make_unique<SerAllTasks>();
        book->fromJSON(JSONObject(json));
        WorldHolder::Instance().holidayTasks = std::move(book);
    }

    /// The manager as the intro and the gallery see it: switched on, with the summer holiday current.
    static void runSummer() {
        manager().overrideSwitchForTesting(true);
        manager().setHoliday(manager().definition(HolidayType::Summer));
    }

    // Writes the record directly, without an action: nothing is charged or queued. Both fields are
    // replaced, so leaving out the gift also puts the taken gifts back to 0.
    static void own(std::vector<TaskPaidDecorItem> decor, int gift = 0) {
        player().holidayEvent.decor = std::move(decor);
        player().holidayEvent.gift = gift;
    }

    // Asks for the feature with a bare level info, so the answer hangs on the state of the event
    // and not on a level's content.
    static bool hasFeature() {
        MainLevelInfoExtra level(nullptr, LevelAssistanceType::None);
        return HolidayLevelFeature::createIfActive(level) != nullptr;
    }

    // The newest pending action as JSON, or an empty string when nothing is queued, so a missing
    // action shows up as a failed comparison. Callers match only the start of the text and leave
    // the fields after the data open.
    static std::string lastAction() {
        const PendingActionList actions = queue().getPendingActions();
        return actions.empty() ? "" : actions.back()->toJSON().ToString();
    }
};

TEST_F(HolidayTest, SwitchedOffNothingRunsAndTheAccessorsAreNeutral) {
    startGame();
    const SummerInfo summer;
    EXPECT_FALSE(manager().isHolidayActive());
    EXPECT_FALSE(manager().canStartHoliday(summer));
    EXPECT_FALSE(manager().startHoliday());
    EXPECT_EQ(manager().getActiveHoliday(), nullptr);
    EXPECT_FALSE(summer.isActive());
    EXPECT_FALSE(hasFeature());

    // With no holiday current, the accessors give null, 0 or empty values, so callers can ask
    // without testing the switch first.
    EXPECT_EQ(manager().holiday(), nullptr);
    EXPECT_EQ(static_cast<int>(manager().getActiveHolidayType()), 0);
    EXPECT_EQ(manager().getActiveHolidayName(), "");
    EXPECT_TRUE(manager().getActiveHolidayGifts().empty());
    EXPECT_EQ(manager().getActiveHolidayEndTimestamp(), 0);
    EXPECT_EQ(manager().getRemainingTime(), 0);
    EXPECT_FALSE(manager().getActualGiftByPercent());
    EXPECT_EQ(manager().getActiveHolidayDecorPercent(), 0);

    // The summer is dated 24 to 28 July 1990 and has the base's gifts.
    EXPECT_EQ(summer.getEnd() - summer.getStart(), 4 * TimeUtilsMS::kDay);
    EXPECT_EQ(TimeUtilsMS::getLocalTime(summer.getStart()).year, 1990);
    ASSERT_EQ(summer.getGifts().size(), 3u);
    EXPECT_EQ(summer.getGifts()[0].unlimitedLivesTime, 30 * TimeUtilsMS::kMinute);
    EXPECT_EQ(summer.getGifts()[2].boosters.at(Booster::Bomb), 2);

    // The switch alone brings the level feature: no holiday has been set here. Passing nullopt
    // takes the override away again, and the feature goes with it.
    manager().overrideSwitchForTesting(true);
    EXPECT_TRUE(hasFeature());
    manager().overrideSwitchForTesting(std::nullopt);
    EXPECT_FALSE(hasFeature());
}

TEST_F(HolidayTest, StartUpForgetsAStoredHolidayButNotAnUnknownId) {
    // Each pair is the stored id and what start-up leaves of it: the known holiday 1 is cleared to
    // 0, the unknown 7 stays 7, and 0 stays 0.
    for (const auto& [stored, after] : {std::pair{1, 0}, std::pair{7, 7}, std::pair{0, 0}}) {
        SCOPED_TRACE(stored);
        startGame();
        KeyValue::writeInt(HolidayEventManager::CURRENT_HOLIDAY_STORAGE, stored);
        // The manager was already initialised by startGame, so it is reset to make init meet the
        // value just written.
        HolidayEventManager::relogin();
        manager().init();
        EXPECT_EQ(manager().holiday(), nullptr);
        // The fallback of -1 tells a missing key from a stored 0.
        EXPECT_EQ(KeyValue::readInt(HolidayEventManager::CURRENT_HOLIDAY_STORAGE, -1), after);
    }
}

TEST_F(HolidayTest, AWonLevelPaysTwoFifthsOfItsScore) {
    // The result is rounded down: 149 gives 59.6 and so 59, 3 gives 1.2 and so 1, and 1 gives 0.
    for (const auto& [score, currency] :
         {std::pair{150, 60}, std::pair{149, 59}, std::pair{50, 20}, std::pair{3, 1}, std::pair{1, 0}}) {
        EXPECT_EQ(HolidayEventManager::getHolidayCurrencyByCoins(score), currency) << score;
    }

    startGame();
    player().holidayEvent.eventId = 4;
    player().holidayEvent.currency = 5;
    std::vector<int> seen;
    manager().signalOnCurrencyUpdated.add(&manager(), [&](int currency) { seen.push_back(currency); });
    // 149 points are worth 59, which joins the 5 already held to make 64. The event id in the
    // action, 4, comes from the player's record, as no holiday is current in this test.
    HolidayLevelSceneDecorator().onLevelWin(149);
    EXPECT_EQ(player().holidayEvent.currency, 64);
    EXPECT_THAT(lastAction(), testing::StartsWith(R"({"type":64,"data":{"eventId":4,"quantity":59},)"));
    // Nothing won is still sent.
    HolidayLevelSceneDecorator().onLevelWin(2);
    EXPECT_EQ(player().holidayEvent.currency, 64);
    // The second win adds nothing, yet listeners hear the balance again, hence 64 twice.
    EXPECT_EQ(seen, (std::vector{64, 64}));
}

TEST_F(HolidayTest, TheShareOfBoughtLooksGivesTheGiftsOneAtATime) {
    startGame();
    useBook(kBook);
    runSummer();
    // Three, three and four looks make the ten. The default look 10 counts as well, the task
    // without looks adds none, and look 1010 of day 2 stays out.
    EXPECT_EQ(HolidayEventManager::getPaidDecorByHoliday(manager().holiday()).size(), 10u);

    // One state of the record and the answers expected from it. The gift field is the number of
    // the last gift taken, due is the one to hand out now, and reached is the highest the share
    // has earned, though never below the gift taken.
    struct Case {
        const char* what;
        int bought;
        int gift;
        float share;
        int due; ///< 0 for none.
        int reached;
    };
    // With everything bought and none taken, gift 1 is due although gift 3 is reached, so gifts
    // are not skipped. At 0.9 with two taken nothing is due, since the third needs more than that.
    // With three taken, a share of 0.2 still reports 3.
    for (const Case& c : {Case{"none", 0, 0, 0, 0, 0}, Case{"three of ten", 3, 0, 0.3f, 1, 1},
                          Case{"all, none taken", 10, 0, 1, 1, 3}, Case{"half, one taken", 5, 1, 0.5f, 2, 2},
                          Case{"nine, two taken", 9, 2, 0.9f, 0, 2}, Case{"all taken", 2, 3, 0.2f, 0, 3}}) {
        SCOPED_TRACE(c.what);
        std::vector<TaskPaidDecorItem> decor;
        decor.reserve(c.bought);
        for (int i = 0; i < c.bought; ++i) {
            // The book has no task 9 and no look 1000, so the share is worked out from the number
            // of entries owned and not by matching them against the book: three entries out of ten
            // looks give 0.3.
            decor.push_back({.taskId = 9, .serverId = 1000 + i});
        }
        own(decor, c.gift);
        EXPECT_FLOAT_EQ(manager().getActiveHolidayDecorPercent(), c.share);
        const auto due = manager().getActualGiftByPercent();
        EXPECT_EQ(due.has_value(), c.due != 0);
        // Both sides are tested, so a wrong answer is reported by the check above and an empty
        // optional is not read here.
        if (due && c.due) {
            EXPECT_EQ(due->toJSON().ToString(), manager().getNextGift(c.due)->toJSON().ToString());
        }
        EXPECT_EQ(manager().getTheoreticalGiftIdByPercent(), c.reached);
    }

    // Two of three, to two decimals.
    useBook(R"({"d": [{"di": 1, "t": [{"ti": 1, "pdo": [1001, 1002, 1003]}]}]})");
    own({{1, 1001}, {1, 1002}});
    // Two thirds is 0.666..., rounded to 0.67 and not cut to 0.66. That is past the half which
    // made gift 2 due above, yet gift 1 comes first because own has put the taken gifts back to 0.
    EXPECT_FLOAT_EQ(manager().getActiveHolidayDecorPercent(), 0.67f);
    EXPECT_EQ(manager().getActualGiftByPercent()->toJSON().ToString(), manager().getNextGift(1)->toJSON().ToString());
    // Gifts are numbered from 1 to 3; the numbers on either side give none instead of failing.
    EXPECT_FALSE(manager().getNextGift(4));
    EXPECT_FALSE(manager().getNextGift(0));

    // A holiday whose days hold no paid looks has a share of 0 and no gift.
    useBook(R"({"d": [{"di": 1, "t": [{"ti": 1}]}]})");
    own({{1, 1001}});
    // The total to divide by is 0 here although something is owned, so the share has to be settled
    // without the division.
    EXPECT_EQ(manager().getActiveHolidayDecorPercent(), 0);
    EXPECT_FALSE(manager().getActualGiftByPercent());
}

TEST_F(HolidayTest, TheOverviewListsWhatIsNotBoughtFirst) {
    startGame();
    useBook(kBook);
    runSummer();
    own({{1, 1001}, {2, 1003}});
    std::vector<std::pair<int, int>> order;
    for (const TaskPaidDecorItem& item : manager().getSortedFromBoughtToNotBoughtActiveHolidayPaidDecor()) {
        order.emplace_back(item.taskId, item.serverId);
    }
    // Eight looks not owned come first, then the two owned, each group in the book's order. The
    // default look 10 is listed with those not bought, because the record does not hold it.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 10},
                                                       {1, 1002},
                                                       {2, 1004},
                                                       {2, 1005},
                                                       {3, 1006},
                                                       {3, 1007},
                                                       {3, 1008},
                                                       {3, 1009},
                                                       {1, 1001},
                                                       {2, 1003}}));
}

TEST_F(HolidayTest, TheActionsChangeTheRecordOnceEach) {
    startGame();
    player().holidayEvent.currency = 120;
    // One finished task is planted so that the start of a new holiday, further down, has something
    // to keep.
    player().holidayEvent.completedTasks = {CompletedTask{}};

    // A purchase beyond the balance empties it; sent again after a crash, it charges nothing.
    HolidayEventManager::buyDecorForTask(1, 1002, 500);
    // The price of 500 against 120 stops at 0 and does not leave -380.
    EXPECT_EQ(player().holidayEvent.currency, 0);
    EXPECT_EQ(player().holidayEvent.decor, (std::vector<TaskPaidDecorItem>{{1, 1002}}));
    EXPECT_TRUE(queue().getPendingActions().back()->shouldBeRepeated());
    player().holidayEvent.currency = 40;
    // The look is already in the record, so neither the price of 30 nor a second entry is applied.
    // The balance is set to 40 first, because at 0 a wrong charge could not be seen.
    queue().addAction(BuyHolidayEventDecorAction(1, 1002, 30));
    EXPECT_EQ(player().holidayEvent.currency, 40);
    EXPECT_EQ(player().holidayEvent.decor.size(), 1u);

    BonusGift gift;
    gift.boosters[Booster::Bomb] = 2;
    // The gift's number lands in the record and its contents in the player's boosters in one
    // action.
    queue().addAction(HolidayEventGiftAction(3, 1, gift));
    EXPECT_EQ(player().holidayEvent.gift, 1);
    EXPECT_EQ(player().boosters.at(static_cast<size_t>(Booster::Bomb)), 2);
    EXPECT_THAT(
        lastAction(),
        testing::StartsWith(R"({"type":63,"data":{"eventId":3,"giftId":1,"gift":{"boosters":[{"id":0,"q":2}]}},)"));

    // A new holiday starts its currency and gifts again and keeps what was bought and done.
    queue().addAction(HolidayEventStartAction(8));
    EXPECT_EQ(player().holidayEvent.eventId, 8);
    EXPECT_EQ(player().holidayEvent.currency, 0);
    EXPECT_EQ(player().holidayEvent.gift, 0);
    EXPECT_EQ(player().holidayEvent.decor.size(), 1u);
    EXPECT_EQ(player().holidayEvent.completedTasks.size(), 1u);

    // Holiday looks begin at 1000. The two checks are not opposites: 999 is neither a holiday look
    // nor a default one.
    for (const auto& [serverId, holiday, isDefault] :
         {std::tuple{10, false, true}, std::tuple{999, false, false}, std::tuple{1000, true, false}}) {
        EXPECT_EQ(PaidHolidayDecorActionUtils::isHolidayDecor(serverId), holiday) << serverId;
        EXPECT_EQ(PaidHolidayDecorActionUtils::isDefaultHolidayDecor(serverId), isDefault) << serverId;
    }
}

} // namespace
} // namespace zovav
