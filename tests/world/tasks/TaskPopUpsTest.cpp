/*
 * Follows the pop-ups around tasks from opening to closing: the gift and banner between two days,
 * the speed-up of a running timer and the chest of coins. A fake scene player notes each scene as
 * text instead of playing it, so the tests can check what plays, in which order, and what the
 * player has been paid or charged by then. At a day's end the route plays the end scene, shows the
 * gift, pays as the gift closes, shows the next day's banner, plays the start scene and then calls
 * back.
 */
#include "autoplay/Screen.h"
#include "framework/util/TimeUtilsMS.h"
#include "stage/draw/Atlas.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/IsoInput.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/tasks/TasksFixture.h"
#include "world/tasks/TasksNewDayRoute.h"
#include "world/tasks/TimerPopUps.h"

#include <algorithm>

#include <fmt/format.h>

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three days of one task each. Day 2's task has a timer of an hour for the speed-up tests, and
// "cd" holds the two scenes played around a change of day, which the fake notes as "custom" and
// their id.
constexpr std::string_view kBook = R"({"d": [
  {"di": 1, "t": [{"ti": 1, "s": 2}]},
  {"di": 2, "t": [{"ti": 2, "s": 3, "t": "Mend the fountain", "a": [{"t": 11, "i3": 3600}, {"t": 14}]}]},
  {"di": 3, "t": [{"ti": 3, "s": 1}]}],
  "cd": [{"t": [{"ti": "special-endday-end"}, {"ti": "special-endday-start"}]}]})";

// Has its own book and sends the manager's scenes to the fake. The fake is passed by address, so
// it is a member and lives as long as the test.
class TaskPopUpsTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        useBook(kBook);
        manager().setScenePlayer(&scenes, &scenes);
    }

    FakeScenePlayer scenes;
};

TEST_F(TaskPopUpsTest, AFinishedDayPlaysItsScenesAndPaysItsGiftAsItsPopUpCloses) {
    setProgress(10, {{.taskId = 1, .serverId = 10}});
    // Day 1's one task is done while no day counts as finished: this gap is what makes the route
    // see a day to close.
    player().finishedDay = 0;
    const int coins = player().coins;
    int ended = 0;
    TasksNewDayRoute::route(scene(), [&ended] { ++ended; });

    run("expect-screen CompleteDayPopUp");
    EXPECT_THAT(scenes.played, ElementsAre("custom special-endday-end"));
    // With the gift still open nothing is settled: the day is closed and the coins are paid as it
    // goes.
    EXPECT_EQ(player().finishedDay, 0);
    run("expect-label CompleteDayPopUp/coinsQuantity 550\n expect-label booster1Quantity x2\n expect-label "
        "booster2Quantity x1");
    run("tap CompleteDayPopUp/continueButton\n expect-screen NewDayPopUp\n expect-label dayLabel \"Day 2\"");
    EXPECT_EQ(player().finishedDay, 1);
    EXPECT_EQ(player().coins, coins + 550);
    // The caller is still waiting here, as the banner and the start scene are part of the route.
    EXPECT_EQ(ended, 0);

    run("wait 3");
    EXPECT_THAT(scenes.played, ElementsAre("custom special-endday-end", "custom special-endday-start"));
    EXPECT_EQ(ended, 1);
    // Day 1 is closed by now and day 2's task is open, so the route has nothing to show and calls
    // back at once, before it returns.
    TasksNewDayRoute::route(scene(), [&ended] { ++ended; });
    EXPECT_EQ(ended, 2);
}

// Quick taps on the gift's button go on as the next day's banner comes: they must not close it unseen.
TEST_F(TaskPopUpsTest, QuickTapsOnTheGiftLeaveTheNewDayToBeSeen) {
    setProgress(10, {{.taskId = 1, .serverId = 10}});
    player().finishedDay = 0;
    TasksNewDayRoute::route(scene(), {});
    // The point is taken once, so the later taps land on the same spot after the gift has gone and
    // the banner has come.
    const glm::vec2 button =
        driver.waitForTarget("the gift's button", [] { return Screen::tapPoint("CompleteDayPopUp/continueButton"); });
    // Eight taps 0.12 s apart keep on for about a second, well past the gift's closing.
    for (int tap = 0; tap < 8; ++tap) {
        driver.tapAt(button);
        driver.runSeconds(0.12f);
    }
    // A handle turns false once the pop-up is gone, so the checks below can tell a banner still
    // shown from one that has been destroyed.
    const Handle<NewDayPopUp> banner = dynamic_cast<NewDayPopUp*>(scene().topPopUp());
    ASSERT_TRUE(banner);
    EXPECT_EQ(player().finishedDay, 1);
    run("wait 1");
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->hideStarted());
    run("wait 2");
    EXPECT_FALSE(banner);
}

