/*
 * Carries the player through a league race up to its prize. At init it hooks into main levels and
 * record updates and asks for the league's rows, with the stored ones as the fallback; those rows
 * and the player's own entry make the table that gives the place. Balls won go both to the queued
 * record and to a saved count on the device, which still serves once the league is over for the
 * player. The closing step turns the place into a prize, clears the saved state and looks for the
 * next league. The const checks go by the schedule entry of the last refreshData.
 */
#include "events/league/MagicBallsEventManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "events/backend/BackendEventsManager.h"
#include "events/league/ApiMagicBallsEvent.h"
#include "events/league/MagicBallsActions.h"
#include "events/league/MagicBallsFeature.h"
#include "events/league/MagicBallsGiftManager.h"
#include "framework/storage/KeyValue.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/Rounding.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"
#include "platform/files/Preferences.h"
#include "services/analytics/AnalyticsManager.h"

#include <fmt/core.h>

namespace zovav {
namespace {

// The league is for players past the first levels and not about to run out of them.
constexpr int kFewestLevelsPassed = 20;
// With a last level of 1000, for example, a player joins with 21 to 949 levels passed.
constexpr int kLevelsLeftAtLeast = 50;

/// The stored rows, which an emptied store does not have.
struct StoredLeague : JsonRecord<StoredLeague> {
    std::optional<std::vector<MagicBallsPlayer>> rows;

