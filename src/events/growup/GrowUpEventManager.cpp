/*
 * Tracks the grow-up event, counts the wins since its start and decides which gift is due. Its
 * fields mirror the player record through `onPlayerUpdated`, while starting and paying go through
 * queued actions. Gifts are identified in two ways: by number, an index into `giftsBarLevels`, and
 * by level, the count of wins at that index.
 */
#include "events/growup/GrowUpEventManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiOnline.h"
#include "backend/player/Player.h"
#include "backend/progress/PlayerProgress.h"
#include "events/growup/GrowUpEventActions.h"
#include "events/growup/GrowUpLevelFeature.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsManager.h"

#include <limits>

namespace zovav {

void GrowUpEventManager::init() {
    Api::Instance().signalPlayerUpdated.add(this, &GrowUpEventManager::onPlayerUpdated);
    onPlayerUpdated(Api::Instance().currentPlayer());
    LevelManager::Instance().addMainLevelFeatureCreator(GrowUpLevelFeature::createIfActive);
}

void GrowUpEventManager::onPlayerUpdated(const Player& player) {
    if (player.growUpEventStart <= 0) {
        // A record without an event, as after a reset or another account's log-in: what was mirrored of an earlier
        // one would otherwise still count its wins and pay its gifts again and again.
        growUpEventStart = 0;
        // An end of 0 lies far in the past, so no event is running and the interval before a new
        // one has already passed.
        growUpEventEnd = 0;
        nextLevelGrowUpEventStart = 0;
        growUpEventGiftLevel = 0;
        isGrowUpEventPassedByPlayer = false;
        return;
    }
    growUpEventStart = player.growUpEventStart;
    // The sum would overflow for a huge start value, so the end is capped at the largest number
    // instead.
    const int64_t end = growUpEventStart > std::numeric_limits<int64_t>::max() - GROW_UP_EVENT_DURATION
                            ? std::numeric_limits<int64_t>::max()
                            : growUpEventStart + GROW_UP_EVENT_DURATION;
    if (end != growUpEventEnd) {
        growUpEventEnd = end;
    }
    const int eventLevel = saneLevel(player.growUpEventLevel);
    nextLevelGrowUpEventStart = eventLevel + 1;
    growUpEventGiftLevel = saneLevel(player.growUpEventGiftLevel);
    // The event is over for the player once the last gift is taken, even with time left.
    isGrowUpEventPassedByPlayer = growUpEventGiftLevel == eventLevel + kLastGiftLevel;
}

int64_t GrowUpEventManager::getEventRemainingTime() const {
    return growUpEventEnd - TimeUtilsMS::Now();
}

bool GrowUpEventManager::isGrowUpEventNow() const {
    return getEventRemainingTime() > 0 && !isGrowUpEventPassedByPlayer;
}

bool GrowUpEventManager::canStartGrowUpEvent() const {
    // A new event needs the full interval since the last one's end, and that end is not brought
    // forward by taking the last gift early.
    return ApiOnline::isOnline() && playerNextLevel() > kFirstLevelAfter &&
           TimeUtilsMS::Now() - growUpEventEnd > GROW_UP_EVENT_INTERVAL - 1 && getEventRemainingTime() < 1 &&
           isEnoughLevels();
}

bool GrowUpEventManager::isEnoughLevels() {
    // Enough levels must remain to reach the last gift.
    return getRemainingLevelsCount() >= kLastGiftLevel;
}

void GrowUpEventManager::startGrowUpEvent() {
    // The record holds passed levels, one less than the next level.
    ApiPendingActions::Instance().addAction(GrowUpEventStartAction(playerNextLevel() - 1));
    AnalyticsManager::Instance().logGrowUpEvent(GrowUp::StartEvent);
}

int GrowUpEventManager::wonLevels() const {
    // Started at 50 passed levels, the stored next level is 51, so a player whose next level is 53
    // has 2 wins.
    return playerNextLevel() - nextLevelGrowUpEventStart;
}

int GrowUpEventManager::takenLevel() const {
    // The threshold of the last gift taken: 52 with a stored next level of 51 gives 2. With no
    // gift taken the record holds 0, which gives -50 here, below the thresholds.
    return growUpEventGiftLevel - nextLevelGrowUpEventStart + 1;
}

int GrowUpEventManager::getGiftNumber() const {
    // A gift not taken within the event's hours is lost with it.
    if (!isGrowUpEventNow()) {
        return -1;
    }
    const int won = wonLevels();
    const int taken = takenLevel();
    for (int n = 0; n < static_cast<int>(giftsBarLevels.size()); ++n) {
        // Returns the first threshold that is reached but not yet taken. With 7 wins and nothing
        // taken, the gift for 2 wins comes before the one for 6, so overdue gifts are paid one at
        // a time. Taking a later gift first would make the earlier ones count as taken.
        if (won >= giftsBarLevels[n] && taken < giftsBarLevels[n]) {
            return n;
        }
    }
    return -1;
}

int GrowUpEventManager::getGiftLevel() const {
    const int number = getGiftNumber();
    // 0 stands for no gift due, so callers must not read it as a threshold.
    return number < 0 ? 0 : giftsBarLevels[number];
}

std::optional<BonusGift> GrowUpEventManager::getGrowUpEventGift(int giftNumber) {
    BonusGift gift;
    switch (giftNumber) {
        case 0: gift.unlimitedLivesTime = TimeUtilsMS::kHour; break;
        case 1: gift.unlimitedLivesTime = 2 * TimeUtilsMS::kHour; break;
        case 2:
            gift.unlimitedLivesTime = 3 * TimeUtilsMS::kHour;
            for (const Booster booster : {Booster::Bomb, Booster::Stripes, Booster::Start_Moves5,
                                          Booster::Start_BombStripe, Booster::Start_Super}) {
                gift.boosters[booster] = 1;
            }
            break;
        default: return std::nullopt;
    }
    return gift;
}

bool GrowUpEventManager::scoreUpGrowUpEventGift(const BonusGift& gift, int giftLevel) {
    // The win scene decided seconds ago; a restart or another scene may have paid this gift since.
    if (!isGiftTime() || getGiftLevel() != giftLevel || hasBeenGiftReceived(giftLevel)) {
        Log::info("The grow-up gift of {} wins is no longer due", giftLevel);
        return false;
    }
    ApiPendingActions::Instance().addAction(GrowUpEventGiftAction(gift, giftLevel));
    // Only the analytics depend on this switch; the gift is already queued, and a threshold
    // without a case is paid without an event being logged.
    switch (giftLevel) {
        case 2: AnalyticsManager::Instance().logGrowUpEvent(GrowUp::FirstPrize); break;
        case 6: AnalyticsManager::Instance().logGrowUpEvent(GrowUp::SecondPrice); break;
        case kLastGiftLevel: AnalyticsManager::Instance().logGrowUpEvent(GrowUp::FinishEvent); break;
        default: break;
    }
    return true;
}

} // namespace zovav
