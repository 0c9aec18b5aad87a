#include "sandbox/server/SocialPaths.h"

#include "backend/social/SocialAuthData.h"
#include "sandbox/TestAccounts.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/ServerPaths.h"

#include <array>

namespace zovav {
namespace {

/// Friend requests by token, each holding "sender>receiver". They outlive the message, which the receiver may close
/// in the very batch that accepts it.
constexpr const char* kFriendRequests = "friend-request";
constexpr int kSuggestedPlayers = 10;
/// What one player may leave waiting for another: as many lives as a player can hold. More would say nothing new, and
/// would only swell every record that the receiver is sent.
constexpr int kMostRequestsFromOneSender = 5;
/// A neighbour who has restored the front garden, the fountain, the cottage and the orchard, so that a player alone
/// on the server has a garden to visit. She is no account of the store, and says yes to a friend request at once.
constexpr const char* kNeighbourId = "neighbour";

Player neighbour(int64_t now) {
    Player emily = Accounts::createPlayer(kNeighbourId, now);
    emily.nickname = "Emily";
    emily.wendrickName = "Emily's garden";
    emily.level.assign(60, 3);
    // The first four days of the task book, with the last look of each choice.
    constexpr std::array<std::pair<int, int>, 28> kDone{
        {{1, 10},  {2, 13},  {3, 10},  {4, 10},  {5, 13},  {6, 13},  {7, 10},  {8, 10},  {9, 10},  {10, 10},
         {11, 10}, {12, 10}, {13, 10}, {14, 13}, {15, 10}, {16, 10}, {17, 10}, {18, 10}, {19, 10}, {20, 13},
         {21, 10}, {22, 10}, {23, 10}, {24, 10}, {25, 10}, {26, 13}, {27, 10}, {28, 10}}};
    for (const auto& [taskId, serverId] : kDone) {
        emily.completedTasks.push_back({.taskId = taskId, .serverId = serverId});
    }
    // Her puppy in its chocolate fur and a scarf, which a visitor sees as she dressed it.
    emily.metaGame.activeModifications[1] = {{ModificationType::Skin, 2}, {ModificationType::Cloth, 5}};
    return emily;
}

bool isNeighbour(const ServerCall& call, const char* key) {
    return call.data.getString(key) == kNeighbourId;
}

std::optional<JSONObject> identityOf(const ServerCall& call, const char* key) {
    return call.body.getObject("auth").value_or(JSONObject()).getObject(key);
}

/// The key of the social identity that the body proves.
std::string provenSocialKey(const ServerCall& call) {
    const JSONObject identity = identityOf(call, "idService").value_or(JSONObject());
    const TestAccount* account = findTestAccount(identity.getString("user").value_or(""));
    if (identity.getString("id") != "fb" || !account || identity.getString("token") != account->accessToken()) {
        throw Refusal("the social account is not who it claims to be");
    }
    return Accounts::identityKey(identity);
}

void linkSocialAccount(ServerStore& store, Player& player, const std::string& socialKey) {
    player.verifiedServiceId = socialKey;
    Accounts::linkIdentity(store, socialKey, player.playerId);
    store.putPlayer(player);
}

void linkAtLogIn(ServerCall& call) {
    if (identityOf(call, "idService")) {
        if (const std::string socialKey = provenSocialKey(call); !Accounts::playerOfIdentity(call.store, socialKey)) {
            linkSocialAccount(call.store, call.player, socialKey);
        }
    }
}

MergeProfileDiff summaryOf(const Player& player) {
    return {{}, player.playerId, player.coins, player.crystals, player.getLastLevel()};
}

void softMerge(ServerCall& call) {
    Player current = Accounts::playerOfDevice(call);
    const std::string socialKey = provenSocialKey(call);
    const auto previous = Accounts::playerOfIdentity(call.store, socialKey);
    if (previous && previous->playerId != current.playerId) {
        call.reply = MergeProfileResult{{}, false, "", summaryOf(current), summaryOf(*previous)}.toJSON();
        return;
    }
    linkSocialAccount(call.store, current, socialKey);
    call.reply = MergeProfileResult{{}, true, current.playerId}.toJSON();
}

void hardMerge(ServerCall& call) {
    const std::string socialKey = provenSocialKey(call);
    Player kept = Accounts::playerOfDevice(call);
    Player other = Accounts::playerOfIdentity(call.store, socialKey).value_or(kept);
    if (call.body.getString("preferId") == other.playerId) {
        std::swap(kept, other);
    } else if (call.body.getString("preferId") != kept.playerId) {
        throw Refusal("the preferred profile is neither the device's nor the account's");
    }
    if (other.verifiedServiceId == socialKey) {
        other.verifiedServiceId.clear();
        call.store.putPlayer(other);
    }
    linkSocialAccount(call.store, kept, socialKey);
    Accounts::linkIdentity(call.store, Accounts::identityKey(*identityOf(call, "idDevice")), kept.playerId);
    call.reply = MergeProfileResult{{}, true, kept.playerId}.toJSON();
}

void resetProgress(ServerCall& call) {
    Player fresh = Accounts::createPlayer(call.player.playerId, call.now);
    fresh.verifiedServiceId = call.player.verifiedServiceId;
    fresh.friends = call.player.friends;
    // Paid for, but not yet delivered.
    fresh.pendingPayments = call.player.pendingPayments;
    call.player = std::move(fresh);
}

JSONObject publicProfileOf(const Player& player) {
    return PlayerShort(player).toJSON().set("lastLevel", player.getLastLevel());
}

void listFriends(ServerCall& call) {
    const std::vector<std::string> socialKeys = JSONArray::readString(call.data.getArray("ids"));
    JSONArray social;
    JSONArray game;
    JSONArray random;
    for (const std::string& playerId : call.store.playerIds()) {
        const Player player = call.store.player(playerId).value();
        if (playerId == call.player.playerId) {
            continue;
        }
        if (!player.verifiedServiceId.empty() && std::ranges::count(socialKeys, player.verifiedServiceId) > 0) {
            social.Add(publicProfileOf(player));
        } else if (std::ranges::count(call.player.friends, playerId) > 0) {
            game.Add(publicProfileOf(player));
        } else if (random.Count() < kSuggestedPlayers) {
            random.Add(publicProfileOf(player));
        }
    }
    // Suggested only to a player who has nobody else to meet, so that players who could answer come first.
    if (std::ranges::count(call.player.friends, kNeighbourId) > 0) {
        game.Add(publicProfileOf(neighbour(call.now)));
    } else if (random.Count() == 0) {
        random.Add(publicProfileOf(neighbour(call.now)));
    }
    call.reply.set("social", social).set("game", game).set("random", random);
}

Player otherPlayer(const ServerCall& call, const char* key) {
    const auto player = call.store.player(call.data.getString(key).value_or(""));
    if (!player || player->playerId == call.player.playerId) {
        throw Refusal("there is no such other player");
    }
    return *player;
}

std::string senderNameOf(const Player& player) {
    const TestAccount* account = findTestAccount(SocialFriend::getSocialId(player.verifiedServiceId));
    return account ? account->name : player.nickname.empty() ? player.playerId : player.nickname;
}

void sendRequest(ServerCall& call) {
    const auto type = static_cast<RequestType>(call.data.getInt("type"));
    if (isNeighbour(call, "to")) {
        if (type == RequestType::FriendRequest && std::ranges::count(call.player.friends, kNeighbourId) == 0) {
            call.player.friends.push_back(kNeighbourId);
        }
        return;
    }
    const Player& sender = call.player;
    Player receiver = otherPlayer(call, "to");
    if (std::ranges::count(receiver.requests, sender.playerId, &RequestInfo::fromId) >= kMostRequestsFromOneSender) {
        throw Refusal("the receiver has enough requests from this player");
    }
    const std::string token = Crypto::toBase64(Crypto::randomBytes(12));
    receiver.requests.push_back(
        {{}, Crypto::hash64(token), senderNameOf(sender), sender.avatar, sender.photo, type, token, sender.playerId});
    if (type == RequestType::FriendRequest) {
        call.store.put(kFriendRequests, token, sender.playerId + ">" + receiver.playerId);
    }
    call.store.putPlayer(receiver);
}

void addFriend(ServerCall& call) {
    Player sender = otherPlayer(call, "friendId");
    const std::string token = call.data.getString("requestToken").value_or("");
    const bool wasAsked = call.store.get(kFriendRequests, token) == sender.playerId + ">" + call.player.playerId;
    call.reply.set("friendAdded", wasAsked);
    if (!wasAsked) {
        return;
    }
    call.store.remove(kFriendRequests, token);
    if (std::ranges::count(sender.friends, call.player.playerId) == 0) {
        sender.friends.push_back(call.player.playerId);
        call.player.friends.push_back(sender.playerId);
        call.store.putPlayer(sender);
    }
}

void deleteFriend(ServerCall& call) {
    if (isNeighbour(call, "friendId")) {
        std::erase(call.player.friends, kNeighbourId);
        return;
    }
    Player former = otherPlayer(call, "friendId");
    std::erase(former.friends, call.player.playerId);
    std::erase(call.player.friends, former.playerId);
    call.store.putPlayer(former);
}

} // namespace

void addSocialPaths(ServerPaths& server) {
    using Access = ServerPath::Access;
    server.onLogIn.push_back(linkAtLogIn);
    // A merge proves both identities itself, and is no launch.
    server.paths.push_back({"/auth-soft-merge/", Access::Open, softMerge});
    server.paths.push_back({"/auth-hard-merge/", Access::Open, hardMerge});
    server.paths.push_back({"/play/reset-progress/", Access::Login, resetProgress});
    server.paths.push_back({"/play/friends2/", Access::Login, listFriends});
    server.paths.push_back({"/play/request/send/", Access::Login, sendRequest});
    server.paths.push_back({"/play/request/friend/add/", Access::Login, addFriend});
    server.paths.push_back({"/play/request/friend/delete/", Access::Login, deleteFriend});
}

} // namespace zovav
