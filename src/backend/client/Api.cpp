/*
 * Sends requests to the backend and turns their replies into the current player. An authorised
 * request takes the queued actions, waits for the save, sends, settles its batch by the reply's
 * "pa" flag, stores and installs any player record, and then calls back. The offline copy holds
 * records without the unconfirmed actions, which are replayed on top whenever a record is
 * installed. Notification requests go to a server of their own, one after another, and carry no
 * actions.
 */
#include "backend/client/Api.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/ApiOnline.h"
#include "backend/client/OfflineCopy.h"
#include "framework/config/GameConfig.h"
#include "framework/core/EachSecond.h"
#include "framework/core/Threads.h"
#include "framework/native/PushNotifications.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/EnumName.h"
#include "framework/util/TimeUtilsMS.h"
#include "tracking/Statistics2.h"

namespace zovav {
namespace {

/// Confirms the batch in flight or gives it back, and says whether it was confirmed.
bool settleBatch(const std::string& url, const JSONObject& reply, ApiRequestStatus status) {
    // The flag alone decides, whatever the status says. A batch is settled as a whole: without the
    // flag, all of it goes back to the queue.
    if (readReplyFlag(reply, "pa")) {
        ApiPendingActions::Instance().confirmDelivery();
        return true;
    }
    const bool answered =
        status == ApiRequestStatus::DataReceivedValidJson || status == ApiRequestStatus::DataReceivedWrontData;
    // Reported as an error only if the server answered and left "pa" out altogether. A timeout or
    // a "pa" that is present but not set just returns the batch.
    if (answered && !reply.hasKey("pa") && ApiOnline::isOnline()) {
        Log::error("[PendingAction] backend has not returned PA result at url: {} status::{}", url, enumName(status));
    }
    ApiPendingActions::Instance().returnPendingActions(url);
    return false;
}

/// Sends one request at a time: a plan and a cancel of the same kind must not overtake each other.
class NotificationRequests : public Singleton<NotificationRequests> {
public:
    Routine send(Routine request) {
        // Works like numbered tickets: the first request gets 0 and runs, the second gets 1 and
        // waits frame by frame until `finished_` reaches 1.
        const int turn = issued_++;
        while (turn != finished_) {
            co_await nextFrame();
        }
        try {
            co_await std::move(request);
        } catch (const std::exception& failure) {
            Log::exception(failure);
        }
        // Must also be reached after a failure, which is why the exception is caught above;
        // otherwise every later request would wait for ever.
        ++finished_;
    }

private:
    int issued_ = 0;
    int finished_ = 0;
};

void sendToNotificationServer(const char* url, const JSONObject& body, CallbackApi callback) {
    const RequestParameters parameters{.extractData = false, .overrideApiUrl = GameConfig::notificationApiUrl()};
    NotificationRequests& requests = NotificationRequests::Instance();
    startRoutine(&requests,
                 requests.send(apiRequest(Api::BACKGROUND_ACTION_TIMEOUT, url, body, std::move(callback), parameters)));
}

} // namespace

void Api::relogin() {
    resetAuthToken();
    Singleton::relogin();
}

void Api::setCurrentPlayer(Player player) {
    player.isMe = true;
    // Comes before the replay, so that only the record's own times are converted and not what the
    // actions write.
    player.convertToLocalTime(player.lastUpdateTime, TimeUtilsMS::Now());
    // Replays without an announcement, because `currentPlayer_` is still the old record here.
    // Listeners are told once the new one is in place.
    ApiPendingActions::Instance().updatePlayer(player, false);
    currentPlayer_ = std::move(player);
    notifyPlayerUpdated();
}

void Api::updatePlayer(Player player, const std::optional<JSONObject>& json) {
    // Stored before `install` replays the queue on the record. A copy that already held the
    // waiting actions would get them twice at the next start.
    OfflineCopy::store(player, json);
    install(std::move(player));
}

void Api::install(Player player) {
    setCurrentPlayer(std::move(player));
    Statistics2::logLevelUp(currentPlayer_.getLastLevel() + 1);
    // Only the first record with a launch time sets this; later records do not move the moment
    // that `getTimeSinceLastLaunch` counts from.
    if (lastGameLaunch_ == 0) {
        lastGameLaunch_ = currentPlayer_.previousLaunch;
    }
}

void Api::notifyPlayerUpdated() {
    signalPlayerUpdated.raiseGuarded(currentPlayer_);
}

int64_t Api::getTimeSinceLastLaunch() const {
    return TimeUtilsMS::Now() - lastGameLaunch_;
}

JSONObject Api::envelope(const JSONObject& data) const {
    return JSONObject().set("token", token_).set("playerId", currentPlayer_.playerId).set("data", data);
}

void Api::apiAuthRequest(float timeout, const std::string& url, const JSONObject& data, CallbackApi callback) {
    if (!ApiOnline::isOnline()) {
        // Offline, the callback runs inside this call and no batch is taken, so the queued actions
        // stay where they are.
        callIfSet(callback, false, JSONObject(), ApiRequestStatus::DetectedOffline);
        return;
    }
    EachSecond::startCoroutine(runAuthorised(this, timeout, url, envelope(data), std::move(callback)));
}

// The address and the body are taken by value, since the coroutine outlives the call that started
// it. The client may be gone by the time the reply is here.
Routine Api::runAuthorised(Handle<Api> client, float timeout, std::string url, JSONObject body, CallbackApi callback) {
    const PendingActionList batch = appendPendingActionsToRequest(body);
    Routine saving = saveBeforeSending(!batch.empty());
    co_await std::move(saving);
    // Read after the save and just before sending. If it is 3 here and 4 after the reply, another
    // request's batch was confirmed in between. A request with its own batch needs no such check,
    // as only one batch can be in flight.
    const int confirmedAtSend = ApiPendingActions::Instance().confirmedBatches();
    Reply reply;
    Routine exchanging = exchange(timeout, url, body, reply);
    co_await std::move(exchanging);
    // A batch confirmed while this request was out may have reached the server after it: its record would then undo
    // what that batch did, with nothing left in the queue to do it again. The next record brings what it holds.
    if (reply.player && batch.empty() && ApiPendingActions::Instance().confirmedBatches() != confirmedAtSend) {
        Log::info("[PendingAction] The record of {} may be older than the last batch, and is left out", url);
        reply.player.reset();
    }
    // Goes before the callback, which therefore finds the batch settled and the new player
    // installed.
    approvePendingActionsDelivery(client.get(), url, batch, reply);
    callIfSet(callback, reply.success, replyData(reply.json), reply.status);
}

PendingActionList Api::appendPendingActionsToRequest(JSONObject& body) {
    body.set("time", TimeUtilsMS::Now());
    // Empty also when another request has a batch in flight; the actions queued since then wait
    // for a later request.
    PendingActionList batch = ApiPendingActions::Instance().takePendingActions();
    if (!batch.empty()) {
        body.set("pa", JSONArray::toArray(batch));
    }
    return batch;
}

// On disk before the server can have it: a save that a kill left without it would pay a prize again at an offline
// start. A disk that fails is reported; the server then keeps what it cannot.
Routine Api::saveBeforeSending(bool carriesBatch) {
    if (carriesBatch) {
        Routine saving = ApiPendingActions::Instance().saveToStorageInBackground();
        co_await std::move(saving);
    }
}

Routine Api::exchange(float timeout, std::string url, JSONObject body, Reply& reply) {
    // `reply` belongs to the awaiting `runAuthorised`, whose frame lives until this routine ends,
    // so it may be captured by reference.
    const CallbackApi keep = [&reply](bool success, const JSONObject& json, ApiRequestStatus status) {
        reply = {success, json, status};
    };
    // The reply is kept whole, because "pa" and "player" are read from its top level.
    Routine requesting = apiRequest(timeout, url, body, keep, {.extractData = false});
    co_await std::move(requesting);

    if (const auto json = reply.json.getObject("player")) {
        const auto player = std::make_shared<Player>();
        // The decoding works on a shared record of its own, and `reply` is filled only after it
        // has ended.
        Routine decoding = SeparateThread::executeInSeparateThreadAndWait(
            [player, json] { *player = JSONObject::read<Player>(json); });
        co_await std::move(decoding);
        // A record without an id is not accepted as a player, and the reply then counts as having
        // brought none.
        if (!player->playerId.empty()) {
            reply.player = std::move(*player);
        }
    }
}

void Api::approvePendingActionsDelivery(Api* client, const std::string& url, const PendingActionList& batch,
                                        Reply& reply) {
    {
        // The batch must leave the queue and enter the offline copy in one step, or a crash loses or doubles it.
        const KeyValue::Transaction together;
        // The test for an empty batch comes first: a request that carried nothing must not settle
        // a batch that another one has in flight. Settling also precedes the client check, since
        // the queue outlives a re-login.
        const bool confirmed = !batch.empty() && settleBatch(url, reply.json, reply.status);
        if (!client) {
            return; // A re-login has moved on, perhaps to another profile.
        }
        if (reply.player) {
            OfflineCopy::store(*reply.player, reply.json.getObject("player"));
        } else if (confirmed) {
            // With no record in the reply, the confirmed actions are applied to the stored copy
            // instead, as they are no longer in the queue to be replayed. An unconfirmed batch is
            // back in the queue and must not be applied here.
            OfflineCopy::apply(batch);
        }
    }
    // Outside the block, so the transaction has ended before listeners hear of the new player.
    if (reply.player) {
        client->install(std::move(*reply.player));
    }
}

// Sends the same envelope to another server, but takes no queued actions and installs no player
// from the reply.
void Api::apiAuthRequestExternal(float timeout, const std::string& apiUrl, const std::string& url,
                                 const JSONObject& data, CallbackApi callback) {
    if (!ApiOnline::isOnline()) {
        callIfSet(callback, false, JSONObject(), ApiRequestStatus::DetectedOffline);
        return;
    }
    const auto answer = [callback = std::move(callback)](bool success, const JSONObject& reply,
                                                         ApiRequestStatus status) {
        callIfSet(callback, success, replyData(reply), status);
    };
    const RequestParameters parameters{.extractData = false, .appendTime = false, .overrideApiUrl = apiUrl};
    EachSecond::startCoroutine(apiRequest(timeout, url, envelope(data), answer, parameters));
}

void Api::apiPing(float timeout, CallbackSuccess callback) {
    // Goes out without asking `ApiOnline`, so it can be tried while the game counts as offline.
    EachSecond::startCoroutine(
        apiRequest(timeout, "/ping/", {}, successOnly(std::move(callback)), {.extractData = false}));
}

void Api::resetProgress(CallbackSuccess callback) {
    // Being an authorised request, it carries the waiting actions and installs a player record
    // from its reply.
    apiAuthRequest(SHORT_TIMEOUT, "/play/reset-progress/", {}, successOnly(std::move(callback)));
}

JSONObject Api::notificationEnvelope() const {
    return JSONObject().set("validationToken", token_).set("playerId", currentPlayer_.playerId);
}

void Api::scheduleNotifications(const std::vector<JSONObject>& plans, const CallbackSuccess& callback) {
    const std::string pushToken = PushNotifications::getCurrentToken().value_or("");
    if (pushToken.empty() || token_.empty()) {
        callIfSet(callback, false);
        return;
    }
    JSONObject body = notificationEnvelope();
    body.set("tokens", JSONArray().Add("gp::" + pushToken)).set("pushes", JSONArray::toArray(plans));
    sendToNotificationServer("/planPush/", body, successOnly([](bool success) {
                                 if (!success) {
                                     Log::warning("[Push] push notification schedule failed");
                                 }
                             }));
    // True means that the request was handed over, not that the server accepted it; a later
    // failure is only logged.
    callIfSet(callback, true);
}

void Api::scheduleNotification(const JSONObject& plan, const CallbackSuccess& callback) {
    scheduleNotifications({plan}, callback);
}

void Api::cancelNotification(const std::string& pushTypeId, const CallbackSuccess& callback) {
    // Needs only the login token, whereas planning needs the device's push token as well.
    if (token_.empty()) {
        callIfSet(callback, false);
        return;
    }
    sendToNotificationServer("/cancelPush/", notificationEnvelope().set("pushTypeId", pushTypeId), nullptr);
    callIfSet(callback, true);
}

} // namespace zovav
