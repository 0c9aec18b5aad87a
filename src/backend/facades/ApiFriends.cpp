/*
 * Wraps the friend endpoints of the backend, all through send, which fixes the long timeout and
 * the authorized request. Each function packs its arguments into JSON and reduces the reply to
 * what its caller needs: a list, or a plain success.
 */
#include "backend/facades/ApiFriends.h"

#include "backend/client/Api.h"

namespace zovav::ApiFriends {
namespace {

void send(const char* url, const JSONObject& data, CallbackApi callback) {
    Api::Instance().apiAuthRequest(Api::LONG_TIMEOUT, url, data, std::move(callback));
}

} // namespace

void getFriendsInfoByServiceIds(const std::vector<std::string>& ids, CallbackFriendsList callback) {
    const auto answer = [callback = std::move(callback)](bool success, const JSONObject& data, ApiRequestStatus) {
        std::optional<FriendsList> friends;
        if (success) {
            // A reply that cannot be parsed throws before the assignment, so the caller gets
            // nothing, just as for a failed request, and is still answered.
            guarded([&] { friends = JSONObject::read<FriendsList>(data); });
        }
        callIfSet(callback, std::move(friends));
    };
    send("/play/friends2/", JSONObject().set("ids", JSONArray::toArray(ids)), answer);
}

void sendRequest(RequestType type, const std::string& toId, CallbackSuccess callback) {
    const JSONObject data = JSONObject().set("type", static_cast<int>(type)).set("to", toId);
    send("/play/request/send/", data, successOnly(std::move(callback)));
}

void deleteFriend(const std::string& friendId, CallbackSuccess callback) {
    send("/play/request/friend/delete/", JSONObject().set("friendId", friendId), successOnly(std::move(callback)));
}

void addFriend(const RequestInfo& request, CallbackSuccess callback) {
    const auto answer = [callback = std::move(callback)](bool success, const JSONObject& data, ApiRequestStatus) {
        // A request that went through is not enough: the reply must also say that the friend was
        // added.
        callIfSet(callback, success && readReplyFlag(data, "friendAdded"));
    };
    const JSONObject data = JSONObject().set("requestToken", request.token).set("friendId", request.fromId);
    send("/play/request/friend/add/", data, answer);
}

} // namespace zovav::ApiFriends
