/*
 * Decides when a treasure chest may start, whether it is running and when it is due. Its state is
 * a mirror of the player record, refreshed by `onPlayerUpdated`; starting and paying only queue
 * actions and leave the mirror's fields alone. Times are in milliseconds.
 */
#include "events/chest/TreasureChestEventManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiOnline.h"
#include "backend/player/Player.h"
#include "backend/progress/PlayerProgress.h"
#include "events/chest/TreasureChestActions.h"
#include "events/chest/TreasureChestLevelFeature.h"
#include "events/growup/GrowUpEventManager.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"

namespace zovav {

void TreasureChestEventManager::init() {
    Api::Instance().signalPlayerUpdated.add(this, &TreasureChestEventManager::onPlayerUpdated);
    // The signal reports later changes only, so the current record is read once by hand.
    onPlayerUpdated(Api::Instance().currentPlayer());
    LevelManager::Instance().addMainLevelFeatureCreator(TreasureChestLevelFeature::createIfActive);
}

void TreasureChestEventManager::onPlayerUpdated(const Player& player) {
    treasureChest_ = player.treasureChest;
    eventEnd_ = treasureChest_.eventStartDate + DURATION;
    isEventPassedByPlayer_ = treasureChest_.gift == GIFT_RECEIVED_VALUE;
}

int64_t TreasureChestEventManager::getEventRemainingTime() const {
    return eventEnd_ - TimeUtilsMS::Now();
}

bool TreasureChestEventManager::isEventActive() const {
    return getEventRemainingTime() > 0 && !wasGiftGiven();
}

bool TreasureChestEventManager::canStartEvent() const {
    return ApiOnline::isOnline() && !GrowUpEventManager::Instance().isGrowUpEventNow() && isPlayerLevelOK() &&
           isEnoughTimePassed() && (getEventRemainingTime() < 1 || wasGiftGiven()) && isEnoughLevels();
}

bool TreasureChestEventManager::isPlayerLevelOK() {
    return playerNextLevel() > kFirstLevelAfter;
}

bool TreasureChestEventManager::isEnoughTimePassed() const {
    // On whole milliseconds this means at least seven days. They count from the scheduled end,
    // even if the chest was received earlier.
    return TimeUtilsMS::Now() - eventEnd_ > INTERVAL - 1;
}

bool TreasureChestEventManager::isEnoughLevels() {
    // At least ten levels must remain, or the chest could not be won.
    return getRemainingLevelsCount() > LEVELS_QUANTITY_TO_PASS_TO_RECEIVE_GIFT - 1;
}

void TreasureChestEventManager::startEvent() {
    ApiPendingActions::Instance().addAction(TreasureChestEventStartAction(playerNextLevel()));
}

bool TreasureChestEventManager::isGiftLevel() const {
    // With a start level of 40, a next level of 49 gives 9 and is too early, while 50 gives 10 and
    // is due. Later levels qualify too, so a chest missed at the tenth win stays due. The clock
    // plays no part here.
    return playerNextLevel() - treasureChest_.eventStartLevel > LEVELS_QUANTITY_TO_PASS_TO_RECEIVE_GIFT - 1;
}

BonusGift TreasureChestEventManager::getGift() {
    BonusGift gift;
    gift.unlimitedLivesTime = 2 * TimeUtilsMS::kHour;
    for (const Booster booster :
         {Booster::Start_BombStripe, Booster::Start_Super, Booster::Start_Moves5, Booster::Bomb}) {
        gift.boosters[booster] = 1;
    }
    return gift;
}

bool TreasureChestEventManager::scoreUpGift() {
    if (!canGiveGift()) {
        return false;
    }
    // The action records the last passed level, one below the next.
    ApiPendingActions::Instance().addAction(TreasureChestEventGiftAction(getGift(), playerNextLevel() - 1));
    return true;
}

} // namespace zovav
