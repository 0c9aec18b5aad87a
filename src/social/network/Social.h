#pragma once

#include "backend/social/SocialAuthData.h"
#include "backend/social/SocialFriend.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Object.h"

#include <vector>

// The services of a social network. Each base class is the network that is not there: it says no, at once.
namespace zovav {

// The networks that override these keep the callbacks they are given.
// NOLINTBEGIN(performance-unnecessary-value-param)
class SocialAuthenticate {
public:
    using CallbackIdentity = GenericCallback<std::optional<SocialAuthData>>;

    static SocialAuthenticate& Instance();
    virtual ~SocialAuthenticate() = default;

    virtual void initSDK(CallbackSuccess callback) { callIfSet(callback, false); }
    virtual void isLoggedIn(CallbackIdentity callback) { callIfSet(callback, std::nullopt); }
    virtual void logIn(CallbackIdentity callback) { callIfSet(callback, std::nullopt); }
    virtual void logOut(CallbackSuccess callback) { callIfSet(callback, false); }
};

class SocialFriends : public Object {
public:
    static SocialFriends& Instance();

    virtual void initFriends(CallbackSuccess callback) { callIfSet(callback, false); }
    virtual void initInvitableFriends(CallbackSuccess callback) { callIfSet(callback, false); }
    /// The friends who play the game, as last loaded.
    virtual std::vector<SocialFriend> gameFriends() const { return {}; }
    virtual std::vector<SocialFriend> invitableFriends() const { return {}; }
    virtual bool isExternalSocialId(std::string_view id) const { return SocialFriend::hasRightSocialPrefix(id); }
};

/// Requests that travel through the network itself, unlike those of `RequestsManager`.
class SocialRequests {
public:
    enum class RequestMode { Send, Ask };

    struct Request {
        std::string id;
        SocialFriend sender;
        std::optional<std::string> payload;
    };

    /// A request whose payload sends, or asks for, one of the game's objects.
    struct ObjectRequest {
        Request request;
        std::string objectId;
        RequestMode mode = RequestMode::Send;
    };

    using Ids = std::vector<std::string>;
    using CallbackRequests = GenericCallback<std::vector<Request>>;
    using CallbackObjectRequests = GenericCallback<std::vector<ObjectRequest>>;

    static SocialRequests& Instance();
    virtual ~SocialRequests() = default;

    virtual void sendTurnRequest(const std::string& /*message*/, const Ids&, const std::string& /*requestRef*/,
                                 CallbackSuccess callback) {
        callIfSet(callback, false);
    }
    virtual void askForObject(const std::string& /*message*/, const Ids&, const std::string& /*objectId*/,
                              CallbackSuccess callback) {
        callIfSet(callback, false);
    }
    virtual void sendObject(const std::string& /*message*/, const Ids&, const std::string& /*objectId*/,
                            CallbackSuccess callback) {
        callIfSet(callback, false);
    }
    virtual void inviteFriends(const std::string& /*message*/, const Ids&, CallbackSuccess callback) {
        callIfSet(callback, false);
    }
    virtual void getPendingRequestsWithPayload(CallbackObjectRequests callback) {
        callIfSet(callback, std::vector<ObjectRequest>());
    }
    virtual void getPendingRequests(CallbackRequests callback) { callIfSet(callback, std::vector<Request>()); }
    virtual void deleteRequests(std::vector<Request>, CallbackSuccess callback) { callIfSet(callback, false); }
};

class SocialShare {
public:
    struct Share {
        std::string title;
        std::string description;
        std::string caption;
        std::string image;
        std::string url;
        std::string refId;
    };

    static SocialShare& Instance();
    virtual ~SocialShare() = default;

    /// Posts to the player's feed.
    virtual void share(const Share&, CallbackSuccess callback) { callIfSet(callback, false); }
};

// NOLINTEND(performance-unnecessary-value-param)

/// Makes the services of one network.
class Social {
public:
    /// Installs the factory's services as the instances.
    static void init(const Social& factory);

    virtual ~Social() = default;

    virtual std::unique_ptr<SocialAuthenticate> getAuthenticate() const {
        return std::make_unique<SocialAuthenticate>();
    }
    virtual std::unique_ptr<SocialFriends> getFriends() const { return std::make_unique<SocialFriends>(); }
    virtual std::unique_ptr<SocialRequests> getRequests() const { return std::make_unique<SocialRequests>(); }
    virtual std::unique_ptr<SocialShare> getShare() const { return std::make_unique<SocialShare>(); }
};

} // namespace zovav
