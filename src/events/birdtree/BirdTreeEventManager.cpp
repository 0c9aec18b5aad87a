/*
 * Joins the player to the scheduled run and keeps the streak's step moving. The schedule entry is
 * held here, while the joined run and the step live in the player's record and change only through
 * pending actions. The checks build on each other: the entry's window, then the joined id and the
 * parameters.
 */
#include "events/birdtree/BirdTreeEventManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "events/backend/BackendEventsManager.h"
#include "events/birdtree/BirdTreeActions.h"
#include "events/birdtree/BirdTreeFeature.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"

namespace zovav {
namespace {

// Beginners learn the game before a streak can take anything from them.
constexpr int kFirstLevelOfTheStreak = 42;

} // namespace

void BirdTreeEventManager::init() {
    updateEventInfo();
    LevelManager::Instance().addMainLevelFeatureCreator(BirdTreeLevelFeature::createIfActive);
    // Needs the entry that `updateEventInfo` has just read. A run already joined is left alone,
    // since joining again would put its step back to 0.
    if (!isEventActive() && canStartEvent()) {
        startEvent();
    }
}

const PlayerBirdTree& BirdTreeEventManager::birdTree() {
    return Api::Instance().currentPlayer().birdTree;
}

void BirdTreeEventManager::updateEventInfo() {
    data_ = BackendEventsManager::Instance().getActiveEventByType(BackendEventsTypes::BirdTreeEvent);
    birdEventData_.reset();
    if (data_ && data_->hasPayload) {
        birdEventData_ = data_->extractData<BirdTreeEventData>();
    }
}

bool BirdTreeEventManager::isBackendEventActive() const {
    return BackendEventData::isActive(data_.get(), TimeUtilsMS::Now());
}

bool BirdTreeEventManager::isEventActive() const {
    // The window is tested before `data_->id` is read. A record that still holds an earlier run's
    // id counts as not joined.
    return isBackendEventActive() && birdTree().eventId == data_->id && birdEventData_.has_value();
}

bool BirdTreeEventManager::canStartEvent() const {
    return isBackendEventActive() && playerNextLevel() >= kFirstLevelOfTheStreak && hasEnoughLevelsLeft();
}

bool BirdTreeEventManager::hasEnoughLevelsLeft() const {
    // This gates joining only: with 10 levels left a player may join, with 9 not, but a streak
    // already joined runs on.
    return getRemainingLevelsCount() >= BIRDTREE_EVENT_MIN_REMAINING_LEVELS;
}

bool BirdTreeEventManager::startEvent() {
    if (!canStartEvent()) {
        return false;
    }
    ApiPendingActions::Instance().addAction(BirdTreeEventStartAction(data_->id));
    return true;
}

int64_t BirdTreeEventManager::getEndTime() const {
    return BackendEventData::getEndTime(data_.get());
}

int64_t BirdTreeEventManager::getRemainingTime() const {
    // Also 0 for a player who has not joined, unlike `getEndTime`, which looks at the entry alone.
    return isEventActive() ? getEndTime() - TimeUtilsMS::Now() : 0;
}

void BirdTreeEventManager::giveGift() {
    // Wins at step 3 queue nothing, so the step goes 0, 1, 2, 3 and stays there until a reset.
    if (canGiveGift()) {
        updateGift(getCurrentGiftId() + 1);
    }
}

void BirdTreeEventManager::updateGift(int step) {
    ApiPendingActions::Instance().addAction(BirdTreeEventGiftUpdate(step));
}

std::vector<Booster> BirdTreeEventManager::getGiftInfo(int step) {
    switch (step) {
        case 1: return {Booster::Start_Super};
        case 2: return {Booster::Start_BombStripe};
        case 3: return {Booster::Start_Super, Booster::Start_BombStripe};
        default: return {};
    }
}

} // namespace zovav
