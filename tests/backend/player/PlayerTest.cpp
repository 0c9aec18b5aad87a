#include "backend/player/Player.h"

#include "backend/actions/PendingAction.h"
#include "backend/social/FriendsList.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using PlayerTest = AppTest;

// Every value differs, so that two fields bound to one key cannot pass.
constexpr const char* kWholeRecord =
    R"({"playerId":"p7","name":"Ann","avatar":3,"photo":"https://x/a.png","nick":"annie","wendrickName":"Oak Hill",)"
    R"("petName":"Rex","vid":"fb:55","metaGame":{"boughtModifications":[null,[4,2],null,[9]],)"
    R"("activeModifications":[null,[0,4],null,[0,0,9]]},)"
    R"("holidayEvent":{"currency":11,"gift":2,"decor":[[5,1000]],"eventId":12,"tasks":[[6,10,13]]},)"
    R"("magicBallsEvent":{"eventId":14,"balls":15,"league":["a","b"],"matching":16},)"
    R"("tasks":[[1,10],[2,1,1000],[3,10,0,17]],"crystals":18,"coins":19,"experience":20,"level":[21,22],"launch":23,)"
    R"("localTime":false,"booster":[24,0,25],"pendingPayments":[{"pid":"coins1","paymentId":"pay9"}],)"
    R"("paymentHistory":[26],"newDecor":[[27,28]],"ulives_st":2000,"ulives":2592000000,"serverNow":3000,"created":4000,)"
    R"("prev_launch":5000,"day":29,"allowRewardedVideo":true,"lastRewardedVideoWatch":6000,"rewardedVideoEvery":30,)"
    R"("isDailyBonus":true,"dbon_spins":31,"decorDailyBonus":{"isTime":true,"bonusId":32,"supposedDayId":33},)"
    R"("paywall":34,"achievements":[35],"lastPayment":7000,"friends":["p8"],"piggyStart":8000,"piggyCoins":36,)"
    R"("piggyPass":37,"piggySteps":38,"growUpEventLevel":39,"growUpEventStart":0,"growUpEventGiftLevel":40,)"
    R"("bonusCollection":{"eventId":41,"levels":42,"lives":43,"gifts":44,"lastLose":9000},)"
    R"("birdTree":{"gift":45,"eventId":46},"treasureChest":{"eventStartDate":10000,"gift":47,"eventStartLevel":48},)"
    R"("multipleRewarded":{"count":49,"lastFinish":11000,"startTime":12000},"isFirstFbLogIn":true,)"
    R"("isDecorDailyBonusBought":false,"isBattlePassRoyaleTicketBought":true,"isBattlePassPetBought":false})";

TEST_F(PlayerTest, AWholeRecordIsWrittenBackAsItCame) {
    const auto player = JSONObject::read<Player>(JSONObject(kWholeRecord));
    EXPECT_EQ(player.toJSON().ToString(), kWholeRecord);
    EXPECT_EQ(player.metaGame.activeModifications.at(3).at(ModificationType::Cloth), 9);
    EXPECT_EQ(player.getLastLevel(), 2);
}

TEST_F(PlayerTest, MissingKeysResetOrKeepTheirFields) {
    auto player = JSONObject::read<Player>(JSONObject(kWholeRecord));
    player.fromJSON(JSONObject(R"({"newDecor":[[1],7,[2,15]],"requests":[4,{"type":2,"name":"Bo"}]})"));

    EXPECT_EQ(player.coins, 0);
    EXPECT_TRUE(player.level.empty());
    EXPECT_TRUE(player.metaGame.boughtModifications.empty());
    EXPECT_EQ(player.completedTasks.size(), 3u);
    EXPECT_THAT(player.friends, ElementsAre("p8"));
    EXPECT_THAT(player.newPaidDecor, ElementsAre(TaskPaidDecorItem{2, 15}));
    ASSERT_EQ(player.requests.size(), 1u);
    EXPECT_EQ(player.requests[0].type, RequestType::SendLives);
    EXPECT_FALSE(player.toJSON().hasKey("requests"));
}