    void describe(JsonFields& json) { json("magicBallsPlayers", rows); }
};

Player& player() {
    return Api::Instance().currentPlayer();
}

} // namespace

// The id must be in place before anything else runs, as playerKey builds the keys from it. The
// device-wide values are moved before the reads, so that this start already finds them under the
// player's keys.
MagicBallsEventManager::MagicBallsEventManager() : playerId_(player().playerId) {
    takeDeviceWideValues();
    isRewardCollected_ = KeyValue::readBool(playerKey(IS_EVENT_REWARDS_COLLECTED_STORAGE));
    rewardCollectedEventId_ = KeyValue::readInt(playerKey(REWARD_COLLECTED_EVENT_STORAGE));
    isShouldToGetAReward_ = KeyValue::readBool(playerKey(IS_SHOULD_TO_GET_A_REWARD_STORAGE));
    // Read without playerKey, as setIsTutorialShowed writes it: this flag is shared by all players
    // of the device.
    isTutorialShowed_ = KeyValue::readBool(IS_TUTORIAL_SHOWED_STORAGE);
    savedBallsCount_ = std::max(KeyValue::readInt(playerKey(SAVED_BALLS_COUNT_STORAGE)), 0);
    refreshData();
}

// For player "42" the stem "savedBallsCount" gives "savedBallsCount.42".
std::string MagicBallsEventManager::playerKey(std::string_view stem) const {
    return fmt::format("{}.{}", stem, playerId_);
}

void MagicBallsEventManager::takeDeviceWideValues() {
    // Reads an optional, so that a key that was never written can be told from a stored 0. The raw
    // store takes the full key, hence the prefix added here.
    const auto stored = [](std::string_view key) { return KeyValue::raw().getInt(KeyValue::prefixed(key)); };
    const std::optional<int> due = stored(IS_SHOULD_TO_GET_A_REWARD_STORAGE);
    const std::optional<int> saved = stored(SAVED_BALLS_COUNT_STORAGE);
    const bool rows = SecuredKeyValue::holds(MAGIC_BALLS_STORAGE_TAG);
    const MagicBallsEvent& record = player().magicBallsEvent;
    // Only the player who won those balls has them in the record; the others leave the values for that one.
    if ((!due && !saved && !rows) || record.eventId == 0 || record.balls <= 0) {
        return;
    }
    const KeyValue::Transaction together;
    // Values already kept for this player win over the device-wide ones. The due flag answers for
    // both, since the two are written together here.
    if ((due || saved) && !stored(playerKey(IS_SHOULD_TO_GET_A_REWARD_STORAGE))) {
        KeyValue::writeBool(playerKey(IS_SHOULD_TO_GET_A_REWARD_STORAGE), due.value_or(0) != 0);
        KeyValue::writeInt(playerKey(SAVED_BALLS_COUNT_STORAGE), saved.value_or(0));
    }
    if (rows && !SecuredKeyValue::holds(playerKey(MAGIC_BALLS_STORAGE_TAG))) {
        SecuredKeyValue::writeAsyncJsonLater(playerKey(MAGIC_BALLS_STORAGE_TAG),
                                             SecuredKeyValue::readJson(MAGIC_BALLS_STORAGE_TAG));
    }
    // The old keys go even when nothing was copied from them, because the player's own values were
    // already there. With them gone, a later start finds nothing to move and returns early.
    SecuredKeyValue::deleteKey(MAGIC_BALLS_STORAGE_TAG);
    // The collected flag is not taken over: it kept a due prize from every player but the one who was paid, and
    // that one's prize is no longer due.
    for (const char* key : {IS_SHOULD_TO_GET_A_REWARD_STORAGE, SAVED_BALLS_COUNT_STORAGE,
                            IS_EVENT_REWARDS_COLLECTED_STORAGE, REWARD_COLLECTED_EVENT_STORAGE}) {
        KeyValue::deleteKey(key);
    }
}

void MagicBallsEventManager::init() {
    LevelManager::Instance().addMainLevelFeatureCreator(MagicBallsFeature::createIfActive);
    // A change of the record from the backend moves the player's own row too.
    Api::Instance().signalPlayerUpdated.add(this, [this](const Player&) {
        if (leagueTable_) {
            leagueTable_->updateTable(playerNextLevel(), getCorrectBallsCount());
        }
    });
    // Both calls may ask for rows, but for different players: the first uses them for a league
    // already joined or with a prize still due, the second asks only when neither is the case.
    readFromStorage();
    tryToSoftStart();
}

void MagicBallsEventManager::refreshData() {
    data_ = BackendEventsManager::Instance().getActiveEventByType(BackendEventsTypes::MagicBallsEvent);
}

bool MagicBallsEventManager::isActiveOnBackend() {
    refreshData();
    return BackendEventData::isActive(data_.get(), TimeUtilsMS::Now());
}

// An id of 0 means that the player is in no league. Once the end time is reached, the league no
// longer counts as active. This reads data_ as it stands, so a caller that needs the current
// schedule calls isActiveOnBackend first.
bool MagicBallsEventManager::isActiveForPlayer() const {
    const int eventId = player().magicBallsEvent.eventId;
    return eventId != 0 && data_ && eventId == data_->id && getEndTime() - TimeUtilsMS::Now() > 0;
}

bool MagicBallsEventManager::isEventActive() {
    // The order matters: the first call refreshes the data_ that the second one reads.
    return isActiveOnBackend() && isActiveForPlayer();
}

// A differing id ends the league too. If the record holds league 7 and the schedule has moved on
// to 8, league 7 is finished although the end time read here is that of 8 and still lies ahead.
bool MagicBallsEventManager::isEventFinished() const {
    return getEndTime() - TimeUtilsMS::Now() <= 0 || !isEventIdsAreEqual();
}

bool MagicBallsEventManager::isEventIdsAreEqual() const {
    return player().magicBallsEvent.eventId == BackendEventData::getEventId(data_.get());
}

bool MagicBallsEventManager::isPrizeDue() const {
    // The last condition is raised by addBalls and lowered by endEvent, so a league in which no
    // balls were won leaves no prize to hand out.
    return isEventFinished() && !isRewardCollected() && player().magicBallsEvent.eventId != 0 && isShouldToGetAReward_;
}

int64_t MagicBallsEventManager::getEndTime() const {
    return BackendEventData::getEndTime(data_.get());
}

int MagicBallsEventManager::getEventId() const {
    return player().magicBallsEvent.eventId;
}

// While the league is active for the player the record counts. Afterwards the saved count takes
// over, so that the table and the finish action still have the balls of the league that ended.
int MagicBallsEventManager::getCorrectBallsCount() const {
    return isActiveForPlayer() ? player().magicBallsEvent.balls : savedBallsCount_;
}

int MagicBallsEventManager::getCurrentPlace() const {
    return leagueTable_ ? leagueTable_->getPlaceById(player().playerId) : 0;
}

// Places 1, 2 and 3 give 0, 1 and 2, and every later place gives 3. A place of 0, for want of a
// table, gives 0 as well.
int MagicBallsEventManager::convertPlayerPlaceToPrizeType(int place) {
    return place - 1 < 3 ? std::max(place - 1, 0) : 3;
}

// Positions up to 3 pass through unchanged, 4 to 10 become InFirstTenPlaces, and 11 onwards become
// AfterTenPlaces.
int MagicBallsEventManager::convertPositionToPlace(int position) {
    if (position > 10) {
        return static_cast<int>(MagicBallsEventPlaces::AfterTenPlaces);
    }
    return position >= 4 ? static_cast<int>(MagicBallsEventPlaces::InFirstTenPlaces) : position;
}

BonusGift MagicBallsEventManager::getPrizeForPlace() const {
    return MagicBallsGiftManager::Instance().getGiftByPlace(convertPositionToPlace(getCurrentPlace()));
}

void MagicBallsEventManager::addBalls(int count) {
    if (count <= 0) {
        return;
    }
    MagicBallsAddBalls action(BackendEventData::getEventId(data_.get()), count);
    {
        // The saved count, the due flag and the queued action belong to one win, so they are
        // written in one transaction: balls in the record without the flag would leave the league
        // without its prize.
        const KeyValue::Transaction together;
        addBallsToSaved(count);
        if (!isShouldToGetAReward_) {
            setIsShouldToGetReward(true);
        }
        ApiPendingActions::Instance().addAction(std::move(action));
    }
    // Runs after the action is queued, because the table takes its count from the record, which
    // that action raises.
    updateLeagueTable();
}

void MagicBallsEventManager::endEvent() {
    // Place, prize and balls are all read before anything is cleared: without the table the place
    // would be 0, and the ball count may come from the saved count that is zeroed below.
    const int place = getCurrentPlace();
    const BonusGift prize = getPrizeForPlace();
    MagicBallsFinishEvent action(player().magicBallsEvent.eventId, prize, getCorrectBallsCount());
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.logMagicBallsEvent(MagicBallsAnalyticsEvents::PlayerPositionInRate, place, prize.toJSON().ToString());
    analytics.logMagicBallsEvent(MagicBallsAnalyticsEvents::FinishEvent);
    {
        // The flags and the prize land together: either alone would pay the league twice or never.
        const KeyValue::Transaction together;
        setIsTutorialShowed(false);
        setIsShouldToGetReward(false);
        setCollectedValue(true);
        savedBallsCount_ = 0;
        KeyValue::writeInt(playerKey(SAVED_BALLS_COUNT_STORAGE), 0);
        clearStorage();
        ApiPendingActions::Instance().addAction(std::move(action));
    }
    // On disk before any request can carry the prize: a device that forgot it after the server had paid would pay
    // the league again.
    KeyValue::flush();
    // The rows must be gone before the soft start below, whose callback takes new ones only into
    // an empty container.
    container_ = {};
    leagueTable_.reset();
    // The next league may already run: the player joins it now rather than at the next start.
    tryToSoftStart();
}

// The flag counts only together with the league it was set for. After league 7 has been paid and
// the record has moved on to 8, this is false again without a reset.
bool MagicBallsEventManager::isRewardCollected() const {
    return isRewardCollected_ && rewardCollectedEventId_ != 0 &&
           rewardCollectedEventId_ == player().magicBallsEvent.eventId;
}

void MagicBallsEventManager::setIsTutorialShowed(bool value) {
    isTutorialShowed_ = value;
    KeyValue::writeBool(IS_TUTORIAL_SHOWED_STORAGE, value);
}

void MagicBallsEventManager::setIsShouldToGetReward(bool value) {
    isShouldToGetAReward_ = value;
    KeyValue::writeBool(playerKey(IS_SHOULD_TO_GET_A_REWARD_STORAGE), value);
}

void MagicBallsEventManager::setCollectedValue(bool value) {
    isRewardCollected_ = value;
    rewardCollectedEventId_ = value ? player().magicBallsEvent.eventId : 0;
    KeyValue::writeInt(playerKey(REWARD_COLLECTED_EVENT_STORAGE), rewardCollectedEventId_);
    KeyValue::writeBool(playerKey(IS_EVENT_REWARDS_COLLECTED_STORAGE), value);
}

void MagicBallsEventManager::addBallsToSaved(int count) {
    // The sum saturates instead of wrapping round to a negative number, which the constructor
    // would read back as 0.
    savedBallsCount_ = saturatingAdd(savedBallsCount_, count);
    KeyValue::writeInt(playerKey(SAVED_BALLS_COUNT_STORAGE), savedBallsCount_);
}

void MagicBallsEventManager::updateLeagueTable() {
    if (!leagueTable_) {
        return;
    }
    leagueTable_->updateTable(playerNextLevel(), player().magicBallsEvent.balls);
    // Before the rows have come, storing would put an empty league over the stored one.
    if (isContainerLoaded_) {
        saveToStorage();
    }
}

void MagicBallsEventManager::saveToStorage() const {
    SecuredKeyValue::writeAsyncLater(playerKey(MAGIC_BALLS_STORAGE_TAG), container_);
}

// Writes an empty object instead of deleting the key. Read back, it yields a StoredLeague without
// rows, which leaves the container alone.
void MagicBallsEventManager::clearStorage() const {
    SecuredKeyValue::writeAsyncJsonLater(playerKey(MAGIC_BALLS_STORAGE_TAG), JSONObject());
}

// The backend is asked first, and the stored rows are read only when that fails. isLeagueLoaded_
// is raised on both paths, even if no rows could be used: it tells that an answer came, not that
// there is a table.
void MagicBallsEventManager::readFromStorage() {
    const auto rows = [this](const JSONArray& array) {
        isLeagueLoaded_ = true;
        // Also after the end, so that a prize still due goes by the player's place.
        if (isActiveForPlayer() || isPrizeDue()) {
            setMagicBallsPlayers(array);
            saveToStorage();
        }
    };
    const auto readStored = [this] {
        SecuredKeyValue::readAsyncUiThread<StoredLeague>(playerKey(MAGIC_BALLS_STORAGE_TAG), {}, {},
                                                         owned(this, [this](StoredLeague stored) {
                                                             isLeagueLoaded_ = true;
                                                             // The stored read is asynchronous, so rows from the
                                                             // soft start's request may have arrived in the
                                                             // meantime; those are newer and stay.
                                                             if (stored.rows && !isContainerLoaded_) {
                                                                 container_.magicBallsPlayers = std::move(*stored.rows);
                                                                 isContainerLoaded_ = true;
                                                                 buildTable();
                                                             }
                                                         }));
    };
    ApiMagicBallsEvent::getMyLeague(owned(this, rows), owned(this, readStored));
}

// Fetches the rows of a running league that the player is not in yet; the record's event id is not
// touched here. In the test below isActiveOnBackend has to come first, since it refreshes the
// data_ on which the player and prize checks rely.
void MagicBallsEventManager::tryToSoftStart() {
    const int passed = player().getLastLevel();
    const bool qualifies = passed > kFewestLevelsPassed && passed <= kGameLastLevelId - 1 - kLevelsLeftAtLeast;
    // Not while the last league's prize is due: joining the next one would take its place.
    if (!isActiveOnBackend() || isActiveForPlayer() || !Api::Instance().isOnline() || !qualifies || isPrizeDue()) {
        return;
    }
    ApiMagicBallsEvent::getMyLeague(owned(this,
                                          [this](const JSONArray& array) {
                                              if (container_.magicBallsPlayers.empty()) {
                                                  setMagicBallsPlayers(array);
                                                  saveToStorage();
                                              }
                                          }),
                                    [] {});
}

void MagicBallsEventManager::setMagicBallsPlayers(const JSONArray& rows) {
    // The backend sends the whole league each time, so the rows replace those of an earlier answer.
    container_.magicBallsPlayers = JSONArray::read<MagicBallsPlayer>(rows);
    isContainerLoaded_ = true;
    buildTable();
}

void MagicBallsEventManager::buildTable() {
    leagueTable_.emplace(container_.magicBallsPlayers, getPlayerForLeagueTable());
}

// The player's own entry is made from the local record or saved count, so the table can follow
// each win without a new request.
MagicBallsPlayer MagicBallsEventManager::getPlayerForLeagueTable() const {
    return {.playerId = player().playerId,
            .ballsCount = getCorrectBallsCount(),
            .lastLevel = player().getLastLevel(),
            .playerName = player().name()};
}

} // namespace zovav
