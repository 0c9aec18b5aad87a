/*
 * Plays the holiday's screens in a scripted game: the hub steps, the level badge, the flowers
 * after a win, the gift box and the reminder on losing. The holiday shows only when its switch is
 * on and a holiday is set; runSummer does both, and tests of the off state leave them alone.
 * Balances and the gift mark are written straight into the current player's record before a screen
 * opens, as the screens read them from there. Labels are checked after scripted waits, which give
 * their animations time to run.
 */
#include "autoplay/Screen.h"
#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "economy/store/widgets/ItemFlyAnimation.h"
#include "economy/wallet/coins/CoinsQuantityAutoupdate.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/holiday/HolidayHub.h"
#include "events/holiday/HolidayLevelFeature.h"
#include "events/holiday/HolidayPopUps.h"
#include "events/holiday/HolidayRoutes.h"
#include "framework/loading/LoadingTask.h"
#include "framework/storage/KeyValue.h"
#include "level/LevelManager.h"
#include "level/end/EndLevelScene.h"
#include "level/popups/LevelPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "platform/files/Preferences.h"
#include "shell/resources/ResourceHolder.h"
#include "shell/routes/Route.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

namespace zovav {
namespace {

class HolidayScreensTest : public testing::Test {
protected:
    void SetUp() override { driver.run("profile regular"); }
    // Ends the driver's run after each test, while the camera it refers to still exists.
    void TearDown() override { driver.finish(); }

    static HolidayEventManager& manager() { return HolidayEventManager::Instance(); }
    // Tests compare this before and after a step, as the queue need not be empty at the start.
    static size_t actionCount() { return ApiPendingActions::Instance().getPendingActions().size(); }
    static void runSummer() {
        // Both calls are needed: the switch allows holidays at all, and setHoliday chooses which
        // one runs.
        manager().overrideSwitchForTesting(true);
        manager().setHoliday(manager().definition(HolidayType::Summer));
    }

    /// The next level's pre-level pop-up, as the hub opens it.
    LevelPopUp& openLevelPopUp() {
        LevelPopUp::createPopUp(driver.scene(), {.level = LevelManager::Instance().getMainLevelInfo(3)});
        driver.run("expect-screen LevelPopUp\nwait 0.5");
        return *Screen::find("LevelPopUp").back()->component<LevelPopUp>();
    }

    /// The win scene of level 2 with its features of now, for a final score.
    RewardComponent& openWinScene(int score) {
        const LevelPtr level = LevelManager::Instance().getMainLevelInfo(2);
        // Loads the level's resources before the scene's loading task runs, so the scene finds
        // them ready.
        level->getResourcesHolder()->loadSync();
        LoadingTaskExecutor::execute(EndLevelScene::getLoadingTask({level, LevelEndType::WinLevel, score}));
        driver.run("expect-screen EndLevelScene\nwait 1");
        // Dereferenced unchecked: the script line above has already required the win scene to be
        // on screen.
        return *driver.scene().node().findFirst<RewardComponent>();
    }

    Camera camera;
    Driver driver{{.profileDir = sourceDir() / "tests/game/profiles"}, camera};
};

TEST_F(HolidayScreensTest, SwitchedOffTheHubStepsPassAtOnce) {
    MiniRouteParams args;
    const size_t actions = actionCount();
    int called = 0;
    HolidayGiftRoute::miniRoute(driver.scene(), args, [&called] { ++called; });
    HolidayStartRoute::miniRoute(driver.scene(), args, [&called] { ++called; });
    // Both callbacks must have run inside the calls, since no frame is driven in between; a step
    // that waited would hold up the hub's chain.
    EXPECT_EQ(called, 2);
    EXPECT_EQ(actionCount(), actions);
    // Given a second to appear, a late gift box would be caught here.
    driver.run("wait 1\nexpect-no OpenGiftPopUp");
}

TEST_F(HolidayScreensTest, SwitchedOffNothingOfTheHolidayShowsOnTheHubBeforeALevelOrAfterAWin) {
    const auto* hub = driver.scene().node().findFirst<HolidayEventGuiContainer>();
    ASSERT_NE(hub, nullptr);
    // The container is part of the hub even when no holiday runs; it is there but inactive, so the
    // test looks at its state and not at its absence.
    EXPECT_FALSE(hub->node().isActive());

    const LevelPopUp& popUp = openLevelPopUp();
    const auto* badge = popUp.featureComponents().getComponent<HolidayEventLevelPopUpComponent>();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->node().isActive());

