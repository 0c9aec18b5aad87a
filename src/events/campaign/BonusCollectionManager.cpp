/*
 * Decides when the bonus campaign may start and whether it runs, and turns the player's wins,
 * losses, prizes and refills into queued actions. It combines two sources: the schedule's entry,
 * held here since the last `updateEventInfo()`, and the player's record, read afresh on each call.
 * Nothing here writes the record directly; changes go through `ApiPendingActions`. Only the last
 * passed level and the tutorial flag are kept in local storage. `init()` has to come first, as
 * without the entry no campaign is active.
 */
#include "events/campaign/BonusCollectionManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "events/backend/BackendEventsManager.h"
#include "events/campaign/BonusCollectionActions.h"
#include "events/campaign/BonusCollectionScene.h"
#include "events/campaign/BonusCollectionTutorial.h"
#include "events/holiday/HolidayEventManager.h"
#include "framework/loading/LoadingTaskList.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"
#include "match3/engine/ScoreData.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/scenes/LoadingScene.h"

namespace zovav {
namespace {

Player& player() {
    return Api::Instance().currentPlayer();
}

} // namespace

void BonusCollectionEventData::describe(JsonFields& json) {
    json.optional("refillPrice", refillPrice, refillPrice > 0);
    json.optional("refillDuration", refillDuration, refillDuration > 0);
    json.optional("levels", levels);
    json.optional("prizes", prizes);
}

// The entry is read first, then the lives are raised once by hand, so that listeners need not wait
// for the next player update. Later updates raise the signal even when the lives are unchanged.
void BonusCollectionManager::init() {
    updateEventInfo();
    Api::Instance().signalPlayerUpdated.add(
        this, [this](const Player& record) { signalOnLivesUpdated.raise(record.bonusCollection.lives); });
    signalOnLivesUpdated.raise(getRemainingLives());
    shouldShowTutorial_ = KeyValue::readBool(STORAGE_SHOW_TUTORIAL);
}

void BonusCollectionManager::updateEventInfo() {
    data_ = BackendEventsManager::Instance().getActiveEventByType(BackendEventsTypes::BonusCollection);
    // Cleared first, so that a missing or unreadable entry does not leave the last campaign's
    // parameters behind. `data_` can be set while this is empty, which is why its users test it
    // separately.
    bonusData_.reset();
    if (data_) {
        bonusData_ = data_->extractData<BonusCollectionEventData>();
        if (!bonusData_) {
            Log::error("The campaign's data cannot be read: {}", data_->data.ToString());
        }
    }
}

const PlayerBonusCollection& BonusCollectionManager::getBonusCollection() const {
    return player().bonusCollection;
}

bool BonusCollectionManager::canStartEvent() const {
    // A holiday takes the player's bonus levels for its own.
    if (HolidayEventManager::Instance().isHolidayActive() || !data_ || !bonusData_) {
        return false;
    }
    // One level missing from the catalogue stops the whole campaign from starting, rather than
    // leaving the player stuck at it later.
    for (const int levelId : bonusData_->levels) {
        if (!LevelManager::Instance().getLevelById(levelId)) {
            return false;
        }
    }
    const int64_t now = TimeUtilsMS::Now();
    // The record keeps the id of the last campaign started, so only a higher id can start and the
    // same one never starts twice. The minimum duration is 14,400,000 ms, or four hours: with
    // exactly that left it may still start, with a millisecond less it may not.
    return BackendEventData::isActive(data_.get(), now) && playerNextLevel() >= FIRST_LEVEL_TO_START &&
           getBonusCollection().eventId < data_->id && getEndTime() - now >= BONUS_COLLECTION_MIN_DURATION;
}

// Passing the last level does not end the campaign while a prize is owed. With 8 levels and 2
// prizes it still runs, so the third can be paid; with 8 and 3 it is over, even before its end
// time.
bool BonusCollectionManager::isEventActive() const {
    const PlayerBonusCollection& campaign = getBonusCollection();
    return data_ && BackendEventData::isActive(data_.get(), TimeUtilsMS::Now()) && campaign.eventId == data_->id &&
           (campaign.levels < BONUS_COLLECTION_LEVELS || campaign.gifts < BONUS_COLLECTION_GIFTS);
}

void BonusCollectionManager::startEvent() {
    ApiPendingActions::Instance().addAction(BonusCollectionStart(eventId()));
    // The stored level would otherwise carry over from the previous campaign, as its key holds no
    // campaign id.
    saveLastPassedLevelId(0);
    AnalyticsManager::Instance().logBonusCollectionEvent(BonusCollectionAnalyticsEvents::StartEvent, eventId());
    setShouldShowTutorial(true);
}

int64_t BonusCollectionManager::getEndTime() const {
    return BackendEventData::getEndTime(data_.get());
}

// Also 0 for a campaign completed early, although its end time still lies ahead.
int64_t BonusCollectionManager::getRemainingTime() const {
    return isEventActive() ? getEndTime() - TimeUtilsMS::Now() : 0;
}

int BonusCollectionManager::getLevelId(int bonusLevel) const {
    if (!bonusData_) {
        Log::error("Bonus data is missing");
        return 0;
    }
    // Bonus numbers count from 1 and the list from 0. With eight levels, the 9 that
    // `getNextLevelId()` gives at the end falls outside and returns 0, which stands for no level.
    if (bonusLevel < 1 || bonusLevel > static_cast<int>(bonusData_->levels.size())) {
        return 0;
    }
    return bonusData_->levels[static_cast<size_t>(bonusLevel - 1)];
}

// The level count must match exactly, so a prize is due only between the win that earns it and the
// next win. At 3 levels and no prizes the answer is 1; once that is paid, or at 4 levels, it is 0.
int BonusCollectionManager::getNextAvailableGiftId() const {
    const PlayerBonusCollection& campaign = getBonusCollection();
    for (size_t i = 0; i < BONUS_GIFTS_IDS.size(); ++i) {
        if (BONUS_GIFTS_LEVELS[i] == campaign.levels && campaign.gifts < BONUS_GIFTS_IDS[i]) {
            return BONUS_GIFTS_IDS[i];
        }
    }
    return 0;
}

std::optional<BonusGift> BonusCollectionManager::getGiftInfo(int giftId) const {
    if (!bonusData_) {
        Log::error("Bonus data is missing");
        return std::nullopt;
    }
    if (bonusData_->prizes.empty()) {
        Log::error("Bonus prizes are missing");
        return std::nullopt;
    }
    if (giftId < 1 || giftId > static_cast<int>(bonusData_->prizes.size())) {
        Log::warning("The campaign has no prize {}", giftId);
        return std::nullopt;
    }
    return bonusData_->prizes[static_cast<size_t>(giftId - 1)];
}

void BonusCollectionManager::useGift(int giftId) {
    // As the levels', a prize's action is queued only while the campaign runs for the player.
    if (giftId == 0 || !isEventActive()) {
        return;
    }
    std::optional<BonusGift> gift = getGiftInfo(giftId);
    if (!gift) {
        return;
    }
    constexpr std::array kGiftEvents{BonusCollectionAnalyticsEvents::GetGift1, BonusCollectionAnalyticsEvents::GetGift2,
                                     BonusCollectionAnalyticsEvents::GetGift3};
    // The schedule may list more prizes than there are analytics events. Such a prize is still
    // paid, only not logged.
    if (giftId <= static_cast<int>(kGiftEvents.size())) {
        AnalyticsManager::Instance().logBonusCollectionEvent(kGiftEvents[static_cast<size_t>(giftId - 1)], eventId());
    }
    ApiPendingActions::Instance().addAction(BonusCollectionOpenGift(eventId(), giftId, std::move(*gift)));
}

// `levelId` is the bonus number, 1 to 8, and not the catalogue id that `getLevelId()` returns.
void BonusCollectionManager::markLevelAsPassed(int levelId, int score) {
    if (!isEventActive()) {
        return;
    }
    ScoreData scoreData{.level = levelId, .score = score};
    // The signature is taken from `scoreData` afterwards, so level and score must both be set
    // before this call and must equal those in the action.
    scoreData.rebuildHash();
    BonusCollectionLevelWin action(eventId(), levelId, score);
    action.sign = scoreData.sign;
    ApiPendingActions::Instance().addAction(std::move(action));
}

void BonusCollectionManager::markLevelAsLost() {
    if (!isEventActive()) {
        return;
    }
    BonusCollectionLevelLose action(eventId());
    // Tested before the action is queued, while the record still counts the life being lost. The
    // last life's loss sends the campaign back to its first level, so the stored level goes back
    // to 0 with it.
    if (getRemainingLives() == 1) {
        saveLastPassedLevelId(0);
    }
    ApiPendingActions::Instance().addAction(std::move(action));
}

int64_t BonusCollectionManager::getRefillRemainingTime() const {
    if (!bonusData_) {
        return 0;
    }
    // A loss at 1,000,000 with a duration of 600,000 leaves 400,000 at 1,200,000. Once the time
    // has passed the difference is negative and is held at 0, which `refillIfCan()` compares with.
    return std::max<int64_t>(getBonusCollection().lastLose + bonusData_->refillDuration - TimeUtilsMS::Now(), 0);
}

bool BonusCollectionManager::refillIfCan() {
    if (isRefillAvailable() && getRefillRemainingTime() == 0) {
        performRefillAction(0);
        return true;
    }
    return false;
}

bool BonusCollectionManager::refillForCoins() {
    // Also asked after the coin shop, by when the campaign may have ended or the lives come back for free.
    if (!isEventActive() || !isRefillAvailable()) {
        return false;
    }
    const int price = getRefillPrice();
    // Coins equal to the price are enough. False does not tell the caller whether coins were short
    // or no refill was due.
    if (player().coins < price) {
        return false;
    }
    performRefillAction(price);
    return true;
}

// Shared by both refills: 0 coins marks the free one, which is logged as a refill but not as
// spending. It does no checks of its own, so callers make sure first that the lives are gone and
// the coins are there.
void BonusCollectionManager::performRefillAction(int refillCoins) {
    ApiPendingActions::Instance().addAction(BonusCollectionLivesRefill(eventId(), refillCoins));
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.logBonusCollectionEvent(BonusCollectionAnalyticsEvents::Refill, eventId());
    if (refillCoins > 0) {
        analytics.logInnerCurrencyUsage(refillCoins, PaymentCurrency::Coins,
                                        {RefererCategory::BonusCollectionScene, ""});
    }
    saveLastPassedLevelId(0);
}

int BonusCollectionManager::getLastPassedLevelId() {
    return KeyValue::readInt(Storage_LastPassedBonusLevel);
}

void BonusCollectionManager::saveLastPassedLevelId(int level) {
    KeyValue::writeInt(Storage_LastPassedBonusLevel, level);
}

// Storage is written only on a change, so `shouldShowTutorial_` must already hold the stored
// value, which `init()` reads.
void BonusCollectionManager::setShouldShowTutorial(bool value) {
    if (shouldShowTutorial_ != value) {
        shouldShowTutorial_ = value;
        KeyValue::writeBool(STORAGE_SHOW_TUTORIAL, value);
    }
}

void BonusCollectionManager::openBonusCollectionScene(SceneParams args) {
    if (!bonusData_) {
        Log::error("Bonus data is missing");
        return;
    }
    // Done before the loading starts, so that lives whose time has come are already requested when
    // the scene loads.
    refillIfCan();
    LevelManager& levels = LevelManager::Instance();
    LoadingScene::executeLoadingTaskInteractive(
        "BonusCollectionManager::openBonusCollectionScene", LoadingStyle::Loading,
        LoadingTaskList::create({{levels.getPreloadLevelsLoadingTask(bonusData_->levels), 20},
                                 {levels.getUnloadLevelResourcesTask(), 5},
                                 {BonusCollectionScene::getLoadingTask(args), 75}}));
}

// The flag is cleared only by the tour's end callback, so a tour that does not get that far is
// offered again.
void BonusCollectionManager::startTutorial(GameScene& bonusCollectionScene) {
    BonusCollectionTutorial::start(bonusCollectionScene,
                                   [] { BonusCollectionManager::Instance().setShouldShowTutorial(false); });
}

// The level just won is still the next one in the record: with 2 passed, the win is queued as
// number 3. If the campaign ended during play, neither mark queues anything, but the scene opens
// all the same.
void BonusCollectionManager::endBonusCollectionLevel(bool hasJustWonLevel, int score) {
    if (hasJustWonLevel) {
        markLevelAsPassed(getNextLevelId(), score);
    } else {
        markLevelAsLost();
    }
    openBonusCollectionScene({.openNextScene = true});
}

} // namespace zovav
