/*
 * Checks the rules of the battle pass without its screens: how points become stages, how reward
 * flags are kept and what the reward table holds. Points and clicks go into the manager singleton,
 * and the results are read both from it and from the raw key-value storage. Each test that uses
 * the manager first brings the backend online and then starts the pass, because the flags arrive
 * some time after init. The last test pays a reward through the action queue instead.
 */
#include "events/battlepass/BattlePassManager.h"

#include "backend/BackendFixture.h"
#include "events/battlepass/BattlePassRewards.h"
#include "framework/storage/KeyValue.h"
#include "platform/files/Preferences.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

class BattlePassTest : public BackendFixture {
protected:
    // Registers the kinds of battle pass actions for the fixture, before any test body runs.
    BattlePassTest() { addBattlePassActionKinds(kinds); }

    /// The manager as a start of the game leaves it, its stored flags read.
    void startPass() {
        BattlePassManager::relogin();
        pass().init();
        // init returns before the stored flags are there, so this waits until the list is filled.
        // An earlier click or lookup would meet an empty list.
        ASSERT_TRUE(runUntil([] { return !pass().stateContainer().battlePassButtonStatePassFree.empty(); }));
    }

    static BattlePassManager& pass() { return BattlePassManager::Instance(); }
    // Bypasses the manager to show what is really stored; an absent key gives an empty optional,
    // which differs from a stored 0.
    static std::optional<int> raw(const char* key) { return KeyValue::raw().getInt(key); }
};

TEST_F(BattlePassTest, ANewDeviceStartsOnStageZeroWithEveryFlagClear) {
    startOnline();
    startPass();
    EXPECT_EQ(raw(BattlePassManager::CURRENT_STAGE), 0);
    EXPECT_EQ(raw(BattlePassManager::ACTIVE_POINT_PROGRESSBAR), 0);
    EXPECT_EQ(raw(BattlePassManager::BATTLE_PASS_GIFT_COUNT), 1);
    EXPECT_EQ(pass().stateContainer().battlePassButtonStatePassFree, std::vector<int>(44, 0));
    EXPECT_EQ(pass().stateContainer().battlePassButtonStatePassRoyale, std::vector<int>(44, 0));
    EXPECT_FALSE(pass().isActiveBattlePass());
    EXPECT_FALSE(pass().isRoyaleActive());

    // The first reward is numbered 1; after a restart the numbers go on from the stored one.
    EXPECT_EQ(pass().getGiftCount(), 1);
    // Stages 1 and 2 cost 1 + 2 = 3 points, so 4 points leave the pass on stage 2 with 1 point on
    // the bar.
    pass().setActivePointProgressBar(4);
    pass().onRewardButtonClicked(0, 1, false);
    // A second start without clearing storage: the stage, bar, gift number and flag checked below
    // must all come back from what was written.
    startPass();
    EXPECT_EQ(pass().getGiftCount(), 2);
    EXPECT_EQ(pass().getCurrentStage(), 2);
    EXPECT_EQ(pass().getActivePointProgressBar(), 1);
    EXPECT_EQ(pass().stateContainer().battlePassButtonStatePassFree[0], 1);

    const size_t queued = queue().getPendingActions().size();
    // Starting the pass is refused and must leave no action in the queue.
    EXPECT_FALSE(pass().startBattlePass());
    EXPECT_EQ(queue().getPendingActions().size(), queued);
}

TEST_F(BattlePassTest, PointsClimbTheStagesUpToTheLast) {
    startOnline();
    startPass();
    pass().setActivePointProgressBar(7);
    // 7 points cover 1 + 2 + 3 and leave 1. The bar holds just the remainder, not the total.
    EXPECT_EQ(pass().getCurrentStage(), 3);
    EXPECT_EQ(pass().getActivePointProgressBar(), 1);
    EXPECT_EQ(raw(BattlePassManager::CURRENT_STAGE), 3);
    EXPECT_EQ(raw(BattlePassManager::ACTIVE_POINT_PROGRESSBAR), 1);

    // 1 511 points in all reach the last stage, where more are not kept.
    pass().setActivePointProgressBar(1511 - 7);
    EXPECT_EQ(pass().getCurrentStage(), 43);
    EXPECT_EQ(pass().getActivePointProgressBar(), 0);
    EXPECT_TRUE(pass().isBattlepassDone());
    // Plants a leftover on the bar at the last stage, where none should exist, to show that the
    // next addition resets it to 0.
    KeyValue::raw().setInt(BattlePassManager::ACTIVE_POINT_PROGRESSBAR, 9);
    pass().setActivePointProgressBar(100);
    EXPECT_EQ(pass().getCurrentStage(), 43);
    EXPECT_EQ(raw(BattlePassManager::ACTIVE_POINT_PROGRESSBAR), 0);
}

