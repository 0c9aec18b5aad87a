/*
 * Plays the rewarded-video features of a whole running game through driver scripts and checks what
 * is paid and what is answered. One test walks the coins route along several paths and counts its
 * end callbacks. The others use the booster plan singleton: it answers through callbacks that the
 * fixture gathers in order, holds its due time across restarts, and draws the next booster by
 * weight.
 */
#include "economy/wallet/WalletFixture.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "economy/wallet/videos/StartingBoosterRewardManager.h"
#include "economy/wallet/videos/TaskRewardedVideoRoute.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {
namespace {

using testing::ElementsAre;

class VideosTest : public WalletFixture {
protected:
    void SetUp() override { run("adverts\n profile regular"); }

    static StartingBoosterRewardManager& plan() { return StartingBoosterRewardManager::Instance(); }
};

TEST_F(VideosTest, TheCoinsRouteEndsOnceAndPaysWhatWasEarned) {
    const std::pair<std::string, int> runs[] = {
        {"tap closeAdvert", 0},
        {"watch-video\n tap RewardedVideoPopUp/closeButton", 60},
        {"watch-video\n tap buttonCollect\n tap buttonCollect\n tap buttonMore", 60},
        {"watch-video\n tap buttonMore\n tap closeAdvert", 0},
        {"watch-video\n tap buttonMore\n watch-video\n expect-label coinsLabel +150\n expect-no buttonMore\n"
         "tap buttonCollect\n expect-label coinsLabel +0",
         150},
    };
    for (const auto& [script, coins] : runs) {
        // Taken afresh in each pass, since the same player keeps the coins earned by the earlier
        // runs.
        const int64_t before = player().coins;
        int ends = 0;
        // The callback captures a local of this pass by reference, so the route has to end before
        // the pass does; the six-second wait in the script gives it time.
        TaskRewardedVideoRoute::startRewardedVideoRoute(RewardedVideoReferrer::Task, scene(), [&] { ++ends; });
        run(script + "\n wait 6\n expect-screen ChooseLevelScene");
        EXPECT_EQ(player().coins - before, coins) << script;
        EXPECT_EQ(ends, 1) << script;
    }
}

TEST_F(VideosTest, AStartingBoosterIsPaidOnceWithoutAnyScreen) {
    // Read before anything is paid, so that the check after the restart asks for the booster that
    // was planned at this moment.
    const auto booster = static_cast<Booster>(plan().nextBoosterId());
    plan().showRewardedVideo(collect());
    run("skip 30m");
    plan().showRewardedVideo(collect());
    run("tap closeAdvert\n wait 1");
    plan().showRewardedVideo(collect());
    run("watch-video");
    plan().showRewardedVideo(collect());
    // In order: asked before the 30 minutes had passed, advert closed early, video watched to its
    // end, and asked again straight after the payment.
    EXPECT_THAT(answers, ElementsAre(false, false, true, false));

    run("restart\n wait-loaded");
    EXPECT_EQ(BoosterManager::Instance().getBoosterQuantity(booster), 1);
    EXPECT_EQ(plan().getStartingBoosterState(), StartingBoosterState::Timer);
}

TEST_F(VideosTest, ThePlanSurvivesARestartButNotMidnight) {
    const int64_t due = plan().timeAvailable();
    // Eleven hours and a restart leave the due time untouched. One more hour brings a new plan,
    // due about 30 minutes from now.
    run("skip 11h\n restart\n wait-loaded");
    EXPECT_EQ(plan().timeAvailable(), due);
    EXPECT_EQ(plan().getStartingBoosterState(), StartingBoosterState::Available);
    run("skip 1h\n restart\n wait-loaded");
    EXPECT_NEAR(plan().timeAvailable() - TimeUtilsMS::Now(), 30 * TimeUtilsMS::kMinute, TimeUtilsMS::kMinute);

    std::map<Booster, int> draws;
    // Of 3000 draws, 1800 is a share of 60% and 300 a share of 10%. The margins are more than
    // three standard deviations wide (about 27 and 16 draws), so chance alone rarely fails the
    // test.
    for (int draw = 0; draw < 3000; ++draw) {
        ++draws[static_cast<Booster>(plan().planNextBoosterId(plan().getAvailableBoosters()))];
    }
    EXPECT_NEAR(draws[Booster::Start_BombStripe], 1800, 100);
    EXPECT_NEAR(draws[Booster::Start_Moves5], 300, 60);
}

} // namespace
} // namespace zovav
