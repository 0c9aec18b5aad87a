#include "backend/player/Player.h"
#include "backend/rewards/PendingActionUtils.h"
#include "backend/rewards/Products.h"
#include "framework/util/TimeUtilsMS.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;
constexpr int64_t kHour = TimeUtilsMS::kHour;

template <class Record>
std::string rewritten(const char* text) {
    return JSONObject::read<Record>(JSONObject(text)).toJSON().ToString();
}

TEST(RewardsTest, BundlesKeepOnlyWhatPaysSomething) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"coins":-10,"crystals":0,"boosters":[]})", "{}"},
        {R"({"crystals":2,"unlimitedLives":3600000,"coins":500})",
         R"({"coins":500,"unlimitedLives":3600000,"crystals":2})"},
        {R"({"boosters":[{"id":1,"q":2},{"id":0,"q":1},{"id":1,"q":5}]})",
         R"({"boosters":[{"id":1,"q":5},{"id":0,"q":1}]})"},
        {R"({"boosters":[{"id":1,"q":2,"serverId":3},{"serverId":4,"quantity":6},{"id":99,"q":1}]})",
         R"({"boosters":[{"id":1,"q":2},{"id":4,"q":6}]})"},
        {R"({"modifications":[{"animalId":2}]})", R"({"modifications":[{"animalId":2,"modificationId":0}]})"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(rewritten<BonusGift>(text), expected);
    }
}

TEST(RewardsTest, ProductsReadBackUnchanged) {
    for (const char* text : {R"({"coins":9,"id":"a"})", R"({"coins":9,"id":"a","boosters":[]})",
                             R"({"coins":9,"id":"a","boosters":[[3,2]],"livesDuration":2592000000})"}) {
        EXPECT_EQ(rewritten<InnerProduct>(text), text);
    }
    const char* row =
        R"({"id":"c1","price":2,"benefit":{"coins":5},"extraBenefits":[{"id":"mini","benefit":{"coins":7}}]})";
    EXPECT_EQ(rewritten<Purchase>(row), row);
}

TEST(RewardsTest, AGiftNeverOverflowsABalance) {
    Player player;
    player.coins = std::numeric_limits<int>::max() - 1;
    const BonusGift gift{.coins = 5, .crystals = -3, .boosters = {{Booster::Start_Moves5, 2}, {Booster::Bomb, -1}}};
    TransactionsPendingActionsUtils::addGift(player, gift, 0);
    BoostersPendingActionUtils::addBoosterByServerId(player, 1'000'000, 1);

    EXPECT_EQ(player.coins, std::numeric_limits<int>::max());
    EXPECT_EQ(player.crystals, 0);
    EXPECT_THAT(player.boosters, ElementsAre(0, 0, 2));
}

TEST(RewardsTest, UnlimitedLivesStackByTheTimeOfTheGift) {
    const struct {
        int64_t running, giftAt, start, duration;
    } cases[] = {{2, 1, 0, 3}, {2, 2, 2, 1}, {30, 23, 0, 31}, {30, 25, 25, 1}};
    for (const auto& hours : cases) {
        Player player;
        player.unlimitedLifesDuration = hours.running * kHour;
        TransactionsPendingActionsUtils::addGift(player, {.unlimitedLivesTime = kHour}, hours.giftAt * kHour);
        EXPECT_EQ(player.unlimitedLifesStartTime, hours.start * kHour);
        EXPECT_EQ(player.unlimitedLifesDuration, hours.duration * kHour);
    }
}

TEST(RewardsTest, AShopEntryConfirmsWhatItPays) {
    const auto row = std::make_shared<Purchase>(JSONObject::read<Purchase>(
        JSONObject(R"({"benefit":{"coins":5,"crystals":3},"extraBenefits":[{"id":"mini","benefit":{"coins":7}}]})")));
    CoinsPurchase coins(CoinsPurchase::Type::Coins, row);
    coins.registeredConfirmation = std::make_shared<PaymentConfirmationInfo>();

    EXPECT_EQ(coins.getGift("other").coins, 5);
    EXPECT_EQ(coins.confirmationInfo("mini").quantity, 7);
    EXPECT_EQ(coins.getGift(std::nullopt).coins, 7);
    EXPECT_EQ(coins.registeredConfirmation->quantity, 7);
    EXPECT_EQ(CoinsPurchase(CoinsPurchase::Type::Crystals, row).confirmationInfo(std::nullopt).quantity, 3);
}

} // namespace
} // namespace zovav
