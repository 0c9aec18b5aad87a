#pragma once

#include <string>
#include <vector>

#include "backend/player/Player.h"

namespace zovav {

/// The backend's answer to the friends query. A player is in one list at most, and the local player in none.
class FriendsList {
public:
    void fromJSON(const JSONObject& json);

    /// The social friends, then the game friends.
    std::vector<PlayerShort> allFriends() const;

    bool isFriend(const std::string& playerId) const;
    bool isGameFriend(const std::string& playerId) const;
    void removeFriend(const std::string& playerId);

    std::vector<PlayerShort> socialFriends;
    std::vector<PlayerShort> gameFriends;
    std::vector<PlayerShort> randomFriends; ///< Strangers to suggest, shuffled.
};

} // namespace zovav
