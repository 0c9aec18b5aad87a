/*
 * Checks the daily wheel and the achievements. The wheel tests open the real pop-up with a chosen
 * sector, spin it by tap or drag, and compare the picture under the pointer with what is paid. The
 * achievement tests feed events to AchievementsManager, check that nothing is reached too early,
 * and then look at how new ones are recorded and when the list is shown. Script commands move the
 * game's clock and levels between the steps.
 */
#include "autoplay/Screen.h"
#include "economy/wallet/WalletFixture.h"
#include "economy/wallet/achievements/AchievementRoute.h"
#include "economy/wallet/achievements/AchievementsManager.h"
#include "economy/wallet/daily/DailyBonusPopUp.h"
#include "framework/text/NumbersFormat.h"
#include "stage/Stage.h"

#include <cmath>

namespace zovav {
namespace {

using testing::ElementsAre;

class WheelTest : public WalletFixture {
protected:
    // Opens the pop-up and returns its wheel, adding to the shared counters. The lookup takes the
    // first wheel on the stage, so an earlier pop-up must be gone before this is called again.
    Wheel& open(DailyBonusMode mode, int sector = 0) {
        DailyBonusPopUp::createPopUp(scene(), {.mode = mode, .sector = sector}).then([this](DailyBonusPopUp& popUp) {
            popUp.onGetVideoClick.add(&driver, [this] { ++videoRequests; });
        });
        run("expect-screen DailyBonusPopUp\n wait 1");
        Wheel& wheel = *Stage::Instance().root().findFirst<Wheel>();
        wheel.signalOnAnimationStarted.add(&driver, [this] { ++spins; });
        return wheel;
    }

    /// Drags along the top of the disc, by `step` units to the left each frame.
    void drag(const Wheel& wheel, float step) {
        glm::vec2 point = wheel.node().toWorld({0, 250});
        driver.sendPointer(PointerInput::Phase::Down, point);
        // Five moves of step units each: 30 gives a drag of 150 units, and a negative step drags
        // to the right.
        for (int frame = 0; frame < 5; ++frame) {
            point.x -= step;
            driver.sendPointer(PointerInput::Phase::Move, point);
        }
        driver.sendPointer(PointerInput::Phase::Up, point);
    }

