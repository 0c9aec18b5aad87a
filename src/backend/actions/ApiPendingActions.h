#pragma once

#include <optional>
#include <string>

#include "backend/actions/StoredQueue.h"
#include "backend/client/ApiRequest.h"
#include "framework/core/Routine.h"
#include "framework/core/Singleton.h"

namespace zovav {

class LoadingTask;

/// The queue of changes that the backend has not confirmed. It outlives a re-login.
class ApiPendingActions : public Singleton<ApiPendingActions> {
public:
    static constexpr float kSendDelay = 15;

    /// The actions that one request carries; empty when it carries none.
    using Batch = PendingActionList;

    /// The name of the queue in the enciphered store, and the scope that it is kept under.
    static std::string storageKey();
    /// The key under which the device `deviceId` keeps its queue.
    static std::string storageKeyOf(const std::string& deviceId);
    static std::string storageScope();

    /// Loads the stored queue, whose actions `kinds` must know, and sends it on every pause and resume.
    Routine init(PendingActionRegistry kinds);
    bool isLoaded() const { return queue_.has_value(); }

    /// Applies the action to the current player, announces the change, saves and plans a send.
    void addAction(PendingActionPtr action);
    template <std::derived_from<PendingAction> Kind>
    void addAction(Kind action) {
        addAction(std::make_shared<const Kind>(std::move(action)));
    }

    /// Only queues and applies. `saveMultipleActions` does the rest, once for the group.
    void addMultipleActions(PendingActionPtr action);
    template <std::derived_from<PendingAction> Kind>
    void addMultipleActions(Kind action) {
        addMultipleActions(std::make_shared<const Kind>(std::move(action)));
    }
    void saveMultipleActions();

    /// Those waiting to be sent, oldest first.
    PendingActionList getPendingActions() const;
    bool removePendingAction(const PendingActionPtr& action);

    /// Replays the batch in flight, then the waiting actions, on `player`.
    void updatePlayer(Player& player, bool notify) const;

    /// Hands the whole queue to a request, unless another one has a batch in flight.
    Batch takePendingActions();
    /// Whether a request carries a batch that the backend has not settled yet.
    bool hasBatchInFlight() const { return !inFlight_.empty(); }
    void confirmDelivery();
    /// How many batches the backend has confirmed in this process.
    int confirmedBatches() const { return confirmedBatches_; }
    /// Puts the batch in flight back in front of the queue.
    void returnPendingActions(const std::string& url);

    /// Asks for the backend's record. Like every authorised request, it carries the queue.
    void updatePlayerFromBackend(float timeout, CallbackApi callback);

    /// Sends now.
    void flush();

    /// No answer will be read any more, so whatever is unconfirmed stays in the queue for the next start. Otherwise
    /// the last pause would send a batch, and quitting would cost its unrepeatable actions just as a crash does.
    void prepareForExit();

    /// Waits until the latest save is on disk. It gets there within a second anyway.
    void forceSaveToStorage();
    /// The same, written by the preferences' writer while the caller waits: never on the main thread, so a disk that
    /// fails costs no frame. A write that fails leaves the save dirty.
    Routine saveToStorageInBackground();
    static std::shared_ptr<LoadingTask> createForceSaveLoadingTask();

private:
    Routine prepareForUse(PendingActionRegistry kinds);
    bool requireLoaded(const char* operation) const;
    void save();
    void planSend();

    std::optional<StoredQueue> queue_;
    StoredQueue::Entries inFlight_;
    bool isDirty_ = false;
    bool hasUnsavedMultipleActions_ = false;
    bool sendIsPlanned_ = false;
    int confirmedBatches_ = 0;
};

} // namespace zovav