    const RewardComponent& reward = openWinScene(149);
    EXPECT_EQ(reward.view(), "Simple");
    // Here, unlike the badge, the counter is not created at all, which the search of the whole
    // scene confirms.
    EXPECT_EQ(reward.currencyUpdate(), nullptr);
    EXPECT_EQ(driver.scene().node().findFirst<HolidayCurrencyUpdate>(), nullptr);
}

TEST_F(HolidayScreensTest, InAHolidayTheLevelShowsItsBadgeAndTheWinItsFlowersWhichFlyToTheirCounter) {
    runSummer();
    const LevelPopUp& popUp = openLevelPopUp();
    const auto* badge = popUp.featureComponents().getComponent<HolidayEventLevelPopUpComponent>();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->node().isActiveInTree());

    // The win's flowers are in the balance already; the counter holds them back until they have flown.
    Api::Instance().currentPlayer().holidayEvent.currency = 100;
    RewardComponent& reward = openWinScene(149);
    EXPECT_EQ(reward.view(), "Holiday");
    // 149 points make 59 flowers, and in the counter's test 150 make 60. Both fit 0.4 a point with
    // the fraction dropped: 149 * 0.4 = 59.6, so 59.
    EXPECT_EQ(reward.getHolidayCurrency(), 59);
    EXPECT_EQ(reward.get<Label>("currencyLabel").text(), "+59");
    ASSERT_NE(reward.currencyUpdate(), nullptr);
    const Handle<Label> counter = reward.currencyUpdate()->node().find<Label>("value");
    // The counter starts at the balance less the win, 100 - 59 = 41, and reaches 100 as the
    // flowers arrive.
    EXPECT_EQ(counter->text(), "41");
    driver.run("tap getButton\nwait 1.4");
    // The handle is checked again because the tap may lead out of the scene; without the label,
    // reading its text would tell nothing about the flight.
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->text(), "100");
}

TEST_F(HolidayScreensTest, TheCurrencyCounterHidesWhileOffAndFollowsTheBalanceWhileOn) {
    // Made while the holiday is off, so the widget exists but turns its node inactive.
    auto* hidden =
        Templates::Instance().create<HolidayCurrencyUpdate>("holiday-currency-summer", driver.scene().node());
    ASSERT_NE(hidden, nullptr);
    driver.run("wait 0.5");
    EXPECT_FALSE(hidden->node().isActive());

    manager().overrideSwitchForTesting(true);
    manager().setHoliday(manager().definition(HolidayType::Summer));
    Api::Instance().currentPlayer().holidayEvent.currency = 12;
    auto* counter =
        Templates::Instance().create<HolidayCurrencyUpdate>("holiday-currency-summer", driver.scene().node());
    ASSERT_NE(counter, nullptr);
    driver.run("wait 0.5");
    EXPECT_TRUE(counter->node().isActive());
    const Label& value = *counter->node().find<Label>("value");
    EXPECT_EQ(value.text(), "12");
    // The win adds 60 flowers for 150 points, and the counter already on screen follows without
    // being made anew: 12 + 60 = 72.
    HolidayLevelSceneDecorator().onLevelWin(150);
    driver.run("wait 0.5");
    EXPECT_EQ(value.text(), "72");
}

TEST_F(HolidayScreensTest, AGiftIsTakenOnceByItsButtonOrItsClose) {
    runSummer();
    // Closing the box counts as taking the gift, so both ways must leave the same record and the
    // same number of actions.
    for (const char* way : {"tap OpenGiftPopUp/closeButton", "tap OpenGiftPopUp/getButton"}) {
        SCOPED_TRACE(way);
        // Set back to 0 in each round, or the second way would meet gift 1 as already taken.
        Api::Instance().currentPlayer().holidayEvent.gift = 0;
        const size_t actions = actionCount();
        int done = 0;
        HolidayGiftRoute::showHolidayGiftPopUp(driver.scene(), {.gift = *manager().getNextGift(1), .giftId = 1},
                                               [&done] { ++done; });
        driver.run(std::string("expect-screen OpenGiftPopUp\nwait 2\n") + way + "\nwait 2\nexpect-no OpenGiftPopUp");
        // Exactly one more action: the gift is neither paid twice, on opening and on closing, nor
        // dropped by the close button.
        EXPECT_EQ(actionCount(), actions + 1);
        EXPECT_EQ(Api::Instance().currentPlayer().holidayEvent.gift, 1);
        // No decorations were bought, so no further gift is due: the chain goes on.
        EXPECT_EQ(done, 1);
    }
}

