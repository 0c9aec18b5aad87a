/*
 * Sends requests to other players and answers those that came in. Each one sent is noted by type
 * and receiver in a stored history, which blocks the same request while the note is recent.
 * Accepting carries out what a request is for and then closes it the way cancelling does, through
 * pending actions that take it out of the player's record.
 */
#include "social/friends/RequestsManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/facades/ApiFriends.h"
#include "economy/wallet/lives/LifeManager.h"
#include "framework/json/JsonDictionary.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "social/friends/FriendsManager.h"

namespace zovav {

std::string RequestsHistory::getToken(RequestType type, const std::string& toId) {
    // Type 2 and player "abc" give "2::abc". The number ends up in storage, so renumbering the
    // types would make a saved history speak of other requests.
    return fmt::format("{}::{}", static_cast<int>(type), toId);
}

bool RequestsHistory::isRecent(std::int64_t time) {
    const std::int64_t now = TimeUtilsMS::Now();
    // A request sent at 10:00 is recent until just before 14:00. The first test drops times ahead
    // of the clock; without it, setting the clock back would block requests until it caught up.
    return time <= now && time > now - REQUESTS_INTREVAL;
}

void RequestsHistory::onRequestSent(RequestType type, const std::string& toId) {
    lastRequests_[getToken(type, toId)] = TimeUtilsMS::Now();
}

bool RequestsHistory::canSendRequest(RequestType type, const std::string& toId) const {
    const auto last = lastRequests_.find(getToken(type, toId));
    return last == lastRequests_.end() || !isRecent(last->second);
}

JSONObject RequestsHistory::toJSON() const {
    // Thins out a copy, as the method is const. Old entries stay in memory, where canSendRequest()
    // disregards them.
    auto recent = lastRequests_;
    std::erase_if(recent, [](const auto& entry) { return !isRecent(entry.second); });
    return JSONObject().set("pairs", toArrayDictionary(recent));
}

void RequestsHistory::fromJSON(const JSONObject& json) {
    // What is read replaces the history and is not merged with it.
    lastRequests_.clear();
    for (const JSONType& element : json.getArray("pairs").value_or(JSONArray())) {
        const JSONArray pair = element.toArray().value_or(JSONArray());
        // Skips an entry that lacks a token or a time, so one damaged pair does not cost the
        // others.
        if (const auto token = pair.getString(0); token && pair.Count() > 1) {
            lastRequests_[*token] = TimeUtilsMS::clampTime(pair.getLong(1));
        }
    }
}

void CloseRequestPendingAction::updatePlayer(Player& player) const {
    const auto request = std::ranges::find(player.requests, requestId, &RequestInfo::requestId);
    // The request may already be gone from the record, and then nothing changes.
    if (request != player.requests.end()) {
        player.requests.erase(request);
    }
}

void CloseRequestPendingAction::describe(JsonFields& json) {
    json("requestId", requestId);
}

Routine RequestsManager::init() {
    return SecuredKeyValue::readAsyncInto(STORAGE_HISTORY_KEY, this, &RequestsManager::history_);
}

void RequestsManager::sendRequest(RequestType type, const std::string& toId) {
    if (!canSendRequest(type, toId)) {
        return;
    }
    // No callback is given, so the attempt is noted below whether or not it gets through.
    ApiFriends::sendRequest(type, toId, nullptr);
    history_.onRequestSent(type, toId);
    SecuredKeyValue::writeAsyncLater(STORAGE_HISTORY_KEY, history_);
}

const std::vector<RequestInfo>& RequestsManager::getIncomingRequests() {
    return Api::Instance().currentPlayer().requests;
}

void RequestsManager::acceptRequests(std::vector<RequestInfo> requests) {
    for (const RequestInfo& request : requests) {
        performRequestAction(request);
    }
    // Comes last because it moves the requests away, while the actions above still need them.
    cancelRequests(std::move(requests));
}

void RequestsManager::performRequestAction(const RequestInfo& request) {
    switch (request.type) {
        case RequestType::FriendRequest: FriendsManager::Instance().confirmFriendRequest(request); break;
        case RequestType::SendLives: LifeManager::Instance().returnLife(); break;
        // Goes through sendRequest(), so the four-hour limit on lives sent to this player applies
        // here too.
        case RequestType::AskLives: sendRequest(RequestType::SendLives, request.fromId); break;
        default: break;
    }
}

void RequestsManager::cancelRequests(std::vector<RequestInfo> requests) {
    // An empty list leaves the pending actions alone and causes no save.
    if (requests.empty()) {
        return;
    }
    ApiPendingActions& actions = ApiPendingActions::Instance();
    for (RequestInfo& request : requests) {
        actions.addMultipleActions(CloseRequestPendingAction(std::move(request.requestId)));
    }
    // One save covers all the requests added in the loop.
    actions.saveMultipleActions();
}

void RequestsManager::cancelUnknownRequests() {
    std::vector<RequestInfo> unknown = getIncomingRequests();
    // Keeps only the type for which performRequestAction() has nothing to do; these are closed
    // without an answer.
    std::erase_if(unknown, [](const RequestInfo& request) { return request.type != RequestType::Unknown; });
    cancelRequests(std::move(unknown));
}

} // namespace zovav
