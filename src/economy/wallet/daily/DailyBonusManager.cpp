/*
 * Runs the daily prize wheel: whether it can be spun, which sector comes up, what the sector holds
 * and how the prize reaches the player. A drawn sector number is turned into a gift by
 * getSectorGift, and getDailyBonusReward queues that gift as an action. The action's updatePlayer
 * adds the gift and updates the flag and spin count that getDailyBonusMode reads.
 */
#include "economy/wallet/daily/DailyBonusManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiOnline.h"
#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "backend/rewards/PendingActionUtils.h"
#include "framework/text/Translation.h"
#include "framework/util/Random.h"
#include "framework/util/Rounding.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/adverts/RewardedAds.h"

namespace zovav {
namespace {

constexpr int kSectorCount = 8;

BonusGift coinsPrize(int coins) {
    BonusGift gift;
    gift.coins = coins;
    gift.title = Translation::_("Coins");
    return gift;
}

BonusGift boosterPrize(Booster booster) {
    BonusGift gift;
    gift.boosters[booster] = 1;
    gift.title = Translation::_("Booster");
    return gift;
}

BonusGift jackpot() {
    BonusGift gift;
    gift.coins = 1000;
    gift.boosters = {{Booster::Bomb, 3}, {Booster::Start_BombStripe, 3}, {Booster::Start_Super, 3}};
    gift.unlimitedLivesTime = 3 * TimeUtilsMS::kHour;
    gift.title = Translation::_("Jackpot");
    return gift;
}

} // namespace

DailyBonusMode DailyBonusManager::getDailyBonusMode() {
    const Player& player = Api::Instance().currentPlayer();
    // A player whose daily flag is still set passes whatever the spin count; once it is cleared,
    // the count must be below the maximum. Being offline rules out both.
    if (!ApiOnline::isOnline() || (!player.isDailyBonus && player.dbonSpins >= MaxDailyBonusSpins)) {
        return DailyBonusMode::NotAvailable;
    }
    return RewardedAds::canShowRewarded() ? DailyBonusMode::RewardedVideo : DailyBonusMode::RewardedVideoNoFill;
}

bool DailyBonusManager::isDailyBonusLevelReached() {
    return playerNextLevel() > GameStory::DailyBonus_MinNextLevel;
}

int DailyBonusManager::getDailyBonusSector() {
    Random& random = URandom::generator();
    // Sector 0, the jackpot, has its own probability; otherwise one of the other sectors is drawn.
    return random.value() < JackPotProbability ? 0 : random.range(1, kSectorCount);
}

std::optional<BonusGift> DailyBonusManager::getSectorGift(int sector) {
    // The pictures of prize-wheel.xml are in the same order.
    const std::array<BonusGift, kSectorCount> prizes{
        jackpot(),
        boosterPrize(Booster::Start_Super),
        boosterPrize(Booster::Start_Moves5),
        coinsPrize(50),
        boosterPrize(Booster::Stripes),
        boosterPrize(Booster::Bomb),
        boosterPrize(Booster::Start_BombStripe),
        coinsPrize(100),
    };
    if (sector < 0 || sector >= kSectorCount) {
        return std::nullopt;
    }
    return prizes[static_cast<size_t>(sector)];
}

bool DailyBonusManager::canAutoOpenDailyBonusPopUp() {
    const DailyBonusMode mode = getDailyBonusMode();
    const bool canSpin = mode == DailyBonusMode::Simple || mode == DailyBonusMode::RewardedVideo;
    // Compares whole day numbers rather than elapsed time, so an opening shortly before the day
    // turns does not block one shortly after.
    const bool openedToday =
        dailyPopUpOpenLastTime.getValue() / TimeUtilsMS::kDay == TimeUtilsMS::Now() / TimeUtilsMS::kDay;
    return canSpin && !openedToday && isDailyBonusLevelReached();
}

void DailyBonusManager::getDailyBonusReward(const BonusGift& gift) {
    ApiPendingActions::Instance().addAction(
        DailyBonusRewardAction(gift, !Api::Instance().currentPlayer().isDailyBonus));
    dailyBonusTimeUsage.setValue(TimeUtilsMS::Now());
    if (playerNextLevel() > GameStory::EXTRA_PUSHES_TILL_LEVEL) {
        signalOnPlanPush.raise();
    }
}

void DailyBonusRewardAction::updatePlayer(Player& player) const {
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
    player.isDailyBonus = false;
    // The daily spin restarts the count at 1 and each video spin adds one: a count of 4 left from
    // before becomes 1, then 2 after a video.
    player.dbonSpins = isVideo ? saturatingAdd(player.dbonSpins, 1) : 1;
}

void DailyBonusRewardAction::describe(JsonFields& json) {
    json("gift", gift);
    json("isVideo", isVideo);
}

} // namespace zovav
