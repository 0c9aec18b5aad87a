/*
 * Builds the season's fixed reward table and serves it by stage number. Small helpers make the
 * gifts, buildTable pairs them with image names and numbers the rows from zero, and a
 * function-local static keeps the result. The manager's constructor asks for the table's size, so
 * creating the manager already builds it. Later lookups return references into that one table,
 * which the rows of the main pop-up and the reward handlers read.
 */
#include "events/battlepass/BattlePassRewards.h"

#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"

#include <initializer_list>
#include <utility>

namespace zovav {
namespace {

using R = BattlePassRewardsManager;

BonusGift coins(int amount) {
    BonusGift gift;
    gift.coins = amount;
    return gift;
}

// Takes minutes and stores them in the time unit of TimeUtilsMS: lives(180) is three hours.
BonusGift lives(int minutes) {
    BonusGift gift;
    gift.unlimitedLivesTime = minutes * TimeUtilsMS::kMinute;
    return gift;
}

// Assigns rather than adds, so a booster listed twice keeps only its last count: {Bomb, 1}
// followed by {Bomb, 2} gives 2.
BonusGift boosters(std::initializer_list<std::pair<Booster, int>> counts) {
    BonusGift gift;
    for (const auto& [booster, count] : counts) {
        gift.boosters[booster] = count;
    }
    return gift;
}

BonusGift booster(Booster kind, int count = 1) {
    return boosters({{kind, count}});
}

// Starts from the boosters and adds coins and time to the same gift. For example, chest(500, 60,
// ...) pays 500 coins and an hour of unlimited lives along with the listed boosters.
BonusGift chest(int coinsAmount, int livesMinutes, std::initializer_list<std::pair<Booster, int>> counts) {
    BonusGift gift = boosters(counts);
    gift.coins = coinsAmount;
    gift.unlimitedLivesTime = livesMinutes * TimeUtilsMS::kMinute;
    return gift;
}

// Runs while the row array in buildTable is being filled, so the amounts are settled with the
// table and the displayed gift and the paid gift are the same. The draws share one generator, so
// changing their order changes what a given generator state produces.
BonusGift mysteryBox() {
    Random& random = URandom::generator();
    BonusGift gift;
    gift.coins = random.range(1000, 5000);
    gift.unlimitedLivesTime = random.range(1, 2) * TimeUtilsMS::kHour;
    gift.boosters[Booster::Start_BombStripe] = random.range(2, 4);
    gift.boosters[Booster::Start_Super] = random.range(1, 2);
    return gift;
}

// The position in the array is the stage number. Inserting or moving a row renumbers the stages
// after it, and with them any progress stored by stage.
std::map<int, BattlePassRewardsInfo> buildTable() {
    using enum Booster;
    // The image names point at the manager's constants and become strings only in the
    // BattlePassRewardsInfo constructor. The image and the gift of a branch must describe the same
    // reward, because the image chooses how the pop-up shows it and the gift is what gets paid.
    struct Row {
        int points;
        const char* freeImage;
        BonusGift freeGift;
        const char* royaleImage;
        BonusGift royaleGift;
    };
    // Constant names and booster kinds do not read alike, so copy the pairs with care:
    // RewardOpenBomb goes with Start_Super, RewardOpenStripes with Start_BombStripe, RewardStripes
    // with Stripes, RewardBomb with Bomb. The pet's row at stage 25 carries an empty gift, since
    // the pet is not paid as one.
    const Row rows[] = {
        {1, R::RewardUnLimLives, lives(30), R::RewardUnLimLives, lives(60)},
        {2, R::RewardOpenBomb, booster(Start_Super), R::RewardStripes, booster(Stripes)},
        {3, R::RewardCoins, coins(100), R::RewardOpenStripes, booster(Start_BombStripe)},
        {5, R::RewardOpenMove, booster(Start_Moves5), R::RewardCoins, coins(500)},
        {5, R::RewardUnLimLives, lives(15), R::RewardOpenMove, booster(Start_Moves5)},
        {10, R::RewardOpenStripes, booster(Start_BombStripe), R::RewardUnLimLives, lives(60)},
        {10, R::RewardCoins, coins(100), R::RewardBomb, booster(Bomb)},
        {10, R::RewardBomb, booster(Bomb), R::RewardOpenStripes, booster(Start_BombStripe)},
        {10, R::RewardOpenBomb, booster(Start_Super), R::RewardCoins, coins(500)},
        {15, R::RewardUnLimLives, lives(15), R::RewardBomb, booster(Bomb, 2)},
        {15, R::RewardOpenStripes, booster(Start_BombStripe), R::RewardChest,
         chest(500, 60, {{Start_BombStripe, 2}, {Stripes, 2}})},
        {15, R::RewardCoins, coins(150), R::RewardOpenBomb, booster(Start_Super)},
        {15, R::RewardOpenStripes, booster(Start_BombStripe), R::RewardBomb, booster(Bomb)},
        {15, R::RewardUnLimLives, lives(30), R::RewardCoins, coins(750)},
        {20, R::RewardOpenBomb, booster(Start_Super), R::RewardOpenStripes, booster(Start_BombStripe, 3)},
        {20, R::RewardBomb, booster(Bomb), R::RewardOpenBomb, booster(Start_Super, 2)},
        {20, R::RewardCoins, coins(150), R::RewardUnLimLives, lives(30)},
        {20, R::RewardOpenMove, booster(Start_Moves5), R::RewardBomb, booster(Bomb, 2)},
        {20, R::RewardOpenBomb, booster(Start_Super), R::RewardCoins, coins(750)},
        {20, R::RewardOpenStripes, booster(Start_BombStripe), R::RewardOpenMove, booster(Start_Moves5)},
        {30, R::RewardUnLimLives, lives(30), R::RewardOpenStripes, booster(Start_BombStripe, 3)},
        {30, R::RewardCoins, coins(200), R::RewardOpenBomb, booster(Start_Super, 2)},
        {30, R::RewardOpenBomb, booster(Start_Super), R::RewardStripes, booster(Stripes)},
        {30, R::RewardUnLimLives, lives(30), R::RewardCoins, coins(1000)},
        {40, R::RewardStripes, booster(Stripes), R::RewardOpenBomb, booster(Start_Super, 2)},
        {40, R::RewardOpenMove, booster(Start_Moves5), R::RewardNewPet, BonusGift{}},
        {40, R::RewardCoins, coins(300), R::RewardUnLimLives, lives(30)},
        {40, R::RewardBomb, booster(Bomb), R::RewardCoins, coins(1000)},
        {40, R::RewardOpenStripes, booster(Start_BombStripe), R::RewardOpenMove, booster(Start_Moves5, 2)},
        {50, R::RewardUnLimLives, lives(30), R::RewardOpenBomb, booster(Start_Super, 3)},
        {50, R::RewardCoins, coins(500), R::RewardUnLimLives, lives(60)},
        {50, R::RewardBomb, booster(Bomb), R::RewardOpenStripes, booster(Start_BombStripe, 2)},
        {60, R::RewardUnLimLives, lives(60), R::RewardOpenMove, booster(Start_Moves5, 2)},
        {60, R::RewardStripes, booster(Stripes), R::RewardCoins, coins(2000)},
        {60, R::RewardOpenStripes, booster(Start_BombStripe), R::RewardUnLimLives, lives(60)},
        {70, R::RewardChest, chest(300, 60, {{Start_BombStripe, 1}, {Start_Super, 1}}), R::RewardStripes,
         booster(Stripes, 3)},
        {70, R::RewardBomb, booster(Bomb), R::RewardOpenMove, booster(Start_Moves5, 2)},
        {70, R::RewardCoins, coins(750), R::RewardCoins, coins(2000)},
        {80, R::RewardOpenBomb, booster(Start_Super), R::RewardOpenStripes, booster(Start_BombStripe, 2)},
        {80, R::RewardUnLimLives, lives(60), R::RewardOpenBomb, booster(Start_Super, 3)},
        {80, R::RewardStripes, booster(Stripes), R::RewardBomb, booster(Bomb, 3)},
        {80, R::RewardCoins, coins(1000), R::RewardCoins, coins(3000)},
        {80, R::RewardUnLimLives, lives(60), R::RewardUnLimLives, lives(180)},
        {80, R::RewardChest, chest(500, 60, {{Start_BombStripe, 2}, {Stripes, 2}}), R::RewardMysteryBox, mysteryBox()},
    };
    std::map<int, BattlePassRewardsInfo> table;
    int stage = 0;
    for (const Row& row : rows) {
        // The keys rise by one from 0, so emplace never meets an existing stage, and the 44 rows
        // fill keys 0 to 43 without gaps.
        table.emplace(stage, BattlePassRewardsInfo(stage, row.points, row.freeImage, row.royaleImage, row.freeGift,
                                                   row.royaleGift));
        ++stage;
    }
    return table;
}

} // namespace

// Takes strings and gifts by value and moves them into place. The designated initialisers must
// follow the field order of BattlePassReward. isRoyale is fixed here and later tells the manager
// which branch a click belongs to.
BattlePassRewardsInfo::BattlePassRewardsInfo(int stage, int pointsRequired, std::string freeImage,
                                             std::string royaleImage, BonusGift freeGift, BonusGift royaleGift)
    : stage_(stage), pointsRequired_(pointsRequired), passFreeReward_{.isRoyale = false,
                                                                      .rewardImage = std::move(freeImage),
                                                                      .gift = std::move(freeGift)},
      passRoyaleReward_{.isRoyale = true, .rewardImage = std::move(royaleImage), .gift = std::move(royaleGift)} {}

// The count comes from the table itself, so adding a row also adds a row to the main pop-up
// without another number to change.
BattlePassRewardsManager::BattlePassRewardsManager() : rewardQuantity(static_cast<int>(rewardsDateBase().size())) {}

const std::map<int, BattlePassRewardsInfo>& BattlePassRewardsManager::rewardsDateBase() {
    // Built on the first call and, by the rules for local statics, only once even if threads race
    // to it. The map never changes afterwards, so references to its entries stay valid while the
    // program runs.
    static const std::map<int, BattlePassRewardsInfo> table = buildTable();
    return table;
}

const BattlePassRewardsInfo& BattlePassRewardsManager::getBattlePassRewardInfo(int id) const {
    // at() throws std::out_of_range for an unknown stage, such as -1 or 44, and unlike operator[]
    // it works on a const map and cannot add an entry.
    return rewardsDateBase().at(id);
}

} // namespace zovav
