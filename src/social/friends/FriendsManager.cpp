/*
 * Puts the player's friends together from two sources and decides what may be done with a player.
 * A reload asks the social network first, if the player is logged in there, then sends the known
 * external ids to the backend; finishReload() stores the answer, attaches the social accounts and
 * runs the waiting callbacks. Once a load has succeeded, the manager also watches the player's
 * record and reloads when it names a friend the lists lack.
 */
#include "social/friends/FriendsManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "backend/facades/ApiFriends.h"
#include "framework/loading/LoadingTasks.h"
#include "services/analytics/AnalyticsManager.h"
#include "social/friends/RequestsManager.h"
#include "social/network/Social.h"

namespace zovav {

LoadingTaskPtr FriendsManager::getLoadFriendsInBackgroundTask() {
    return LoadingTaskSimple::create([](const CallbackVoid& done) {
        Instance().forceReloadFriends();
        done();
    });
}

void FriendsManager::forceReloadFriends(CallbackVoid callback) {
    // Queued even when empty, because the length of the queue tells whether a reload runs: 1 means
    // this call has to start it, 2 or more that one is under way.
    loadFriendsCallbacks_.push_back(std::move(callback));
    if (loadFriendsCallbacks_.size() > 1) {
        return;
    }
    if (!ApiAuth::Instance().isSocialLoggedIn()) {
        // Accounts remembered from an earlier log-in are still sent to the backend.
        loadBackendFriends();
        return;
    }
    // The result is ignored, since the reload has to reach finishReload() in any case. If it
    // stopped here, the queue would never empty and later callers would wait for ever.
    SocialFriends::Instance().initFriends(owned(this, [this](bool) {
        rememberSocialFriends();
        loadBackendFriends();
    }));
}

void FriendsManager::ensureFriendsLoaded(CallbackVoid callback) {
    // With friends loaded the callback runs before this returns; otherwise it waits for the
    // reload.
    if (areFriendsLoaded_) {
        callIfSet(callback);
    } else {
        forceReloadFriends(std::move(callback));
    }
}

void FriendsManager::rememberSocialFriends() {
    for (const SocialFriend& loaded : SocialFriends::Instance().gameFriends()) {
        // Looks for the same id and overwrites that entry, so loading twice brings names and
        // photos up to date instead of adding duplicates. An unknown id gets a new entry, filled
        // by the same assignment.
        const auto known = std::ranges::find(socialFriends_, loaded.id, &SocialFriend::id);
        (known == socialFriends_.end() ? socialFriends_.emplace_back() : *known) = loaded;
    }
}

void FriendsManager::loadBackendFriends() {
    std::vector<std::string> ids;
    // The backend is asked by external id, and linkSocialAccounts() matches its answer by the same
    // field.
    std::ranges::transform(socialFriends_, std::back_inserter(ids), &SocialFriend::externalId);
    ApiFriends::getFriendsInfoByServiceIds(
        ids, owned(this, [this](std::optional<FriendsList> loaded) { finishReload(std::move(loaded)); }));
}

void FriendsManager::finishReload(std::optional<FriendsList> loaded) {
    // A failed load keeps the earlier lists and the flag, but still releases the callers below.
    if (loaded) {
        areFriendsLoaded_ = true;
        friends_ = std::move(*loaded);
        linkSocialAccounts();
        followRecordFriends();
    }
    // Empties the queue before the callbacks run. One that asks for another reload then starts it,
    // instead of joining a reload that has already ended.
    for (const CallbackVoid& callback : std::exchange(loadFriendsCallbacks_, {})) {
        guarded([&] { callIfSet(callback); });
    }
}

void FriendsManager::linkSocialAccounts() {
    for (PlayerShort& player : friends_.socialFriends) {
        const auto account = std::ranges::find(socialFriends_, player.verifiedServiceId, &SocialFriend::externalId);
        if (account == socialFriends_.end()) {
            continue;
        }
        player.socialAccount = *account;
        // Avatar 0 stands for the photo, so both fields change together. Without a photo the
        // player keeps the avatar from the backend.
        if (!account->photo.empty()) {
            player.avatar = 0;
            player.photo = account->photo;
        }
    }
}

void FriendsManager::followRecordFriends() {
    Api& api = Api::Instance();
    recordFriends_ = api.currentPlayer().friends;
    // Runs after each successful load, so the previous listener has to go or they would pile up.
    api.signalPlayerUpdated.remove(this);
    // A player who says yes, at once or later on their own device, comes first as an id in the record; the lists then
    // need the profile, or a new friend would still be suggested as a stranger.
    api.signalPlayerUpdated.add(this, [this](const Player& player) {
        if (player.friends == recordFriends_) {
            return;
        }
        // Noted whether or not a reload follows, so the same ids are not examined again at each
        // update.
        recordFriends_ = player.friends;
        // Only an added friend needs a reload. If the lists know A and B, a record with A, B and C
        // causes one, while a record with A alone does not.
        if (std::ranges::any_of(player.friends, [this](const std::string& id) { return !friends_.isFriend(id); })) {
            forceReloadFriends();
        }
    });
}

std::optional<PlayerShort> FriendsManager::getRandomFriend() {
    if (friends_.randomFriends.empty()) {
        return std::nullopt;
    }
    // With three players the index runs 0, 1, 2, 0. It is tested before use because a reload may
    // bring a shorter list: index 5 with two players starts again at 0.
    if (nextRandomFriend_ >= friends_.randomFriends.size()) {
        nextRandomFriend_ = 0;
    }
    return friends_.randomFriends[nextRandomFriend_++];
}

bool FriendsManager::isMe(const PlayerShort& player) {
    return player.playerId == Api::Instance().currentPlayer().playerId;
}

bool FriendsManager::canAddFriend(const PlayerShort& player) const {
    // With 14 friends a request may go out, with 15 it may not.
    return canAddFriendIfHasSlots(player) && std::ssize(Api::Instance().currentPlayer().friends) < MAX_FRIENDS;
}

bool FriendsManager::canAddFriendIfHasSlots(const PlayerShort& player) const {
    return !isFbFriend(player) && !isMe(player) && !friends_.isFriend(player.playerId) &&
           RequestsManager::Instance().canSendRequest(RequestType::FriendRequest, player.playerId);
}

bool FriendsManager::canDeleteFriend(const PlayerShort& player) const {
    return !isFbFriend(player) && !isMe(player) && friends_.isGameFriend(player.playerId);
}

void FriendsManager::sendFriendRequest(const PlayerShort& player) {
    // Checks once more, so only a request that is allowed gets sent and logged.
    if (canAddFriend(player)) {
        RequestsManager::Instance().sendRequest(RequestType::FriendRequest, player.playerId);
        AnalyticsManager::Instance().logSocialEvent(SocialAnalyticsEvents::SendFriendRequest);
    }
}

void FriendsManager::confirmFriendRequest(const RequestInfo& request) {
    const auto onAnswer = [this, fromId = request.fromId](bool added) {
        // The lists are reloaded only when the backend has added the friend, while the event below
        // is logged without waiting for the answer.
        if (added) {
            forceReloadFriends();
            Log::info("Friend added: {}", fromId);
        } else {
            Log::info("Friend failed: {}", fromId);
        }
    };
    ApiFriends::addFriend(request, owned(this, onAnswer));
    AnalyticsManager::Instance().logSocialEvent(SocialAnalyticsEvents::AcceptFriendRequest);
}

void FriendsManager::deleteFriend(const PlayerShort& player) {
    const std::string playerId = player.playerId;
    const auto refreshPlayer = [](bool) {
        ApiPendingActions::Instance().updatePlayerFromBackend(Api::BACKGROUND_ACTION_TIMEOUT, nullptr);
    };
    ApiFriends::deleteFriend(playerId, owned(this, refreshPlayer));
    // Takes the friend off the lists at once. The record follows when the backend has answered,
    // and is fetched whatever the answer was.
    friends_.removeFriend(playerId);
}

} // namespace zovav
