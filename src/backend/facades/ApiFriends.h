#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/social/FriendsList.h"
#include "framework/core/Callbacks.h"

/// The backend's calls about friends. Each answers exactly once; offline, at once and with a failure.
namespace zovav::ApiFriends {

/// Nothing when the request failed.
using CallbackFriendsList = std::function<void(std::optional<FriendsList>)>;

/// `ids` are the external ids of the player's friends on the social network.
void getFriendsInfoByServiceIds(const std::vector<std::string>& ids, CallbackFriendsList callback);
void sendRequest(RequestType type, const std::string& toId, CallbackSuccess callback);
void deleteFriend(const std::string& friendId, CallbackSuccess callback);

/// Accepts a friend request.
void addFriend(const RequestInfo& request, CallbackSuccess callback);

} // namespace zovav::ApiFriends