TEST_F(BattlePassTest, AFreeStageIsReadyOnceReachedAndTakenOnceClicked) {
    startOnline();
    startPass();
    pass().setActivePointProgressBar(1 + 2 + 3 + 5); // stage 4
    // The state codes are -1 for not reached, 0 for ready and 1 for taken. Stage 5 goes through
    // all three here, as another 5 points are enough to get there from stage 4.
    EXPECT_EQ(pass().getBattlePassButtonStatePassFree(5), -1);
    pass().setActivePointProgressBar(5);
    EXPECT_EQ(pass().getBattlePassButtonStatePassFree(5), 0);
    pass().onRewardButtonClicked(5, 1, false);
    EXPECT_EQ(pass().getBattlePassButtonStatePassFree(5), 1);
    // The royale side stays at -1 even for stages 0 and 5, which have been reached.
    for (const int stage : {0, 5, 43}) {
        EXPECT_EQ(BattlePassManager::getBattlePassButtonStatePassRoyale(stage), -1);
    }
    // Stored values of 1 and above, such as 7, count as taken.
    for (const auto& [stored, state] : {std::pair{-1, -1}, std::pair{0, 0}, std::pair{1, 1}, std::pair{7, 1}}) {
        EXPECT_EQ(BattlePassManager::getBattlePassStateById(stored), state);
    }
}

TEST_F(BattlePassTest, TheTableHasItsStagesAndARewardIsPaidByItsAction) {
    const auto& table = BattlePassRewardsManager::rewardsDateBase();
    ASSERT_EQ(table.size(), 44u);
    int total = 0;
    // The last stage, 43, is left out because no stage follows it; the other 43 add up to the
    // points needed to get there.
    for (int stage = 0; stage < 43; ++stage) {
        total += table.at(stage).pointsRequired();
    }
    EXPECT_EQ(total, 1511);
    EXPECT_EQ(table.at(25).rewardPassRoyale().rewardImage, "NewPet");
    EXPECT_TRUE(table.at(25).rewardPassRoyale().isRoyale);
    EXPECT_FALSE(table.at(25).rewardPassFree().isRoyale);
    EXPECT_EQ(table.at(10).rewardPassRoyale().gift.coins, 500);
    EXPECT_EQ(table.at(10).rewardPassRoyale().gift.boosters.at(Booster::Stripes), 2);
    const BonusGift& box = table.at(43).rewardPassRoyale().gift;
    // The last box is checked against ranges, 1000 to 4999 coins and 2 or 3 of one booster, while
    // its lives and the other booster are exact.
    EXPECT_GE(box.coins, 1000);
    EXPECT_LT(box.coins, 5000);
    EXPECT_EQ(box.unlimitedLivesTime, TimeUtilsMS::kHour);
    EXPECT_GE(box.boosters.at(Booster::Start_BombStripe), 2);
    EXPECT_LE(box.boosters.at(Booster::Start_BombStripe), 3);
    EXPECT_EQ(box.boosters.at(Booster::Start_Super), 1);

    startOnline();
    const int coins = player().coins;
    // Adding the action pays the player at once; the action also stays in the queue to be sent.
    queue().addAction(BatllePassGiftAction(1, table.at(2).rewardPassFree().gift));
    EXPECT_EQ(player().coins, coins + 100);
    // Just the beginning is compared, since the time of the action follows and changes from run to
    // run.
    EXPECT_THAT(queue().getPendingActions().back()->toJSON().ToString(),
                testing::StartsWith(R"({"type":66,"data":{"eventId":66,"giftId":1,"gift":{"coins":100}},)"));
    EXPECT_THAT(BattlePassEventStartAction(66).toJSON().ToString(),
                testing::StartsWith(R"({"type":67,"data":{"BPeventId":66},)"));
}

} // namespace
} // namespace zovav