TEST_F(PlayerTest, TimesMoveToTheDeviceClockOnce) {
    auto player = JSONObject::read<Player>(JSONObject(kWholeRecord));
    player.convertToLocalTime(3000, 2900);
    player.convertToLocalTime(3000, 1);

    const std::vector moved{player.completedTasks[1].endTime,
                            player.unlimitedLifesStartTime,
                            player.created,
                            player.previousLaunch,
                            player.lastRewardedVideoWatch,
                            player.piggyStart,
                            player.bonusCollection.lastLose,
                            player.multipleRewarded.lastFinish,
                            player.multipleRewarded.startTime};
    EXPECT_THAT(moved, ElementsAre(900, 1900, 3900, 4900, 5900, 7900, 8900, 10900, 11900));
    const std::vector kept{player.growUpEventStart, player.lastUpdateTime, player.lastPaymentDate,
                           player.treasureChest.eventStartDate, player.holidayEvent.completedTasks[0].endTime};
    EXPECT_THAT(kept, ElementsAre(0, 3000, 7000, 10000, 13));
}

// Damage may put any 64-bit number where a time belongs, and the game subtracts times freely.
TEST_F(PlayerTest, TimesFarOffAreReadCloseEnoughToSubtract) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    auto player = JSONObject::read<Player>(JSONObject(fmt::format(
        R"({{"created":{0},"prev_launch":{1},"serverNow":{1},"ulives_st":{0},"ulives":{1},"tasks":[[1,1,{0}]],)"
        R"("multipleRewarded":{{"lastFinish":{1}}}}})",
        kLeast, kMost)));
    EXPECT_EQ(player.created, -TimeUtilsMS::kFarthest);
    EXPECT_EQ(player.unlimitedLifesDuration, TimeUtilsMS::kFarthest);
    EXPECT_EQ(player.completedTasks.at(0).endTime, -TimeUtilsMS::kFarthest);

    // Under the sanitizers an overflow here fails the test.
    player.convertToLocalTime(player.lastUpdateTime, -TimeUtilsMS::kFarthest);
    EXPECT_GT(TimeUtilsMS::Now() - player.created, 0);

    const PendingActionPtr action = PendingActionRegistry().readPendingAction(JSONObject(fmt::format(
        R"({{"type":{},"time":{},"data":{{"coins":1}}}})", static_cast<int>(PendingActionType::UseCoins), kMost)));
    EXPECT_EQ(action->actionTime, TimeUtilsMS::kFarthest);
}

TEST_F(PlayerTest, NamesFallBackInOrder) {
    PlayerShort player;
    player.setName("Ann Lee");
    player.isMe = true;
    EXPECT_EQ(player.name(), "Me");
    EXPECT_EQ(player.friendName(), "Friend");
    EXPECT_EQ(player.dialogName(), std::nullopt);

    player.socialAccount = SocialFriend{.id = "5", .name = "Anna Lee", .firstName = "Anna"};
    EXPECT_EQ(player.name(), "Ann Lee");
    EXPECT_EQ(player.dialogName(), "Anna");

    player.nickname = "annie";
    EXPECT_EQ(player.dialogName(), "annie");
    EXPECT_EQ(player.friendName(), "Anna Lee");
}

TEST_F(PlayerTest, AFriendIsListedOnce) {
    const auto list = JSONObject::read<FriendsList>(JSONObject(
        R"({"social":[{"playerId":"a","lastLevel":9}],"game":[{"playerId":"a"},{"playerId":"b"},{}],
            "random":[{"playerId":"b"},{"playerId":"c"}]})"));
    EXPECT_EQ(list.allFriends().size(), 2u);
    EXPECT_EQ(list.socialFriends.at(0).getLastLevel(), 9);
    EXPECT_FALSE(list.isGameFriend("a"));
    EXPECT_TRUE(list.isFriend("b"));
    ASSERT_EQ(list.randomFriends.size(), 1u);
    EXPECT_EQ(list.randomFriends[0].playerId, "c");
}

} // namespace
} // namespace zovav
