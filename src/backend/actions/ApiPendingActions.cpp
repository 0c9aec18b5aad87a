/*
 * Keeps queued player changes in two places: `queue_`, which is what gets stored, and `inFlight_`,
 * the batch that a request carries and that lives in memory only. An action enters at the back of
 * the queue, is applied to the current player, saved, and later taken by an authorised request.
 * The reply then either confirms the batch or puts it back in front. The repeatable part of a
 * batch is also stored as not confirmed, so a restart finds it again. Operations on the queue need
 * `init` to have finished.
 */
#include "backend/actions/ApiPendingActions.h"

#include <algorithm>

#include "backend/client/Api.h"
#include "backend/client/ApiUserId.h"
#include "framework/core/EachSecond.h"
#include "framework/core/Threads.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/storage/KeyValue.h"
#include "framework/storage/SecuredKeyValue.h"
#include "platform/Settings.h"

namespace zovav {
namespace {

PendingActionList actionsOf(const StoredQueue::Entries& entries) {
    PendingActionList actions;
    for (const auto& entry : entries) {
        actions.push_back(entry->action);
    }
    return actions;
}

// Keeps the order inside both lists and puts `from` first: [A, B] moved to [C] gives [A, B, C].
// Taken actions are older than those that were queued since.
void moveToFront(StoredQueue::Entries& from, StoredQueue::Entries& to) {
    to.insert(to.begin(), from.begin(), from.end());
    from.clear();
}

} // namespace

std::string ApiPendingActions::storageKey() {
    return storageKeyOf(ApiUserId::getUserDeviceId());
}

std::string ApiPendingActions::storageKeyOf(const std::string& deviceId) {
    return "pending." + deviceId;
}

std::string ApiPendingActions::storageScope() {
    return settings().text("save.pendingActionsKey");
}

Routine ApiPendingActions::init(PendingActionRegistry kinds) {
    if (isLoaded()) {
        co_return;
    }
    EachSecond::Instance().signalOnPause.add(this, &ApiPendingActions::flush);
    EachSecond::Instance().signalOnResume.add(this, &ApiPendingActions::flush);
    Routine loading = prepareForUse(std::move(kinds));
    co_await std::move(loading);
}

Routine ApiPendingActions::prepareForUse(PendingActionRegistry kinds) {
    JsonResource::Result<JSONObject> stored;
    Routine reading = SecuredKeyValue::readAsync(storageKey(), stored, storageScope());
    co_await std::move(reading);
    // `isLoaded` turns true only when `queue_` gets its value, here or after the decoding below.
    // With nothing stored, the queue starts empty and is written at once.
    if (!stored.value) {
        queue_.emplace();
        save();
        co_return;
    }

    // It starts out as damaged, so a decoding that ends without assigning a result is treated like
    // a damaged queue.
    const auto queue = std::make_shared<StoredQueue>(StoredQueue{.wasDamaged = true});
    Routine decoding = SeparateThread::executeInSeparateThreadAndWait(
        [queue, json = *stored.value, kinds] { *queue = StoredQueue::read(json, kinds); });
    co_await std::move(decoding);
    queue_ = std::move(*queue);

    // Entries here mean that the last process ended with a batch unsettled. They go before the
    // pending ones, so the older changes are replayed and sent first.
    if (!queue_->notConfirmedActions.empty()) {
        Log::warning("Not confirmed actions found!! {}", queue_->notConfirmedActions.size());
        moveToFront(queue_->notConfirmedActions, queue_->pendingActions);
    }
    // The stored text has to be set aside before `save`, which writes under the same key.
    if (queue_->wasDamaged) {
        SecuredKeyValue::setAside(storageKey(), storageScope());
        save();
    }
}

void ApiPendingActions::addAction(PendingActionPtr action) {
    addMultipleActions(std::move(action));
    saveMultipleActions();
}

void ApiPendingActions::addMultipleActions(PendingActionPtr action) {
    if (!requireLoaded("addAction")) {
        return;
    }
    // The reference is taken before the pointer is moved away. It stays valid because the new
    // entry at the back of the queue holds the action.
    const PendingAction& applied = *action;
    queue_->pendingActions.push_back(std::make_shared<StoredQueue::Entry>(std::move(action)));
    hasUnsavedMultipleActions_ = true;
    applied.updatePlayer(Api::Instance().currentPlayer());
}

void ApiPendingActions::saveMultipleActions() {
    // Does nothing unless an action was added since the last call, so a group of adds costs one
    // save, one planned send and one announcement.
    if (!std::exchange(hasUnsavedMultipleActions_, false)) {
        return;
    }
    // Saved first, so that what a listener stores about the change never reaches the disk ahead of it.
    save();
    planSend();
    Api::Instance().notifyPlayerUpdated();
}

PendingActionList ApiPendingActions::getPendingActions() const {
    return requireLoaded("getPendingActions") ? actionsOf(queue_->pendingActions) : PendingActionList();
}

bool ApiPendingActions::removePendingAction(const PendingActionPtr& action) {
    if (!requireLoaded("removePendingAction")) {
        return false;
    }
    // Matches the pointer, not the content: an equal action made separately is not found. Nor is
    // one that has already left with the batch in flight.
    const auto found = std::ranges::find(queue_->pendingActions, action, &StoredQueue::Entry::action);
    if (found == queue_->pendingActions.end()) {
        return false;
    }
    queue_->pendingActions.erase(found);
    save();
    Api::Instance().notifyPlayerUpdated();
    return true;
}

void ApiPendingActions::updatePlayer(Player& player, bool notify) const {
    if (!requireLoaded("updatePlayer")) {
        return;
    }
    // A record that another reply brings before the batch in flight is settled has not seen it yet: were the batch left
    // out, a win or a spend would look undone until the next record.
    for (const auto* entries : {&inFlight_, &queue_->pendingActions}) {
        for (const auto& entry : *entries) {
            guarded([&] { entry->action->updatePlayer(player); });
        }
    }
    if (notify) {
        Api::Instance().notifyPlayerUpdated();
    }
}

ApiPendingActions::Batch ApiPendingActions::takePendingActions() {
    if (!inFlight_.empty() || !requireLoaded("takePendingActions") || queue_->pendingActions.empty()) {
        return {};
    }
    // The whole queue leaves, but only repeatable actions are kept in the stored form. With a
    // level win and a coin spend in the batch, the save holds the win under the not confirmed
    // ones, and the spend exists only in `inFlight_`.
    inFlight_ = std::exchange(queue_->pendingActions, {});
    std::ranges::copy_if(inFlight_, std::back_inserter(queue_->notConfirmedActions),
                         [](const auto& entry) { return entry->action->shouldBeRepeated(); });
    save();
    return actionsOf(inFlight_);
}

void ApiPendingActions::confirmDelivery() {
    if (!requireLoaded("confirmDelivery")) {
        return;
    }
    inFlight_.clear();
    ++confirmedBatches_;
    // The pending list was already stored without this batch when it was taken, so only leftover
    // not confirmed entries make another save necessary.
    if (!queue_->notConfirmedActions.empty()) {
        queue_->notConfirmedActions.clear();
        save();
    }
}

void ApiPendingActions::returnPendingActions(const std::string& url) {
    if (inFlight_.empty()) {
        return;
    }
    Log::warning("Pending action returned={}/::{}", inFlight_.size(), url);
    moveToFront(inFlight_, queue_->pendingActions);
    // These entries are also part of the batch that has just gone back to the queue. Left here,
    // they would be queued a second time at the next start.
    queue_->notConfirmedActions.clear();
    save();
}

void ApiPendingActions::updatePlayerFromBackend(float timeout, CallbackApi callback) {
    Api::Instance().apiAuthRequest(timeout, "/play/update_me/", {}, std::move(callback));
}

void ApiPendingActions::flush() {
    if (!inFlight_.empty()) {
        Log::warning("The pending actions is being delivered now");
        return;
    }
    if (!isLoaded()) {
        return;
    }
    // The actions are not passed on here: the authorised request takes them from the queue itself
    // when it builds its body.
    if (!queue_->pendingActions.empty()) {
        Log::info("[PA] sending...{}", queue_->pendingActions.size());
        updatePlayerFromBackend(Api::BACKGROUND_ACTION_TIMEOUT, nullptr);
    }
    sendIsPlanned_ = false;
}

void ApiPendingActions::prepareForExit() {
    EachSecond::Instance().signalOnPause.remove(this);
    returnPendingActions("exit");
}

void ApiPendingActions::forceSaveToStorage() {
    if (isDirty_) {
        // Stays dirty when the flush fails, so the next call tries again.
        isDirty_ = !KeyValue::flush();
    }
}

Routine ApiPendingActions::saveToStorageInBackground() {
    if (!isDirty_) {
        co_return;
    }
    // Cleared first: a save made while the writer writes sets it again.
    isDirty_ = false;
    bool written = false;
    Routine writing = KeyValue::awaitWritten(written);
    co_await std::move(writing);
    if (!written) {
        isDirty_ = true;
    }
}

std::shared_ptr<LoadingTask> ApiPendingActions::createForceSaveLoadingTask() {
    return LoadingTaskSimple::createSync([] { Instance().forceSaveToStorage(); });
}

bool ApiPendingActions::requireLoaded(const char* operation) const {
    if (!isLoaded()) {
        Log::error("PendingAction::{} last_player is missing", operation);
    }
    return isLoaded();
}

void ApiPendingActions::save() {
    isDirty_ = true;
    // The writer gets its own copy of the lists, which later changes to `queue_` do not touch. The
    // copy shares the entries, so it costs pointers and not texts.
    SecuredKeyValue::writeTextLater(
        storageKey(), [queue = std::make_shared<const StoredQueue>(*queue_)] { return queue->toText(); },
        storageScope());
}

void ApiPendingActions::planSend() {
    // Only the first save starts the timer. Saves at 0, 5 and 12 seconds share the one flush at
    // 15.
    if (!std::exchange(sendIsPlanned_, true)) {
        EachSecond::waitSecondsInObject(this, kSendDelay, [this] { flush(); });
    }
}

} // namespace zovav
