/*
 * Keeps one plan, a booster id and the time from which a video can earn it, in memory and in the
 * key-value store. `init` must run first, to load the plan and to listen for player updates that
 * may fill an empty one. A successful video queues the reward action, draws the next plan and only
 * then answers the caller.
 */
#include "economy/wallet/videos/StartingBoosterRewardManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/rewards/PendingActionUtils.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/adverts/RewardedAds.h"
#include "services/adverts/RewardedVideoViewer.h"

#include <algorithm>

namespace zovav {
namespace {

constexpr std::string_view kNextBoosterIdKey = "starting_booster.next_booster_id";
constexpr std::string_view kTimerResetKey = "starting_booster.timer_reset";
constexpr std::string_view kTimeAvailableKey = "starting_booster.time_available";

float weightOf(Booster booster) {
    switch (booster) {
        case Booster::Start_BombStripe: return 0.6f;
        case Booster::Start_Super: return 0.3f;
        case Booster::Start_Moves5: return 0.1f;
        // A booster without a weight adds nothing to the sum in `planNextBoosterId`.
        default: return 0;
    }
}

} // namespace

std::span<const Booster> StartingBoosterRewardManager::getAvailableBoosters() {
    return BoosterManager::getStartingBoosters();
}

int StartingBoosterRewardManager::planNextBoosterId(std::span<const Booster> list) {
    if (list.empty()) {
        return -1;
    }
    float sum = 0;
    for (const Booster booster : list) {
        sum += weightOf(booster);
    }
    // The draw is scaled to the weights present, which need not add up to 1. With 0.6, 0.3 and 0.1
    // in that order, a value of 0.7 passes the first, drops to about 0.1 and takes the second. A
    // list of just the first two gives them chances of 2/3 and 1/3.
    float value = URandom::generator().value() * sum;
    for (const Booster booster : list) {
        if (value <= weightOf(booster)) {
            return BoosterManager::getServerIdByBooster(booster);
        }
        value -= weightOf(booster);
    }
    // Rounding in the subtractions can leave a little over after the last weight.
    return BoosterManager::getServerIdByBooster(list.back());
}

void StartingBoosterRewardManager::init() {
    Api::Instance().signalPlayerUpdated.add(this, [this] { planIfNone(); });

    const int64_t now = TimeUtilsMS::Now();
    const int storedId = KeyValue::readInt(kNextBoosterIdKey, -1);
    const bool isOffered =
        std::ranges::count(getAvailableBoosters(), BoosterManager::getBoosterByServerId(storedId)) > 0;
    // A stored booster that is not on offer now is dropped, and `planIfNone` below draws another.
    nextBoosterId_ = isOffered ? storedId : -1;
    timeAvailable_ = KeyValue::readLong(kTimeAvailableKey, -1);

    int64_t timerReset = KeyValue::readLong(kTimerResetKey, now);
    // Whole days are compared, not elapsed time: 23:59 and 00:01 UTC are different days. The new
    // draw also restarts the half-hour wait.
    if (timerReset / TimeUtilsMS::kDay != now / TimeUtilsMS::kDay) {
        timerReset = now;
        planNextReward();
    }
    KeyValue::writeLong(kTimerResetKey, timerReset);
    planIfNone();
}

bool StartingBoosterRewardManager::isTimePassed() const {
    // Without the check for a plan, the unset time of -1 would count as passed.
    return isPlanned() && timeAvailable_ <= TimeUtilsMS::Now();
}

StartingBoosterState StartingBoosterRewardManager::getStartingBoosterState() const {
    if (!isPlanned() || !RewardedAds::isSupported()) {
        return StartingBoosterState::Hidden;
    }
    if (!isTimePassed()) {
        return StartingBoosterState::Timer;
    }
    // A due booster stays hidden until a video can be shown, though its countdown was visible
    // before.
    return RewardedAds::canShowRewarded() ? StartingBoosterState::Available : StartingBoosterState::Hidden;
}

const Sprite* StartingBoosterRewardManager::getNextBoosterIcon() const {
    return isPlanned() ? BoosterManager::getSpriteByBooster(BoosterManager::getBoosterByServerId(nextBoosterId_))
                       : nullptr;
}

void StartingBoosterRewardManager::showRewardedVideo(CallbackSuccess callback) {
    if (!isTimePassed()) {
        callIfSet(callback, false);
        return;
    }
    const auto onAnswer = [this, callback = std::move(callback)](bool success) {
        if (success) {
            rewardedVideoCallback();
        }
        callIfSet(callback, success);
    };
    RewardedVideoViewer::showVideoRoute(RewardedVideoReferrer::StartingBoosters, owned(this, onAnswer));
}

void StartingBoosterRewardManager::rewardedVideoCallback() {
    // Stored together, so that a crash can neither lose the booster nor leave its plan to be paid again.
    const KeyValue::Transaction transaction;
    // The action must take the id before `planNextReward` overwrites it.
    ApiPendingActions::Instance().addAction(StartingBoosterRewardAction(nextBoosterId_));
    planNextReward();
}

void StartingBoosterRewardManager::planNextReward() {
    nextBoosterId_ = planNextBoosterId(getAvailableBoosters());
    // That is 1,800,000 ms from now. An empty list still stores this time, but its id of -1 keeps
    // the plan unset, so the next `planIfNone` tries again.
    timeAvailable_ = TimeUtilsMS::Now() + kAvailableEveryMs;
    KeyValue::writeInt(kNextBoosterIdKey, nextBoosterId_);
    KeyValue::writeLong(kTimeAvailableKey, timeAvailable_);
    // Raised last, so that listeners read the new id and time.
    onNextPlanned.raise();
}

void StartingBoosterRewardManager::planIfNone() {
    if (!isPlanned()) {
        planNextReward();
    }
}

void StartingBoosterRewardAction::updatePlayer(Player& player) const {
    BoostersPendingActionUtils::addBoosterByServerId(player, boosterId, 1);
}

} // namespace zovav
