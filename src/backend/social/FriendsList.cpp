/*
 * Loads the three friend lists of the backend's answer and makes them disjoint, then answers
 * membership questions by linear search. The local player has to be known before loading, since
 * that id is read then to keep the player out of every list. The random list takes no part in
 * `allFriends`, `isFriend` or `removeFriend`.
 */
#include "backend/social/FriendsList.h"

#include <algorithm>
#include <set>

#include "backend/client/Api.h"
#include "framework/util/Random.h"

namespace zovav {
namespace {

bool containsFriend(const std::vector<PlayerShort>& players, const std::string& playerId) {
    return std::ranges::find(players, playerId, &PlayerShort::playerId) != players.end();
}

// Keeps an entry only if its id is neither empty nor in `knownIds` yet. The set grows on the way,
// so a later call with it drops what an earlier list held.
void removeDuplicates(std::vector<PlayerShort>& players, std::set<std::string>& knownIds) {
    std::vector<PlayerShort> kept;
    for (PlayerShort& player : players) {
        if (!player.playerId.empty() && knownIds.insert(player.playerId).second) {
            kept.push_back(std::move(player));
        }
    }
    players = std::move(kept);
}

} // namespace

void FriendsList::fromJSON(const JSONObject& json) {
    JsonFields fields(json);
    fields.readOnly("social", socialFriends);
    fields.readOnly("game", gameFriends);
    fields.readOnly("random", randomFriends);

    // The order of these calls decides which list keeps a player: one in both the social and the
    // game list stays social only.
    std::set<std::string> knownIds{Api::Instance().currentPlayer().playerId};
    removeDuplicates(socialFriends, knownIds);
    removeDuplicates(gameFriends, knownIds);
    removeDuplicates(randomFriends, knownIds);
    URandom::shuffleArray(randomFriends);
}

std::vector<PlayerShort> FriendsList::allFriends() const {
    std::vector<PlayerShort> all = socialFriends;
    all.insert(all.end(), gameFriends.begin(), gameFriends.end());
    return all;
}

bool FriendsList::isFriend(const std::string& playerId) const {
    return containsFriend(socialFriends, playerId) || isGameFriend(playerId);
}

bool FriendsList::isGameFriend(const std::string& playerId) const {
    return containsFriend(gameFriends, playerId);
}

void FriendsList::removeFriend(const std::string& playerId) {
    const auto matches = [&](const PlayerShort& player) { return player.playerId == playerId; };
    std::erase_if(socialFriends, matches);
    std::erase_if(gameFriends, matches);
}

} // namespace zovav
