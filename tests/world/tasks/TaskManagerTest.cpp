/*
 * Drives the task manager with a small book of three days and checks stars, active tasks, timers,
 * prices, scenes, day changes and decoration choices. A test sets the levels won and the task
 * entries through setProgress, calls the manager, and then looks at its answers, at the player and
 * at the queued actions. The book, the player and the clock are shared by the whole application,
 * so their state must be set up before the call under test. Callbacks land in answers in the order
 * they arrive, and fake scene players record what they were asked to play.
 */
#include "backend/actions/PlayerActions.h"
#include "economy/wallet/coins/CoinsManager.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/end/Stars.h"
#include "world/map/SerWorld.h"
#include "world/tasks/TasksFixture.h"

#include <cmath>
#include <set>

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pointee;

constexpr int64_t kMinute = TimeUtilsMS::kMinute;
constexpr int64_t kHour = TimeUtilsMS::kHour;

// Day 1: task 2 waits an hour on its timer and task 3 needs it; task 5 chooses the bench. Day 2 has a two-hour timer.
constexpr std::string_view kBook = R"({"d": [
  {"di": 1, "t": [
     {"ti": 1, "s": 5, "gi": "fence", "si": [{"st": "mended", "se": 10}], "a": [{"t": 7, "i1": 10}]},
     {"ti": 2, "s": 4, "a": [{"t": 11, "i3": 3600}, {"t": 14}]},
     {"ti": 3, "s": 9, "d": [2]},
     {"ti": 5, "s": 1, "gi": "bench",
      "si": [{"st": "wood", "se": 11}, {"st": "sky", "se": 12}, {"st": "red", "se": 13}, {"st": "gold", "se": 15},
             {"st": "silver", "se": 16}],
      "pdp": [{"se": 15, "pr": 500}, {"se": 16, "pr": 300}, {"se": 12, "pr": 300}], "pdo": [15, 16],
      "a": [{"t": 9, "i1": 11, "i2": 12, "i3": 13}]}]},
  {"di": 2, "t": [{"ti": 4, "s": 2}, {"ti": 6, "s": 1, "a": [{"t": 11, "i3": 7200}]}]},
  {"di": 3, "t": [{"ti": 7, "s": 3}]}],
  "cd": [{"t": [{"ti": "special-endday-end"}]}]})";

class TaskManagerTest : public TasksFixture {
protected:
    // The base class must be set up first; the book is then replaced so that the ids and star
    // costs in the tests refer to kBook.
    void SetUp() override {
        TasksFixture::SetUp();
        useBook(kBook);
    }

    // Dereferences the lookup without a check, so the id has to be in the book in use.
    const SerTask& task(int id) { return *manager().getTaskById(id); }

    static std::vector<int> ids(const std::vector<const SerTask*>& tasks) {
        std::vector<int> result;
        result.reserve(tasks.size());
        for (const SerTask* task : tasks) {
            result.push_back(task->taskId);
        }
        return result;
    }

    static ShownTasksState shown(float dayPercents, std::vector<int> visible) {
        ShownTasksState state;
        state.dayPercents = dayPercents;
        state.visibleTasks = std::move(visible);
        return state;
    }

    static std::vector<SerTask::PricePair> prices(std::initializer_list<std::pair<int, int>> pairs) {
        std::vector<SerTask::PricePair> list;
        for (const auto& [serverId, price] : pairs) {
            list.emplace_back().serverId = serverId;
            list.back().price = price;
        }
        return list;
    }

    // The end time is counted from now, so a negative value gives a timer that has run out but
    // whose task is not yet done.
    static CompletedTask onTimer(int taskId, int64_t left) {
        return {.taskId = taskId, .serverId = TaskManager::ServerID_Timer, .endTime = TimeUtilsMS::Now() + left};
    }

    // For a decoration task the server id is the chosen look, so those tests pass it in place of
    // the default.
    static CompletedTask done(int taskId, int serverId = TaskManager::ServerID_Done) {
        return {.taskId = taskId, .serverId = serverId};
    }
};

