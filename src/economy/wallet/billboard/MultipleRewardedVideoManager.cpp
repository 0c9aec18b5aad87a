/*
 * Tracks a player's progress through the video series and works out what each step pays. The count
 * and start time live in the player's record and change through the two pending actions at the
 * end, whose `updatePlayer` calls back into the static `accept` methods. Prizes are never stored
 * ahead: they are drawn afresh from a seed kept on the device plus the step's index, so a preview
 * and the later payment agree while the seed stays the same. The usual order is `onBeforePopUp`,
 * `getPopUpMode`, `showRewardedVideo`, then `giveReward`.
 */
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "backend/rewards/PendingActionUtils.h"
#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/adverts/RewardedAds.h"
#include "services/adverts/RewardedVideoViewer.h"

#include <algorithm>

namespace zovav {
namespace {

using PrizeItem = MultipleRewardedVideoManager::PrizeItem;
using PrizeType = MultipleRewardedVideoManager::PrizeType;

constexpr int kFeatureFromNextLevel = 11;
// Steps are indexed from zero, so the fifth video is step 4.
constexpr int kLastStep = MultipleRewardedVideoManager::MaxVideoCount - 1;
/// A rare prize is drawn when a roll of 0 to 99 is at most this.
constexpr int kRareChance = 5;

PrizeItem coins(int quantity) {
    return {.type = PrizeType::Coins, .quantity = quantity};
}

PrizeItem booster(Booster kind) {
    return {.type = PrizeType::Booster, .quantity = 1, .booster = kind};
}

PrizeItem lives(int64_t duration) {
    return {.type = PrizeType::UnlimitedLives, .unlimitedLivesTime = duration};
}

const PlayerMultipleRewarded& series() {
    return Api::Instance().currentPlayer().multipleRewarded;
}

} // namespace

bool MultipleRewardedVideoManager::isFeatureAvailable() {
    return Api::Instance().isOnline() && playerNextLevel() >= kFeatureFromNextLevel;
}

int MultipleRewardedVideoManager::getCompletedVideosCount() {
    return series().count;
}

bool MultipleRewardedVideoManager::completedAllVideos() {
    return getCompletedVideosCount() >= MaxVideoCount;
}

int64_t MultipleRewardedVideoManager::getEndTime() {
    return TimeUtilsMS::clampTime(series().startTime) + RESET_AFTER_MS;
}

// The exact end moment already counts as passed.
bool MultipleRewardedVideoManager::isResetTimePassed() {
    return TimeUtilsMS::Now() >= getEndTime();
}

bool MultipleRewardedVideoManager::isWaiting() {
    return completedAllVideos() && !isResetTimePassed();
}

// Waiting is tested first, so a finished series shows its countdown even when an advert is ready.
// `Rewarding` is never returned here; the pop-up enters that mode itself.
MultipleRewardedVideoManager::PopUpMode MultipleRewardedVideoManager::getPopUpMode() {
    if (isWaiting()) {
        return PopUpMode::Waiting;
    }
    return RewardedAds::canShowRewarded() ? PopUpMode::Watching : PopUpMode::NoVideoAvailable;
}

void MultipleRewardedVideoManager::onBeforePopUp() {
    if (isResetTimePassed()) {
        reset();
    }
}

void MultipleRewardedVideoManager::reset() {
    ApiPendingActions::Instance().addAction(MultipleRewardedVideoResetAction());
    // The seed comes from `startTime`, the field that the reset action writes, so the action is
    // added first.
    updateSeedByTimestamp(series().startTime);
}

void MultipleRewardedVideoManager::acceptReset(Player& player, int64_t actionTime) {
    player.multipleRewarded.count = 0;
    player.multipleRewarded.startTime = actionTime;
}

// The count stops at five, and `lastFinish` is stamped on reaching it. A further call would stamp
// it again; `MultipleRewardedVideoAction::updatePlayer` prevents that by returning early on a full
// series.
void MultipleRewardedVideoManager::acceptOneVideoWatch(Player& player, int64_t actionTime) {
    PlayerMultipleRewarded& watched = player.multipleRewarded;
    watched.count = std::min(watched.count + 1, MaxVideoCount);
    if (watched.count == MaxVideoCount) {
        watched.lastFinish = actionTime;
    }
}

MultipleRewardedVideoManager::PrizeList MultipleRewardedVideoManager::giveReward() {
    // The number of videos already counted is the index of the step being completed: with none
    // watched this pays step 0, with four watched step 4. The list is drawn before the action is
    // added, because the action raises the count.
    PrizeList prizes = getRewardListByIndex(getCompletedVideosCount());
    ApiPendingActions::Instance().addAction(MultipleRewardedVideoAction(getRewardGiftByPrizeList(prizes)));
    return prizes;
}

// Gives the same list for the same seed and index, since each call builds its own generator. The
// order and number of draws are part of the result: adding, removing or moving one changes the
// prizes that follow. An index outside the series is clamped, so 7 is treated as step 4.
MultipleRewardedVideoManager::PrizeList MultipleRewardedVideoManager::getRewardListByIndex(int index) {
    index = std::clamp(index, 0, kLastStep);
    const size_t wanted = static_cast<size_t>(getTotalPrizesCount(index));
    Random generator(static_cast<std::uint64_t>(getSeedForRewardIndex(index)));
    PrizeList result;

    PrizeList rare = getRareItemsList(index);
    // Taken before the loop because `rare` shrinks as prizes are won; each rare prize on offer
    // gives one roll.
    const size_t rolls = rare.size();
    for (size_t roll = 0; roll < rolls; ++roll) {
        // Rolls 0 to 5 pass, which is 6 chances in 100.
        if (generator.range(0, 100) > kRareChance || rare.empty()) {
            continue;
        }
        const PrizeItem prize = getRandomPrizeFromList(rare, generator);
        removeOnePrizeFromList(rare, prize);
        if (result.size() < wanted) {
            result.push_back(prize);
        }
    }

    PrizeList regular = getRegularItemsList(index);
    // Regular prizes fill the places left. Step 4 offers seven entries, three of them coins;
    // drawing coins leaves four, still enough for its three prizes.
    while (result.size() < wanted && !regular.empty()) {
        const PrizeItem prize = getRandomPrizeFromList(regular, generator);
        result.push_back(prize);
        // One step pays at most one amount of coins.
        if (prize.type == PrizeType::Coins) {
            std::erase_if(regular, [](const PrizeItem& item) { return item.type == PrizeType::Coins; });
        } else {
            removeOnePrizeFromList(regular, prize);
        }
    }
    return result;
}

BonusGift MultipleRewardedVideoManager::getRewardGiftByPrizeList(const PrizeList& list) {
    BonusGift gift;
    for (const PrizeItem& prize : list) {
        addPrizeToBonusGift(gift, prize);
    }
    return gift;
}

// Coins add up, but a booster or a lives prize overwrites what the gift held for it. The draw
// therefore must not give the same booster or two lives prizes in one list, which it ensures by
// removing each one drawn.
void MultipleRewardedVideoManager::addPrizeToBonusGift(BonusGift& gift, const PrizeItem& prize) {
    switch (prize.type) {
        case PrizeType::Coins: gift.coins += prize.quantity; break;
        case PrizeType::Booster: gift.boosters[prize.booster] = prize.quantity; break;
        case PrizeType::UnlimitedLives: gift.unlimitedLivesTime = prize.unlimitedLivesTime; break;
    }
}

// Steps 0 to 4 pay 1, 2, 2, 2 and 3 prizes.
int MultipleRewardedVideoManager::getTotalPrizesCount(int index) {
    if (index <= 0) {
        return 1;
    }
    return index >= kLastStep ? 3 : 2;
}

MultipleRewardedVideoManager::PrizeList MultipleRewardedVideoManager::getRareItemsList(int index) {
    PrizeList rare{booster(Booster::Bomb)};
    if (index >= 3) {
        rare.push_back(booster(Booster::Stripes));
    }
    return rare;
}

// The richer table starts at step 3, the same step at which the rare list grows.
MultipleRewardedVideoManager::PrizeList MultipleRewardedVideoManager::getRegularItemsList(int index) {
    PrizeList regular = index < 3 ? PrizeList{coins(50), coins(100), lives(30 * TimeUtilsMS::kMinute)}
                                  : PrizeList{coins(150), coins(200), coins(500), lives(TimeUtilsMS::kHour)};
    for (const Booster kind : {Booster::Start_Super, Booster::Start_BombStripe, Booster::Start_Moves5}) {
        regular.push_back(booster(kind));
    }
    return regular;
}

// The list must not be empty, as there would be no valid index to draw; both callers check this
// first.
MultipleRewardedVideoManager::PrizeItem MultipleRewardedVideoManager::getRandomPrizeFromList(const PrizeList& list,
                                                                                             Random& generator) {
    return list.at(static_cast<size_t>(generator.range(0, static_cast<int>(list.size()))));
}

// Compares all fields and erases the first match; a prize that is not in the list changes nothing.
void MultipleRewardedVideoManager::removeOnePrizeFromList(PrizeList& list, const PrizeItem& prize) {
    if (const auto found = std::ranges::find(list, prize); found != list.end()) {
        list.erase(found);
    }
}

// Zero means that no seed is stored yet, and it is then derived from the series start in whole
// hours. A `startTime` of 7300000 gives seed 2, so step 3 draws with 5.
int MultipleRewardedVideoManager::getSeed() {
    if (const int stored = seed_.getValue(); stored != 0) {
        return stored;
    }
    updateSeedByTimestamp(series().startTime);
    return seed_.getValue();
}

void MultipleRewardedVideoManager::setSeed(int value) {
    if (seed_.getValue() != value) {
        seed_.setValue(value);
    }
}

bool MultipleRewardedVideoManager::isIntroShown() {
    return isIntroShown_.getValue();
}

void MultipleRewardedVideoManager::setIntroShown(bool shown) {
    if (isIntroShown_.getValue() != shown) {
        isIntroShown_.setValue(shown);
    }
}

void MultipleRewardedVideoManager::showRewardedVideo(CallbackSuccess callback) {
    RewardedVideoViewer::showVideoRoute(RewardedVideoReferrer::MultipleRewardedVideo, std::move(callback));
}

// A full series neither pays nor counts. The gift was fixed when the action was made, so applying
// it does not depend on the seed on the device.
void MultipleRewardedVideoAction::updatePlayer(Player& player) const {
    if (player.multipleRewarded.count >= MultipleRewardedVideoManager::MaxVideoCount) {
        return;
    }
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
    MultipleRewardedVideoManager::acceptOneVideoWatch(player, actionTime);
}

void MultipleRewardedVideoAction::describe(JsonFields& json) {
    json("gift", gift);
    json("shouldKeep", shouldKeep);
}

void MultipleRewardedVideoResetAction::updatePlayer(Player& player) const {
    // Uses the action's own time rather than the current clock, so applying it later gives the
    // same window.
    MultipleRewardedVideoManager::acceptReset(player, actionTime);
}

} // namespace zovav
