/*
 * Keeps the count of lives, the moment the next one is due and the window of unlimited lives, and
 * tells listeners of changes through signals. Count and due time are stored on the device, while
 * the window is taken from the player record on each update. A tick each second compares both with
 * the clock: it either holds the count at UNLIM_QUANTITY or adds the lives that have come due.
 * Spending a life starts the timer, and reaching full stops it.
 */
#include "economy/wallet/lives/LifeManager.h"

#include "backend/client/Api.h"
#include "backend/rewards/PendingActionUtils.h"
#include "economy/wallet/products/ProductId_Inner.h"
#include "framework/core/EachSecond.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {
namespace {

/// From the first new life to the last, with five minutes to spare.
constexpr int64_t kFullLivesPushDelay =
    (LifeManager::fullLivesCount - 1) * LifeManager::kAddLifeEveryMs + 5 * TimeUtilsMS::kMinute;
// The reminder about unlimited lives is planned for this long before the window ends.
constexpr int64_t kUnlimitedLivesPushAhead = TimeUtilsMS::kHour;

} // namespace

void LifeManager::init() {
    lifeQuantity_ = KeyValue::readInt(STORAGE_LIVES_KEY, fullLivesCount);
    timeToAddLife_ = KeyValue::readLong(STORAGE_TIME_TO_ADD_LIFE);

    Api::Instance().signalPlayerUpdated.add(this, &LifeManager::onPlayerUpdate);
    // The window has to be read before the first tick below, which decides by it between unlimited
    // and earned lives.
    onPlayerUpdate(Api::Instance().currentPlayer());

    EachSecond::Instance().signalEachSecond.add(this, &LifeManager::updateTimeToNext);
    EachSecond::Instance().signalOnResume.add(this, &LifeManager::onAppResume);
    updateTimeToNext();
}

int64_t LifeManager::getUnlimitedLivesRemain() const {
    return std::max<int64_t>(unlimitedLivesStart_ + unlimitedLivesDuration_ - TimeUtilsMS::Now(), 0);
}

InnerProduct LifeManager::refillLivesProduct() const {
    return lifeQuantity_ > 1 ? ProductId_Inner::RefillLivesSmall() : ProductId_Inner::RefillLivesFull();
}

bool LifeManager::useLife() {
    if (isUnlimitedLives()) {
        return true;
    }
    if (lifeQuantity_ <= 0) {
        return false;
    }
    setLifeQuantity(lifeQuantity_ - 1);
    // A timer that already runs is left alone, so spending a second life does not put off the
    // first one due.
    if (timeToAddLife_ == 0) {
        setTimeToAddLife(TimeUtilsMS::Now() + kAddLifeEveryMs);
    }
    // The last life is gone, so a reminder is planned for when all are back. With 10 minutes to
    // the next life that is 10 + 4 * 30 + 5 = 135 minutes. Clearing the flag lets updatePushes
    // cancel it once a level can be started again.
    if (lifeQuantity_ == 0) {
        isFullLivesNotificationCanceled_ = false;
        signalOnPlanPush.raise(Push::FullLives, timeToNext_ + kFullLivesPushDelay);
    }
    return true;
}

void LifeManager::returnLife() {
    if (isUnlimitedLives()) {
        return;
    }
    if (!isFullLife()) {
        setLifeQuantity(lifeQuantity_ + 1);
    }
    // The life that completes the set also clears the timer, which useLife relies on to start a
    // new one.
    if (lifeQuantity_ == fullLivesCount) {
        makeLivesFull();
    }
}

void LifeManager::makeLivesFull() {
    setLifeQuantity(fullLivesCount);
    setTimeToAddLife(0);
    setTimeToNext(0);
}

void LifeManager::makeLivesFullIfCan() {
    if (!isUnlimitedLives()) {
        makeLivesFull();
    }
}