TEST_F(TaskPopUpsTest, TheHeroesComeBackHoweverTheNewDayEndsAndWhetherAnyoneWaitsForIt) {
    WorldRenderer* renderer = scene().node().findFirst<WorldRenderer>();
    ASSERT_TRUE(renderer && renderer->hasHeroesController());
    // Counts the heroes kept out of sight for a while. It must be above 0 during the route and
    // back at 0 after it.
    const auto hidden = [&] {
        return std::ranges::count_if(renderer->heroesController().getVisibleHeroes(),
                                     [](const Hero3D* hero) { return hero->isTemporaryHidden(); });
    };
    // Four rounds: the banner dropped or shown, each with and without a callback. Giving the
    // heroes back must not depend on either.
    for (const bool dropped : {true, false}) {
        for (const bool waited : {true, false}) {
            SCOPED_TRACE(
                fmt::format("{} new day, {}", dropped ? "a dropped" : "the", waited ? "waited" : "not waited"));
            setProgress(10, {{.taskId = 1, .serverId = 10}});
            // Set back in each round, as the round before has closed day 1.
            player().finishedDay = 0;
            int ended = 0;
            TasksNewDayRoute::route(scene(), waited ? CallbackVoid([&ended] { ++ended; }) : CallbackVoid());
            run("expect-screen CompleteDayPopUp");
            EXPECT_GT(hidden(), 0);
            if (dropped) {
                // Another pop-up on its way drops the new day's.
                auto* gift = dynamic_cast<CompleteDayPopUp*>(scene().topPopUp());
                ASSERT_NE(gift, nullptr);
                // Created while the gift is still up, so that another pop-up is already waiting
                // when the gift closes and the route gets to its banner.
                NewDayPopUp::create(scene(), 7);
                gift->hideInitiated();
            } else {
                run("tap CompleteDayPopUp/continueButton\n expect-screen NewDayPopUp\n wait 3");
            }
            // The gift is paid even when the banner is dropped.
            EXPECT_EQ(player().finishedDay, 1);
            EXPECT_EQ(ended, waited ? 1 : 0);
            EXPECT_EQ(hidden(), 0);
            EXPECT_FALSE(IsoInput::currentInput()->ignoreInput);
            // Lets the banner of day 7 go, so that it does not stand in the next round's way.
            run("wait 3");
        }
    }
}

TEST_F(TaskPopUpsTest, ARouteCutShortLeavesTheDayOpenForTheNextArrival) {
    // Finishes day 1's task through the manager; the check of hasNewDay below needs that record to
    // outlast the restart.
    manager().approveTask(*manager().getTaskById(1), 10, 0, TaskManager::PricingMode::NoDecor);
    TasksNewDayRoute::route(scene(), {});
    run("expect-screen CompleteDayPopUp\n restart\n wait-loaded");
    useBook(kBook);
    // The restart came with the gift still open, so the day is not closed and the route will be
    // due again.
    EXPECT_EQ(player().finishedDay, 0);
    EXPECT_TRUE(manager().getNewDayInfo().hasNewDay);
}

TEST_F(TaskPopUpsTest, TheSpeedUpChargesThePriceItOpenedWith) {
    run("give coins 3000");
    setProgress(10, {{.taskId = 1, .serverId = 10},
                     {.taskId = 2, .serverId = 1, .endTime = TimeUtilsMS::Now() + 21 * TimeUtilsMS::kMinute}});
    manager().onTimerClick(*manager().getTaskTimer(*manager().getTaskById(2)));
    // The pop-up opens with 21 minutes left, and the skip brings that down to 19. The charge
    // checked below is still the 1000 coins of the opening.
    run("expect-screen SpeedUpPopUp\n expect-label taskLabel \"Mend the fountain\"\n skip 2m");
    const int coins = player().coins;
    run("tap SpeedUpPopUp/speedUpButton\n wait 1");
    EXPECT_EQ(player().coins, coins - 1000);
    EXPECT_THAT(scenes.played, ElementsAre("continue 2"));
}