TEST_F(TaskManagerTest, StarsAreTheLevelsWonLessEveryStartedTaskAndNeverNegative) {
    std::vector<int> raised;
    manager().signalStarsChanged().add(&driver, [&raised](int stars) { raised.push_back(stars); });

    // Task 1 costs 5 and task 2 costs 4, even while its timer still runs: 12 - 5 - 4 = 3.
    setProgress(12, {done(1), onTimer(2, kHour)});
    EXPECT_EQ(manager().getStarsQuantity(), 3);
    setProgress(12, {done(1), onTimer(2, kHour), {.taskId = 900, .serverId = 10}}); // not in the book
    // Tasks 3 and 2 cost 9 + 4 = 13, one more than the levels won, so the balance stops at 0
    // instead of -1.
    setProgress(12, {done(3), done(2)});
    EXPECT_EQ(manager().getStarsQuantity(), 0);
    // Three updates raise the signal twice, because the second one left the balance at 3.
    EXPECT_THAT(raised, ElementsAre(3, 0));
    EXPECT_EQ(StarBalance::Instance().stars(), 0);
}

TEST_F(TaskManagerTest, ATaskOnItsTimerIsActiveAndHoldsBackWhatNeedsIt) {
    setProgress(30, {onTimer(2, kHour)});
    // Task 3 is absent because it depends on task 2, which counts as started but not as done.
    EXPECT_THAT(ids(manager().getActiveTasks()), ElementsAre(1, 2, 5));
    EXPECT_EQ(manager().getCurrentDayId(), 1);

    setProgress(30, {done(2)});
    EXPECT_THAT(ids(manager().getActiveTasks()), ElementsAre(1, 3, 5));

    // With every task done there is no current day, yet the day id stays at the last day, 3. The
    // override set below goes before either.
    setProgress(30, {done(1), done(2), done(3), done(5, 12), done(4), done(6), done(7)});
    EXPECT_EQ(manager().getCurrentDay(), nullptr);
    EXPECT_THAT(manager().getActiveTasks(), IsEmpty());
    EXPECT_EQ(manager().getCurrentDayId(), 3);
    manager().overrideDayId = 2;
    EXPECT_EQ(manager().getCurrentDayId(), 2);
}