    int spins = 0;
    int videoRequests = 0;
};

TEST_F(WheelTest, StopsWithThePictureOfThePrizeUnderThePointerAndPaysItOnce) {
    run("profile regular");
    const int coins = player().coins;
    // The three rounds start the wheel by tap, by a drag to the left and by a drag to the right.
    for (const auto& [sector, flick] : {std::pair{0, 0.0f}, {3, 30.0f}, {7, -30.0f}}) {
        Wheel& wheel = open(DailyBonusMode::Simple, sector);
        flick == 0 ? run("tap spinnerButton") : drag(wheel, flick);
        // The wheel is already turning, so this second start must be ignored. The total of three
        // spins at the end proves it.
        wheel.startWheelAnimation();
        run("expect-sound star");
        const glm::vec2 picture = wheel.node().toLocal(wheel.get(fmt::format("category{}", sector)).worldPosition());
        // With x before y, atan2 gives the angle from straight up. One of eight sectors spans
        // about 0.785 radians, 0.393 to each side, so 0.245 keeps the picture well inside its
        // sector.
        EXPECT_LT(std::abs(std::atan2(picture.x, picture.y)), 0.245f) << sector;

        run("expect startButton\n wait 1");
        Collider& take = *Screen::find("startButton").at(0)->component<Collider>();
        // Two clicks with no frame between them. A prize paid twice would show in the totals
        // below.
        take.click();
        take.click();
        run("wait 2");
    }
    EXPECT_EQ(spins, 3);
    EXPECT_EQ(player().coins, coins + 1000 + 50 + 100);
    EXPECT_THAT(player().boosters, ElementsAre(3, 0, 0, 3, 3));
}

TEST_F(WheelTest, WonCoinsFlyToABalanceThatTheWindowLeavesInSight) {
    run("profile regular");
    const auto balance = [](int coins) { return NumbersFormat::formatLongNumber(coins); };
    const int coins = player().coins;
    open(DailyBonusMode::Simple, 7);
    run("tap spinnerButton\n expect startButton\n wait 1");
    const Node* purse = Screen::find("DailyBonusPopUp/coins").at(0);
    // The coins must fly to the counter inside the pop-up, not to one it covers.
    EXPECT_EQ(Screen::find("mainPrize").at(0)->component<DailyBonusPrize>()->flyTo.get(), purse);

    run("tap startButton\n wait 0.5");
    // The balance is raised at once, while the counter still shows the old amount because the
    // coins are in flight. It catches up within the next 0.4 seconds.
    EXPECT_EQ(player().coins, coins + 100);
    run(fmt::format("expect-label DailyBonusPopUp/coins \"{}\"", balance(coins)));
    run(fmt::format("wait 0.4\n expect-label DailyBonusPopUp/coins \"{}\"", balance(coins + 100)));
}

TEST_F(WheelTest, NeverSpinsBeforeItsVideo) {
    run("profile regular");
    Wheel& wheel = open(DailyBonusMode::RewardedVideo);
    // This drag covers only 10 units and asks for nothing. The next covers 150, and together with
    // both taps it leads to a single request.
    drag(wheel, 2);
    EXPECT_EQ(videoRequests, 0);
    drag(wheel, 30);
    run("tap spinnerButton\n tap getVideoBtn");
    EXPECT_EQ(videoRequests, 1);
    EXPECT_EQ(spins, 0);
}

TEST_F(WheelTest, TheJackpotIsRare) {
    run("profile regular");
    std::array<int, Wheel::WHEEL_SECTIONS> drawn{};
    // The number of draws is the sum of the expected counts: 700 for sector 0 and 7 × 2300 for the
    // others. The spread of a count near 2300 is about 45, so a tolerance of 200 leaves chance
    // failures very unlikely.
    for (int draw = 0; draw < 16800; ++draw) {
        ++drawn.at(static_cast<size_t>(DailyBonusManager::getDailyBonusSector()));
    }
    for (size_t sector = 0; sector < drawn.size(); ++sector) {
        EXPECT_NEAR(drawn[sector], sector == 0 ? 700 : 2300, 200) << sector;
    }
}

class AchievementsTest : public WalletFixture {
protected:
    static bool holds(AchievementType type) {
        // Types count from 1 and the list from 0, so the list must stay in type order.
        return AchievementsManager::Instance().achievements().at(static_cast<size_t>(type) - 1).isAchieved();
    }
};

TEST_F(AchievementsTest, AllThatAreNewAreRecordedOnceAndTheLastIsAnswered) {
    run("profile regular\n pass-levels 48");
    // The achievement must still be open before each of the four calls, the last one included.
    for (const char* step : {"", "", "pass-levels 49", "pass-levels 50"}) {
        EXPECT_FALSE(holds(AchievementType::PlayWithAdditionalMoves));
        run(step);
        AchievementsManager::onMovesAdded();
    }
    // The second visit to "a" makes five visits but only four friends. "e", further down, is the
    // fifth friend and completes the achievement.
    for (const char* playerId : {"a", "b", "c", "d", "a"}) {
        AchievementsManager::onFriendVisited(playerId);
    }
    // One call records everything new and returns only the last of it. The next call finds nothing
    // new and returns null.
    EXPECT_EQ(AchievementsManager::Instance().scoreUpAchievements()->type, AchievementType::PlayWithAdditionalMoves);
    EXPECT_EQ(AchievementsManager::Instance().scoreUpAchievements(), nullptr);
    EXPECT_THAT(player().achievements, ElementsAre(1, 10));

    AchievementsManager::onFriendVisited("e");
    EXPECT_TRUE(holds(AchievementType::VisitSomeFriends));
}

TEST_F(AchievementsTest, AMissedDayRestartsTheLaunchStreak) {
    run("profile regular");
    // The two-day pause sets the streak back to 1. The two days after it make 3, the one-second
    // restart adds nothing, and the last four days bring it to 7. Before that last launch the
    // streak is 6, so the achievement is still open.
    for (const char* pause : {"1d", "2d", "1d", "1d", "1s", "1d", "1d", "1d", "1d"}) {
        EXPECT_FALSE(holds(AchievementType::LaunchGameInARow));
        run(fmt::format("quit\n skip {}\n wait-loaded", pause));
    }
    EXPECT_TRUE(holds(AchievementType::LaunchGameInARow));
}

TEST_F(AchievementsTest, WinsCountOnlyWhileTheBirdsBonusIsAtItsTop) {
    run("profile regular\n pass-levels 30");
    AchievementLinks::Instance().isBirdTreeEventActive = [] { return true; };
    // The win that leads to level 36 is made with gift 2 and must not help. The achievement is
    // still open after 41 and comes only with 42.
    for (const auto& [gift, lastLevel] : {std::pair{3, 35}, {2, 36}, {3, 41}, {3, 42}}) {
        EXPECT_FALSE(holds(AchievementType::BirdTreeEvent));
        player().birdTree.gift = gift;
        run(fmt::format("pass-levels {}", lastLevel));
    }
    EXPECT_TRUE(holds(AchievementType::BirdTreeEvent));
}

TEST_F(AchievementsTest, TheListReturnsAfterAWinEveryFiftyToNinetyNineLevels) {
    run("profile regular\n pass-levels 39");
    MiniRouteParams afterWin{.hasJustWonLevel = true};
    const auto next = [this] { answers.push_back(true); };
    AchievementRoute::miniRoute(scene(), afterWin, next);
    EXPECT_EQ(answers.size(), 1u);
    // The player now stands at level 40, so the next showing is drawn from 40 + 50 to 40 + 99.
    // Nothing was shown this time, and the route went on at once.
    EXPECT_THAT(KeyValue::readInt("achievementPopUpLevel", 0), testing::AllOf(testing::Ge(90), testing::Le(139)));

    // Puts the stored level exactly where the player arrives, so the list is due now. The next one
    // can then come no earlier than 51 + 50 = 101.
    run("store-int achievementPopUpLevel 51\n pass-levels 50");
    AchievementRoute::miniRoute(scene(), afterWin, next);
    run("tap WinAchievementsPopUp/closeButton\n expect-screen AchievementPopUp");
    // Closing the first pop-up leads to the list, not onwards. The route continues only when the
    // list is closed too.
    EXPECT_EQ(answers.size(), 1u);
    run("tap AchievementPopUp/closeButton\n wait 1");
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_GE(KeyValue::readInt("achievementPopUpLevel", 0), 101);
}

} // namespace
} // namespace zovav