void LifeManager::onPlayerUpdate(const Player& player) {
    const int64_t start = player.unlimitedLifesStartTime;
    // A start that is negative or still to come counts as no window: start and duration both
    // become 0. Otherwise the duration is held between 0 and the longest allowed.
    const bool hasBegun = start >= 0 && start <= TimeUtilsMS::Now();
    const int64_t longest = hasBegun ? LivesPendingActionsUtils::kMaxUnlimitedLivesDuration : 0;
    unlimitedLivesStart_ = hasBegun ? start : 0;
    unlimitedLivesDuration_ = std::clamp<int64_t>(player.unlimitedLifesDuration, 0, longest);

    const int64_t remain = getUnlimitedLivesRemain();
    // With three hours left the reminder is planned in two. The flag keeps later player updates
    // from planning it again.
    if (remain >= kUnlimitedLivesPushAhead && !isUnlimitedLivesNotificationSent_.getValue()) {
        isUnlimitedLivesNotificationSent_.setValue(true);
        signalOnPlanPush.raise(Push::UnlimitedLives, remain - kUnlimitedLivesPushAhead);
    }
}

void LifeManager::updateTimeToNext() {
    // A window ends with full lives, whether the game was running then or not.
    if (lifeQuantity_ < 0) {
        // This comes before the window is checked, so a window that has run out leaves five lives
        // and no timer for addEarnedLives.
        makeLivesFull();
    }
    if (const int64_t remain = getUnlimitedLivesRemain(); remain > 0) {
        setLifeQuantity(UNLIM_QUANTITY);
        setTimeToNext(remain);
    } else {
        addEarnedLives();
    }
    updatePushes();
}

void LifeManager::addEarnedLives() {
    const int64_t now = TimeUtilsMS::Now();
    // No life is ever further away than one period, so a clock set back cannot leave the timer waiting for days.
    if (!isFullLife() && timeToAddLife_ > now + kAddLifeEveryMs) {
        setTimeToAddLife(now + kAddLifeEveryMs);
    }
    // With 2 lives and a due time 40 minutes past, the first pass gives 3 lives and a due time 10
    // minutes past, the second 4 lives and one 20 minutes ahead, where the loop stops. The due
    // time moves before returnLife, because the fifth life resets it to 0 and that must stand.
    while (!isFullLife() && timeToAddLife_ < now) {
        // Counted from the last life rather than from now, so that time away is worth as much as time in the game.
        setTimeToAddLife(timeToAddLife_ + kAddLifeEveryMs);
        returnLife();
    }
    if (!isFullLife()) {
        setTimeToNext(timeToAddLife_ - now);
    }
}

void LifeManager::onAppResume() {
    // Both values are raised again even if unchanged, since setLifeQuantity by itself stays silent
    // when the count is the same.
    EachSecond::onNextFrame(this, [this] {
        signalOnLifeQuantityChanged.raise(lifeQuantity_);
        signalOnTimeToNextChanged.raise(timeToNext_);
    });
}

void LifeManager::updatePushes() {
    const int64_t remain = getUnlimitedLivesRemain();
    if (remain > 0 && remain < kUnlimitedLivesPushAhead && isUnlimitedLivesNotificationSent_.getValue()) {
        isUnlimitedLivesNotificationSent_.setValue(false);
        signalOnCancelPush.raise(Push::UnlimitedLives);
    }
    // The exchange runs only when a level can start, and lets one cancel through until useLife
    // clears the flag again.
    if (canStartLevel() && !std::exchange(isFullLivesNotificationCanceled_, true)) {
        signalOnCancelPush.raise(Push::FullLives);
    }
}

void LifeManager::setLifeQuantity(int quantity) {
    if (std::exchange(lifeQuantity_, quantity) != quantity) {
        KeyValue::writeInt(STORAGE_LIVES_KEY, quantity);
        signalOnLifeQuantityChanged.raise(quantity);
    }
}

void LifeManager::setTimeToNext(int64_t time) {
    timeToNext_ = time;
    signalOnTimeToNextChanged.raise(time);
}

void LifeManager::setTimeToAddLife(int64_t time) {
    timeToAddLife_ = time;
    KeyValue::writeLong(STORAGE_TIME_TO_ADD_LIFE, time);
}

} // namespace zovav
