#pragma once

#include "backend/social/FriendsList.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"
#include "framework/loading/LoadingTask.h"

namespace zovav {

/// The player's friends: those from the social network, those made in the game, and strangers to suggest.
class FriendsManager : public Singleton<FriendsManager> {
public:
    /// A friend request may be sent only by a player with fewer.
    static constexpr int MAX_FRIENDS = 15;

    /// Starts a reload and ends at once: the start-up never waits for friends.
    static LoadingTaskPtr getLoadFriendsInBackgroundTask();

    bool areFriendsLoaded() const { return areFriendsLoaded_; }
    /// Social and game friends together.
    std::vector<PlayerShort> gameFriends() const { return friends_.allFriends(); }

    /// Calls back when the reload has ended, however it went. Callers that overlap share one reload.
    void forceReloadFriends(CallbackVoid callback = {});
    void ensureFriendsLoaded(CallbackVoid callback);

    /// The suggested players, in turn.
    std::optional<PlayerShort> getRandomFriend();

    bool canAddFriend(const PlayerShort& player) const;
    /// The same, whatever the limit on friends.
    bool canAddFriendIfHasSlots(const PlayerShort& player) const;
    bool canDeleteFriend(const PlayerShort& player) const;
    static bool isFbFriend(const PlayerShort& player) { return player.socialAccount.has_value(); }
    static bool isMe(const PlayerShort& player);

    void sendFriendRequest(const PlayerShort& player);
    void confirmFriendRequest(const RequestInfo& request);
    void deleteFriend(const PlayerShort& player);

private:
    void rememberSocialFriends();
    void loadBackendFriends();
    void finishReload(std::optional<FriendsList> loaded);
    void linkSocialAccounts();
    void followRecordFriends();

    FriendsList friends_;
    /// Never shrinks, not even at a log-out.
    std::vector<SocialFriend> socialFriends_;
    /// The record's ids of friends when the lists were last looked at.
    std::vector<std::string> recordFriends_;
    std::size_t nextRandomFriend_ = 0;
    bool areFriendsLoaded_ = false;
    /// Not empty exactly while a reload runs.
    std::vector<CallbackVoid> loadFriendsCallbacks_;
};

} // namespace zovav