TEST_F(TaskManagerTest, TheSpeedUpPriceFollowsTheTimeLeft) {
    // Each pair of rows stands on both sides of a limit: 5 minutes, 20 minutes, 1 hour and 4
    // hours. From one hour on the prices fit 1000 for each full hour plus 1000 more, so exactly 1
    // h costs 2000 and just under 4 h costs 4000, while 4 h would come to 5000 and is held at
    // 4900.
    const std::pair<int64_t, int> table[] = {{-5, 500},          {0, 500},           {299'999, 500},
                                             {300'000, 750},     {1'199'999, 750},   {1'200'000, 1000},
                                             {3'599'999, 1000},  {3'600'000, 2000},  {14'399'999, 4000},
                                             {14'400'000, 4900}, {100 * kHour, 4900}};
    for (const auto& [left, coins] : table) {
        EXPECT_EQ(TaskManager::getCoinsForTime(left), coins) << left;
    }

    // An hour's timer with 21 minutes left costs 1000, with 19 minutes 750.
    setProgress(30, {onTimer(2, 21 * kMinute)});
    EXPECT_EQ(manager().getTaskTimer(task(2))->coinsToFinish, 1000);
    setProgress(30, {onTimer(2, 19 * kMinute)});
    const TimerInfo timer = *manager().getTaskTimer(task(2));
    EXPECT_EQ(timer.coinsToFinish, 750);
    EXPECT_EQ(timer.duration, kHour);
    EXPECT_FALSE(timer.finished);

    // A timer past its end is still reported, marked as finished, until the entry becomes done;
    // then there is none.
    setProgress(30, {onTimer(2, -1)});
    EXPECT_TRUE(manager().getTaskTimer(task(2))->finished);
    setProgress(30, {done(2)});
    EXPECT_FALSE(manager().getTaskTimer(task(2)));
}

TEST_F(TaskManagerTest, ATimerFurtherAheadThanItsLengthStartsAgainFromNow) {
    // Day 1 is done and task 6 of day 2 has a two-hour timer, yet its entry ends ten hours from
    // now, as a clock set back could leave it.
    setProgress(30, {done(1), done(2), done(3), done(5, 11), onTimer(6, 10 * kHour)});
    const size_t before = actionCount();
    const TimerInfo timer = *manager().getTaskTimer(task(6));

    // Two full hours are left after the restart: 2 * 1000 + 1000 = 3000. The ten hours of the
    // entry would have cost 4900.
    EXPECT_EQ(timer.coinsToFinish, 3000);
    EXPECT_EQ(timer.finishedAtTime, TimeUtilsMS::Now() + 2 * kHour);
    // Asking for the timer has a side effect here: the corrected end time is queued as one action
    // and stored in the player's entry.
    EXPECT_EQ(actionCount(), before + 1);
    EXPECT_EQ(player().getCompletedTaskById(6, false)->endTime, TimeUtilsMS::Now() + 2 * kHour);
    EXPECT_EQ(player().getCompletedTaskById(6, false)->serverId, TaskManager::ServerID_Timer);
}

TEST_F(TaskManagerTest, TheTasksButtonCallsForNewTasksPayableTasksAndEndedTimers) {
    setProgress(0, {onTimer(2, kHour)});
    // Shown to nobody yet: new even without a star.
    EXPECT_TRUE(manager().hasNewTasks());

    // Once these three were shown, only a payable task or an ended timer can call for attention.
    manager().saveShownTasksState(shown(0, {1, 2, 5}));
    EXPECT_FALSE(manager().hasNewTasks());
    setProgress(4, {onTimer(2, kHour)});
    EXPECT_FALSE(manager().hasNewTasks()); // the timer has spent the four
    setProgress(5, {onTimer(2, kHour)});
    EXPECT_TRUE(manager().hasNewTasks()); // and task 5 costs one
    // No star is left, so the ended timer alone makes the button call.
    setProgress(0, {onTimer(2, -kMinute)});
    EXPECT_TRUE(manager().hasNewTasks());
}

TEST_F(TaskManagerTest, WhatThePopUpShowedIsKeptAndNeverHoldsANaN) {
    // The NaN is stored as 0, and the task ids keep the order in which they were given.
    manager().saveShownTasksState(shown(NAN, {5, 1}));
    EXPECT_EQ(SecuredKeyValue::readJson(TaskManager::StorageKey)->ToString(), R"({"dayPercents":0,"tasks":[5,1]})");

    ShownTasksState read;
    read.fromJSON(JSONObject(R"({"dayPercents": 7, "tasks": [3]})"));
    // A stored share above 1 is cut to 1 when read.
    EXPECT_EQ(read.dayPercents, 1);

    // A day whose tasks cost nothing shows nothing done rather than 0/0.
    useBook(R"({"d": [{"di": 1, "t": [{"ti": 1}, {"ti": 2}]}]})");
    setProgress(3, {done(1)});
    EXPECT_EQ(manager().getDayProgress(*manager().getCurrentDay()), 0);
    useBook(kBook);
    setProgress(30, {done(1), done(2)});
    // Progress is weighed by stars, not by the number of tasks: 5 + 4 done out of 5 + 4 + 9 + 1 =
    // 19.
    EXPECT_FLOAT_EQ(manager().getDayProgress(*manager().getCurrentDay()), 9.0f / 19);
}

TEST_F(TaskManagerTest, ScenesNeedAPlayerAndACustomTaskThatTheBookHas) {
    manager().setScenePlayer(nullptr, nullptr); // the hub's own player steps aside
    manager().startTaskAnimation(task(1), collect());
    FakeScenePlayer scenes;
    manager().setScenePlayer(&scenes, &scenes);
    manager().startTaskAnimation(task(1), collect());
    manager().startCustomTaskAnimation("special-endday-end", collect());
    manager().startCustomTaskAnimation("special-nothing", collect());
    manager().continueTaskAnimation(task(2), collect());
    // The answers in order: no player was set, task 1 played, the known custom scene played, the
    // unknown one was refused, and task 2 continued. A refusal also answers, so a caller is never
    // left waiting.
    EXPECT_THAT(answers, ElementsAre(false, true, true, false, true));
    EXPECT_THAT(scenes.played, ElementsAre("show 1", "custom special-endday-end", "continue 2"));

    {
        // This player goes out of scope while it is still set, after which the manager must report
        // none and not keep a dangling pointer.
        FakeScenePlayer gone;
        manager().setScenePlayer(&gone, &gone);
    }
    EXPECT_EQ(manager().scenePlayer(), nullptr);
}

class SpeedUpTest : public TaskManagerTest {
protected:
    // The timer is captured with 21 minutes left, when the price is 1000. The tests pass this copy
    // on, just as a pop-up would that has been open for a while.
    void SetUp() override {
        TaskManagerTest::SetUp();
        manager().setScenePlayer(&scenes, &scenes);
        run("give coins 3000");
        setProgress(30, {done(1), onTimer(2, 21 * kMinute)});
        timer = *manager().getTaskTimer(task(2));
    }

    FakeScenePlayer scenes;
    TimerInfo timer;
};

TEST_F(SpeedUpTest, ThePriceFirstShownIsSpentOnceAndTheTimerEndsWithIt) {
    const int coins = player().coins;
    // With 19 minutes left the price would now be 750, but the 1000 in the captured timer is what
    // gets spent.
    run("skip 2m");
    manager().speedUpTask(task(2), timer, collect());

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(player().coins, coins - 1000);
    EXPECT_THAT(scenes.played, ElementsAre("continue 2"));
    // Should the game stop before the scene has recorded the task, the timer has ended and finishes free.
    EXPECT_EQ(player().getCompletedTaskById(2, false)->endTime, TimeUtilsMS::Now());
}

TEST_F(SpeedUpTest, NothingIsSpentForAScenethatCannotPlayOrATaskNoLongerOnItsTimer) {
    const int coins = player().coins;
    // Three refusals follow: the scene player is busy, there is no player, and the task is already
    // done. The coins are spent only when the scene can start, so all three leave the balance as
    // it was.
    scenes.busy = true;
    manager().speedUpTask(task(2), timer, collect());
    scenes.busy = false;
    manager().setScenePlayer(nullptr, nullptr);
    manager().speedUpTask(task(2), timer, collect());
    manager().setScenePlayer(&scenes, &scenes);
    setProgress(30, {done(1), done(2)});
    manager().speedUpTask(task(2), timer, collect());

    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_EQ(player().coins, coins);
    EXPECT_THAT(scenes.played, IsEmpty());
}

TEST_F(SpeedUpTest, ShortCoinsOfferTheShopAndThePlayerMayLeaveIt) {
    player().coins = 100;
    updated();
    manager().speedUpTask(task(2), timer, collect());
    // Closing the shop without buying enough answers false and leaves the 100 coins alone.
    run("tap CoinsPacksPopUp/closeButton\n wait 1");
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(player().coins, 100);

    // The scene started while the shop was open: the coins bought stay the player's.
    manager().speedUpTask(task(2), timer, collect());
    // The purchase brings 100 + 2000 = 2100 coins, enough for the price, so the busy scene is the
    // sole reason for the refusal. Conditions are checked again after the shop closes.
    run("expect-screen CoinsPacksPopUp\n give coins 2000");
    scenes.busy = true;
    run("tap CoinsPacksPopUp/closeButton\n wait 1");
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(player().coins, 2100);

    // The timer ran out while the shop was open: nothing is left to pay for.
    scenes.busy = false;
    player().coins = 100;
    updated();
    manager().speedUpTask(task(2), timer, collect());
    // Thirty minutes pass while at most 21 were left, so the timer has ended by the time the shop
    // closes.
    run("expect-screen CoinsPacksPopUp\n give coins 2000\n skip 30m\n tap CoinsPacksPopUp/closeButton\n wait 1");
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_EQ(player().coins, 2100);
}

TEST_F(TaskManagerTest, ApprovalsBecomeEntriesAndAnEditKeepsTheOldFreeLookFree) {
    player().completedTasks = {{.taskId = 5, .serverId = 12, .endTime = 1, .coinsPrize = 40}};
    manager().approveTask(task(1), 10, 0, TaskManager::PricingMode::NoDecor);
    EXPECT_EQ(*player().getCompletedTaskById(1, false),
              (CompletedTask{.taskId = 1, .serverId = 10, .endTime = TimeUtilsMS::Now()}));

    // The entry changes its look and its end time but keeps coinsPrize, so an edit cannot lose a
    // prize already paid.
    manager().approveTask(task(5), 15, 0, TaskManager::PricingMode::EditExisting);
    EXPECT_EQ(*player().getCompletedTaskById(5, false),
              (CompletedTask{.taskId = 5, .serverId = 15, .endTime = TimeUtilsMS::Now(), .coinsPrize = 40}));
    manager().approveTask(task(5), 16, 0, TaskManager::PricingMode::EditExisting);
    // Look 12 was the free first choice but has a price of 300 in the book. The edit away from it
    // records it as owned, so going back costs nothing. The second edit leaves 15 and adds nothing
    // to the list.
    EXPECT_THAT(player().newPaidDecor, ElementsAre(TaskPaidDecorItem{5, 12}));
    // The doubled braces are how fmt prints single ones. The queued action carries isEdit.
    EXPECT_EQ(lastAction(),
              fmt::format(R"({{"type":2,"data":{{"taskId":5,"serverId":16,"duration":0,"isEdit":true}},"time":{}}})",
                          TimeUtilsMS::Now()));

    manager().approveTask(task(2), 1, kHour, TaskManager::PricingMode::NoDecor);
    EXPECT_EQ(player().getCompletedTaskById(2, false)->endTime, TimeUtilsMS::Now() + kHour);
}

TEST_F(TaskManagerTest, AChosenLookAndItsBoughtVariantSurviveARestart) {
    run("give coins 1000");
    const int coins = player().coins;
    // The purchase is queued before the choice that uses it, and both must be replayed from the
    // queue after the restart.
    ApiPendingActions::Instance().addAction(BuyNewDecorAction(5, 16, 300, false));
    manager().approveTask(task(5), 16, 0, TaskManager::PricingMode::FirstChoice);
    run("restart\n wait-loaded");
    // The restart loads the application anew, so the test book has to be put in place again before
    // its ids are looked up.
    useBook(kBook);

    EXPECT_EQ(TaskManager::getCurrentServerId(5), 16);
    EXPECT_TRUE(manager().isTaskDone(5));
    EXPECT_EQ(player().coins, coins - 300);
    EXPECT_EQ(manager().getPriceForServerId(task(5), 16, TaskManager::PricingMode::EditExisting), 0);
    // The entry's server id 16 is turned into a state through the task's "si" list: "silver" for
    // the group "bench".
    EXPECT_EQ(WorldHolder::Instance().getOrdinaryWorldState(player().completedTasks).at("bench"), "silver");
}

TEST_F(TaskManagerTest, CoinsGiftsAndPrizesArePaidOnceHoweverOftenTheyAreReplayed) {
    player().coins = 1000;
    player().finishedDay = 0;
    const BuyNewDecorAction buy(5, 15, 500, false);
    const PrizeForTaskAction prize(7, 250);
    BonusGift gift;
    gift.coins = 550;
    const FinishDayAction finish(gift, 1);
    // The second round applies the same actions to a player who already has their results, as a
    // replay of the queue may do; neither coins nor list entries may change again.
    for (int round = 0; round < 2; ++round) {
        buy.updatePlayer(player());
        prize.updatePlayer(player());
        finish.updatePlayer(player());
    }
    // 1000 - 500 for the look + 250 prize + 550 gift = 1300.
    EXPECT_EQ(player().coins, 1000 - 500 + 250 + 550);
    EXPECT_THAT(player().newPaidDecor, ElementsAre(TaskPaidDecorItem{5, 15}));
    // A prize without an entry makes one: the task is done and its stars are spent.
    EXPECT_EQ(*player().getCompletedTaskById(7, false),
              (CompletedTask{.taskId = 7, .serverId = 10, .coinsPrize = 250}));
    EXPECT_EQ(player().finishedDay, 1);

    // A video pays no coins; an empty gift still closes its day.
    BuyNewDecorAction(5, 16, 300, true).updatePlayer(player());
    FinishDayAction({}, 2).updatePlayer(player());
    EXPECT_EQ(player().coins, 1300);
    EXPECT_EQ(player().finishedDay, 2);
}

TEST_F(TaskManagerTest, EveryKindComesBackFromTheQueueAsItWent) {
    BonusGift gift;
    gift.coins = 550;
    gift.boosters[Booster::Start_Super] = 2;
    gift.boosters[Booster::Stripes] = 1;
    const std::vector<PendingActionPtr> actions = {
        std::make_shared<ApproveTaskAction>(3, 1, false, kHour),
        std::make_shared<ApproveHolidayTaskAction>(4, 1001, 0),
        std::make_shared<FinishDayAction>(gift, 3),
        std::make_shared<PrizeForTaskAction>(7, 250),
        std::make_shared<BuyNewDecorAction>(5, 16, 300, true),
    };
    // The registry must know the task kinds before it can read one. Each action is compared by its
    // JSON, so a field lost on the way shows up as a difference.
    PendingActionRegistry kinds;
    addTaskActionKinds(kinds);
    for (const PendingActionPtr& action : actions) {
        const JSONObject json = action->toJSON();
        const PendingActionPtr read = kinds.readPendingAction(json);
        ASSERT_NE(read, nullptr) << json.ToString();
        EXPECT_EQ(read->toJSON().ToString(), json.ToString());
    }
    // Start_Super was added first and comes first although its id 4 is higher than 1, so the
    // boosters are not sorted by id.
    EXPECT_EQ(actions[2]->getActionParams().ToString(),
              R"({"day":3,"gift":{"coins":550,"boosters":[{"id":4,"q":2},{"id":1,"q":1}]}})");
}

TEST_F(TaskManagerTest, TheDayBeforeTheCurrentOneIsClosedOnceWithOneGift) {
    // Day 1 is still the current one here, so there is no earlier day to close.
    setProgress(30, {done(1), done(2)});
    EXPECT_FALSE(manager().getNewDayInfo().hasNewDay);

    std::vector<int> newDays;
    manager().signalOnNewDay.add(&driver, [&newDays](int day) { newDays.push_back(day); });
    setProgress(30, {done(1), done(2), done(3), done(5, 11), done(4), done(6)});
    const NewDayInfo info = manager().getNewDayInfo();
    ASSERT_TRUE(info.hasNewDay);
    EXPECT_EQ(info.finishDayAction->dayId, 2); // day 1 was skipped: one gift for both
    EXPECT_EQ(info.finishDayAction->gift.coins, 550);
    ASSERT_EQ(info.finishDayAction->gift.boosters.size(), 2u);
    EXPECT_EQ(info.finishDayAction->gift.boosters.begin()->second, 2);

    const int coins = player().coins;
    manager().finishDay(info);
    // The signal carries the day that begins, 3, while finishedDay holds the one just closed, 2.
    EXPECT_THAT(newDays, ElementsAre(3));
    EXPECT_EQ(player().finishedDay, 2);
    EXPECT_EQ(player().coins, coins + 550);
    EXPECT_FALSE(manager().getNewDayInfo().hasNewDay);

    // The last day is never closed: there is no day after it.
    setProgress(30, {done(1), done(2), done(3), done(5, 11), done(4), done(6), done(7)});
    EXPECT_FALSE(manager().getNewDayInfo().hasNewDay);
}

TEST_F(TaskManagerTest, DecorPricesFollowTheModeWhatWasBoughtAndTheCurrentLook) {
    using enum TaskManager::PricingMode;
    const SerTask& bench = task(5);
    // Look 12 has a price of 300, but the first choice among the free looks ignores it; a later
    // edit charges it.
    EXPECT_EQ(manager().getPriceForServerId(bench, 12, FirstChoice), 0);
    EXPECT_EQ(manager().getPriceForServerId(bench, 12, EditExisting), 300);
    // The free edit does not extend to paid looks: 15 keeps its full price.
    EXPECT_EQ(manager().getPriceForServerId(bench, 15, FreeEditExisting), 500);
    EXPECT_TRUE(manager().isPaidDecorBought(bench, 13, EditExisting)); // no price pair

    setProgress(30, {done(5, 12)});
    // Look 12 is now the current one and 16 is on the list of bought ones. Either is enough to
    // make a look free, and 15 is neither.
    player().newPaidDecor = {{5, 16}};
    EXPECT_EQ(manager().getPriceForServerId(bench, 12, EditExisting), 0);
    EXPECT_EQ(manager().getPriceForServerId(bench, 16, FirstChoice), 0);
    EXPECT_EQ(manager().getPriceForServerId(bench, 15, EditExisting), 500);
    EXPECT_EQ(TaskManager::getCurrentServerId(5), 12);
    EXPECT_EQ(TaskManager::getCurrentServerId(1), 0);

    // Looks 21 and 22 cost the same, and the earlier in the list wins.
    EXPECT_EQ(TaskManager::getCheapestPaidDecor(prices({{20, 500}, {21, 300}, {22, 300}})), 21);
    // Look 11 has a price and still does not count as a paid look, and 13 costs nothing, so the
    // answer is -1.
    EXPECT_EQ(TaskManager::getCheapestPaidDecor(prices({{11, 100}, {13, 0}})), -1);
    EXPECT_EQ(TaskManager::getCheapestPaidDecor(bench.paidDecorPrices), 16);
}

TEST_F(TaskManagerTest, TheFreePickIsTheSameForThePlayerAndTheTask) {
    player().created = 1'600'000'000'000;
    // The creation time in units of ten seconds, times the task's id + 1: 1'600'000'000'000 /
    // 10'000 * 1.
    EXPECT_EQ(TaskManager::getSeed(0), 160'000'000);
    // 160'000'000 * 14 = 2'240'000'000 does not fit into 32 bits and wraps by 4'294'967'296, so a
    // seed can be negative. The exact value matters, as another way of overflowing would change
    // which look a player gets.
    EXPECT_EQ(TaskManager::getSeed(13), -2'054'967'296);

    const std::vector<std::string> looks = {"wood", "sky", "red"};
    const std::string& picked = TaskManager::getRandomDecorBySeed(task(5), looks);
    // The addresses are compared, not the words: the result refers to an element of the list
    // passed in, so that list must outlive it.
    EXPECT_EQ(&TaskManager::getRandomDecorBySeed(task(5), looks), &picked);
    std::set<std::string> seen;
    // Steps of 10'000 ms change the seed each time, and 200 of them are enough to meet all three
    // looks.
    for (int64_t created = 0; created < 200; ++created) {
        player().created = created * 10'000;
        seen.insert(TaskManager::getRandomDecorBySeed(task(5), looks));
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TaskManagerTest, TheFreePickHoldsWhateverClockOffsetEachRecordCameWith) {
    // A set, so the four offsets must fall together into a single seed.
    std::set<int> seeds;
    for (const int64_t offset : {int64_t{0}, int64_t{10'000}, int64_t{25'000}, -kHour}) {
        auto record = JSONObject::read<Player>(JSONObject(R"({"playerId":"p1","created":1600000000000})"));
        // Only the update time moves against the local clock; the creation time in the record is
        // the same in each round.
        record.lastUpdateTime = TimeUtilsMS::Now() + offset;
        Api::Instance().setCurrentPlayer(record);
        seeds.insert(TaskManager::getSeed(5));
    }
    // The ten seconds of the creation time as the server gave it, times the task's id + 1.
    EXPECT_THAT(seeds, ElementsAre(960'000'000));
}

TEST_F(TaskManagerTest, AnObjectOffersItsGroupsChoiceOnlyOnceThatTaskIsDone) {
    SerGroup bench;
    // The seat has no group of its own and inner names none either, so the search has to climb two
    // parents to reach "bench".
    bench.statesGroupId = "bench";
    SerGroup inner;
    inner.parent = &bench;
    SerObject seat;
    seat.parent = &inner;
    EXPECT_EQ(manager().getChangeVariationTask(seat), nullptr);
    setProgress(30, {done(5, 11)});
    EXPECT_EQ(manager().getChangeVariationTask(seat), &task(5));
    bench.statesGroupId = "fence"; // changed by a task that chooses nothing
    EXPECT_EQ(manager().getChangeVariationTask(seat), nullptr);
}

} // namespace
} // namespace zovav