TEST_F(HolidayScreensTest, TheBigGiftsCoinsCountUpFromTheBalanceAndAreNotLostByAKillWhileItsBoxStands) {
    runSummer();
    const int before = Api::Instance().currentPlayer().coins;
    // The gift mark has to stand at 2 for the third gift to be the next one.
    Api::Instance().currentPlayer().holidayEvent.gift = 2;
    BonusGift gift = *manager().getNextGift(3);
    // More than the balance, so that counting back from a balance without them would show less than nothing.
    gift.coins = before + 300;
    const Node* counter = RewardTargets::of(driver.scene()).coinsCounter.get();
    ASSERT_NE(counter, nullptr);
    const Handle<Label> shown = counter->findFirst<CoinsQuantityAutoupdate>()->node().find<Label>("value");
    ASSERT_TRUE(shown);
    const auto value = [&shown] {
        std::string digits = shown->text();
        // The label groups its digits with spaces, and std::stoi stops at the first one: "1 300"
        // would be read as 1.
        std::erase(digits, ' ');
        return std::stoi(digits);
    };

    HolidayGiftRoute::showHolidayGiftPopUp(driver.scene(), {.gift = gift, .giftId = 3}, {});
    // Starts at the largest int so that the first reading replaces it.
    int lowest = INT_MAX;
    // The label is read after every step and not just at the end, because a wrong start value
    // would be on screen only briefly.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        driver.runFrames();
        lowest = std::min(lowest, value());
    }
    driver.run("expect-screen OpenGiftPopUp");
    // The balance shown may only rise from where it was; the next check wants the full sum while
    // the box is still open.
    EXPECT_GE(lowest, before);
    EXPECT_EQ(value(), before + gift.coins);

    // Killed with the box still open, seconds after it opened, when the save has been written behind; what changes
    // after the kill never reaches the disk.
    ASSERT_TRUE(KeyValue::raw().flush());
    // The flush has put the payment on disk. Later writes fall into this transaction, which is
    // never committed, so quitting has the effect of a sudden kill.
    KeyValue::raw().beginTransaction();
    driver.quit();
    driver.run("wait-loaded\nwait 1");
    // Fetched anew after the restart, so the values come from the loaded save and not from the run
    // before.
    const Player& player = Api::Instance().currentPlayer();
    EXPECT_EQ(player.coins, before + gift.coins);
    EXPECT_EQ(player.holidayEvent.gift, 3);
}

TEST_F(HolidayScreensTest, TheLosePopUpRemindsOnceBeforeGivingUp) {
    // The level has to be on its board before the losing pop-up is made for it. The holiday is
    // switched on only after that.
    driver.run("play-level 12\nwait-board");
    manager().overrideSwitchForTesting(true);
    manager().setHoliday(manager().definition(HolidayType::Summer));
    LoseLevelPopUp::createPopUp(driver.scene(), {.level = LevelManager::Instance().getMainLevelInfo(12)});
    driver.run("expect-screen LoseLevelPopUp");
    auto& popUp = *Screen::find("LoseLevelPopUp").back()->component<LoseLevelPopUp>();
    HolidayEventLoseLevelPopUpDecorator decorator;
    // The decorator is made and called by hand, so the test controls each close click and sees its
    // answer directly.
    decorator.initLoseLevelPopUp(popUp);
    auto* component = popUp.featureComponents().getComponent<HolidayEventLoseLevelPopUpComponent>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->amountText(), "20");
    EXPECT_EQ(component->mode(), "Standard");
    // False keeps the pop-up open: the first close only turns the component from Standard to
    // Message. The second returns true and lets the player give up.
    EXPECT_FALSE(decorator.onCloseClick(popUp));
    EXPECT_EQ(component->mode(), "Message");
    EXPECT_TRUE(decorator.onCloseClick(popUp));
}

} // namespace
} // namespace zovav