TEST_F(TaskPopUpsTest, ATimerThatEndsWhileTheSpeedUpIsOpenGoesOnFree) {
    setProgress(10, {{.taskId = 1, .serverId = 10},
                     {.taskId = 2, .serverId = 1, .endTime = TimeUtilsMS::Now() + 3 * TimeUtilsMS::kSecond}});
    const int coins = player().coins;
    manager().onTimerClick(*manager().getTaskTimer(*manager().getTaskById(2)));
    // The timer of 3 s runs out under the open pop-up. The scene goes on without a tap and without
    // a charge.
    run("expect-screen SpeedUpPopUp\n wait 5");
    EXPECT_THAT(scenes.played, ElementsAre("continue 2"));
    EXPECT_EQ(player().coins, coins);
    run("skip 1m");
    // The fake leaves the task's record as it was, so its timer can be clicked again. Being over,
    // it continues the scene straight away.
    manager().onTimerClick(*manager().getTaskTimer(*manager().getTaskById(2)));
    EXPECT_THAT(scenes.played, ElementsAre("continue 2", "continue 2"));
}

TEST_F(TaskPopUpsTest, ATimerThatEndsWhileTheShopIsOpenGoesOnFreeOnceItCloses) {
    setProgress(10, {{.taskId = 1, .serverId = 10},
                     {.taskId = 2, .serverId = 1, .endTime = TimeUtilsMS::Now() + 6 * TimeUtilsMS::kMinute}});
    // With no coins the speed-up button leads to the shop instead of charging.
    player().coins = 0;
    updated();
    manager().onTimerClick(*manager().getTaskTimer(*manager().getTaskById(2)));
    // The 10 minutes skipped outlast the timer of 6 while the shop is open. The 2000 coins would
    // now pay for the speed-up, which is what makes the unchanged balance below telling.
    run("tap SpeedUpPopUp/speedUpButton\n expect-screen CoinsPacksPopUp\n give coins 2000\n skip 10m");
    // Nothing plays under the open shop; the scene waits for it to close.
    EXPECT_THAT(scenes.played, IsEmpty());
    run("tap CoinsPacksPopUp/closeButton\n wait 1");
    EXPECT_THAT(scenes.played, ElementsAre("continue 2"));
    EXPECT_EQ(player().coins, 2000);
}

TEST_F(TaskPopUpsTest, AChestCountsItsCoinsDownAsTheyFlyAndClosesAfterTheLast) {
    ChestCoinsPopUp* chest = nullptr;
    std::vector<std::string> closedShowing;
    // The label is read as the pop-up closes, when it shows how far the count had come. The list
    // also shows that it closed once.
    ChestCoinsPopUp::createPopUp(scene(), {.coins_quantity = 1000, .textType = 1, .iconType = 9})
        .then([&chest](ChestCoinsPopUp& popUp) { chest = &popUp; })
        .onClose([&] { closedShowing.push_back(chest->get<Label>("coinsLabel").text()); });
    run("expect-screen ChestCoinsPopUp\n expect-label coinsLabel \"1 000\"");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->get<SpriteWidget>("mainIcon").sprite(), Atlas::Instance().get("ui/chest-coins"));
    EXPECT_EQ(chest->get<Label>("signitureText").text(), "");
    // Unsigned, the letter stands in the middle of its card.
    const Node& letter = chest->get("mainText");
    EXPECT_NEAR(letter.worldRect().center().y, letter.parent()->worldRect().center().y, 1);
    run("tap ChestCoinsPopUp/claimButton\n wait 4");
    // A close before the last coin had landed would have noted a number above 0.
    EXPECT_THAT(closedShowing, ElementsAre("0"));
}

TEST_F(TaskPopUpsTest, ANeighboursChestSignsItsLetter) {
    ChestCoinsPopUp* chest = nullptr;
    ChestCoinsPopUp::createPopUp(scene(), {.coins_quantity = 300, .textType = 4, .iconType = 6})
        .then([&chest](ChestCoinsPopUp& popUp) { chest = &popUp; });
    run("expect-screen ChestCoinsPopUp");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->get<Label>("signitureText").text(), "Your neighbours,\nMiguel and Emily.");
    const Node& letter = chest->get("mainText");
    // The signature takes room on the card, so the letter stands more than 20 off the middle,
    // where the unsigned one is within 1 of it.
    EXPECT_GT(letter.worldRect().center().y, letter.parent()->worldRect().center().y + 20);
}

} // namespace
} // namespace zovav
