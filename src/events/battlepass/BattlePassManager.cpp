/*
 * Holds the pass's progress, its reward flags and its shown-once marks, and keeps them on the
 * device. Stage, points and gift number are plain integers read at once in init, while the flags
 * are one record that a routine loads and writes back. Points enter through
 * updateActivePointProgressBar, which asks BattlePassRewardsManager for each stage's cost and
 * saves the outcome. The button states are then worked out from the current stage and the flags.
 */
#include "events/battlepass/BattlePassManager.h"

#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "events/battlepass/BattlePassRewards.h"
#include "framework/storage/KeyValue.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/files/Preferences.h"

namespace zovav {
namespace {

// Empty when the key was never written, which is how init tells a first launch from a stored 0.
std::optional<int> readRaw(const char* key) {
    return KeyValue::raw().getInt(key);
}

void writeRaw(const char* key, int value) {
    KeyValue::raw().setInt(key, value);
}

} // namespace

// These names are the stored record's keys; with another name, flags saved earlier would not be
// found.
void BattlePassStateContainer::describe(JsonFields& json) {
    json("battlePassButtonStatePassRoyale", battlePassButtonStatePassRoyale);
    json("battlePassButtonStatePassFree", battlePassButtonStatePassFree);
}

void BattlePassManager::init() {
    if (const auto stage = readRaw(CURRENT_STAGE)) {
        currentStage_ = *stage;
    } else {
        writeRaw(CURRENT_STAGE, 0);
    }
    if (const auto points = readRaw(ACTIVE_POINT_PROGRESSBAR)) {
        activePointProgressBar_ = *points;
    } else {
        writeRaw(ACTIVE_POINT_PROGRESSBAR, 0);
    }
    // A new device numbers its first reward 1, and a restart goes on from the stored number plus 1.
    if (const auto count = readRaw(BATTLE_PASS_GIFT_COUNT)) {
        giftCount_ = *count;
    } else {
        writeRaw(BATTLE_PASS_GIFT_COUNT, 1);
    }
    // Starts a routine, so the flags may arrive only after init has returned.
    readFromStorage();
    isFinalBattlePassShowed_ = KeyValue::readBool(IS_FINAL_BATTLE_PASS_SHOWED_STORAGE);
    startBattlePass();
}

int64_t BattlePassManager::getStart() {
    return TimeUtilsMS::getTime({.year = 2020, .month = 10, .day = 20});
}

// Stages count from 0, so with 44 rewards the last one is stage 43.
bool BattlePassManager::isBattlepassDone() const {
    return BattlePassRewardsManager::Instance().rewardQuantity == currentStage_ + 1;
}

void BattlePassManager::updateNeedlyPointToNextStepProgressBar() {
    needlyPointToNextStepProgressBar_ = BattlePassRewardsManager::Instance().getPointRequiedById(currentStage_);
}

// With costs of 10, 20 and 30, adding 30 to a bar of 4 on stage 0 gives 34: stage 1 with 24 left,
// then stage 2 with 4 left, where 4 is below 30 and the loop stops.
void BattlePassManager::updateActivePointProgressBar(int value) {
    while (!isBattlepassDone()) {
        // The cost belongs to the current stage, so it is looked up again after each step up.
        updateNeedlyPointToNextStepProgressBar();
        const int sum = activePointProgressBar_ + value;
        if (sum < needlyPointToNextStepProgressBar_) {
            activePointProgressBar_ = sum;
            break;
        }
        ++currentStage_;
        activePointProgressBar_ = sum - needlyPointToNextStepProgressBar_;
        // The points are already in the bar by now; keeping them here would count them again for
        // the next stage.
        value = 0;
    }
    saveProgressBarElements(currentStage_, activePointProgressBar_);
}

void BattlePassManager::saveProgressBarElements(int currentStage, int activePointProgressBar) {
    writeRaw(CURRENT_STAGE, currentStage);
    writeRaw(ACTIVE_POINT_PROGRESSBAR, activePointProgressBar);
}

// On stage 3, id 4 gives Available, while id 3 gives ReadyToTake for a flag of 0 and Taken for 1.
// With no flags at all, reached stages answer Taken, so none is offered as ready.
int BattlePassManager::getBattlePassButtonStatePassFree(int id) const {
    if (id > currentStage_) {
        return static_cast<int>(BattlePassState::Available);
    }
    const std::vector<int>& flags = battlePassStateContainer_.battlePassButtonStatePassFree;
    if (flags.empty()) {
        return static_cast<int>(BattlePassState::Taken);
    }
    if (id < 0 || id >= static_cast<int>(flags.size())) {
        return static_cast<int>(BattlePassState::Available);
    }
    return getBattlePassStateById(flags[static_cast<size_t>(id)]);
}

// Any value other than -1 and 0 counts as taken: a stored 5 gives 1.
int BattlePassManager::getBattlePassStateById(int state) {
    if (state == -1 || state == 0) {
        return state;
    }
    return static_cast<int>(BattlePassState::Taken);
}

void BattlePassManager::onRewardButtonClicked(int index, int value, bool isRoyale) {
    std::vector<int>& flags = isRoyale ? battlePassStateContainer_.battlePassButtonStatePassRoyale
                                       : battlePassStateContainer_.battlePassButtonStatePassFree;
    if (index < 0) {
        return;
    }
    if (index >= static_cast<int>(flags.size())) {
        // Grows the list just far enough, with the skipped stages not yet taken: index 4 on a list
        // of 2 makes it 5 long, with 0 at 2 and 3.
        flags.resize(static_cast<size_t>(index) + 1, 0);
    }
    flags[static_cast<size_t>(index)] = value;
    saveToStorage();
}

int BattlePassManager::getGiftCount() {
    ++giftCount_;
    // Stored before the number is handed out, so that the next init goes on after it.
    saveGiftCount();
    return giftCount_;
}

void BattlePassManager::saveGiftCount() const {
    writeRaw(BATTLE_PASS_GIFT_COUNT, giftCount_);
}

bool BattlePassManager::isEnterPopUpAlreadyShown() {
    return KeyValue::readBool(BATTLE_PASS_ENTER_EVENT_WAS_SHOWN);
}

void BattlePassManager::setEnterPopUpShownState(bool isShown) {
    KeyValue::writeBool(BATTLE_PASS_ENTER_EVENT_WAS_SHOWN, isShown);
}

// Sets the member as well as the stored value, because isFinalBattlePassShowed answers from the
// member, which init loads only once.
void BattlePassManager::setFinalBattlePassPopUpStatus(bool isShowed) {
    isFinalBattlePassShowed_ = isShowed;
    KeyValue::writeBool(IS_FINAL_BATTLE_PASS_SHOWED_STORAGE, isShowed);
}

void BattlePassManager::saveToStorage() const {
    SecuredKeyValue::writeAsyncLater(BATTLE_PASS_STORAGE_CONTAINER, battlePassStateContainer_);
}

// Empties only the stored record; the flags in memory stay, and the next saveToStorage writes them
// again.
void BattlePassManager::clearStorage() {
    SecuredKeyValue::writeAsyncJsonLater(BATTLE_PASS_STORAGE_CONTAINER, JSONObject());
}

void BattlePassManager::readFromStorage() {
    startRoutine(this, readStorageData());
}

Routine BattlePassManager::readStorageData() {
    JsonResource::Result<BattlePassStateContainer> stored;
    Routine reading = SecuredKeyValue::readAsync(BATTLE_PASS_STORAGE_CONTAINER, stored);
    // `stored` is filled by the awaited routine, so it must not be looked at before this point.
    co_await std::move(reading);
    if (stored.value) {
        battlePassStateContainer_ = std::move(*stored.value);
    } else {
        // Reached when no record could be had, as on a first launch; the default flags are then
        // saved below.
        setBattlePassContainer();
    }
    saveToStorage();
}

void BattlePassManager::setBattlePassContainer() {
    // The royale list stands for both: if it has flags, neither list is reset.
    if (!battlePassStateContainer_.battlePassButtonStatePassRoyale.empty()) {
        return;
    }
    const auto quantity = static_cast<size_t>(BattlePassRewardsManager::Instance().rewardQuantity);
    battlePassStateContainer_.battlePassButtonStatePassRoyale.assign(quantity, 0);
    battlePassStateContainer_.battlePassButtonStatePassFree.assign(quantity, 0);
}

bool BattlePassManager::startBattlePass() {
    // Uses the gifts' event id, so that a start and its gifts name the same event.
    [[maybe_unused]] const BattlePassEventStartAction action(BatllePassGiftAction::EVENT_ID);
    return false;
}

// Asks the current player on each call and keeps no copy, so a change there shows at the next
// call.
bool BattlePassRoyaleTicketManager::isRoyaleTicketBought() {
    return Api::Instance().currentPlayer().isBattlePassRoyaleTicketBought;
}

void BattlePassEventStartAction::describe(JsonFields& json) {
    // The key is set apart from the member's name, so renaming the member leaves the JSON as it
    // is.
    json("BPeventId", eventId);
}

// A further action class of the pass needs its own line here to be among the registry's kinds.
void addBattlePassActionKinds(PendingActionRegistry& kinds) {
    kinds.add<BatllePassGiftAction>();
    kinds.add<BattlePassEventStartAction>();
}

} // namespace zovav
