/*
 * Implements the game's social interfaces on top of the platform's Facebook port: log-in, friend
 * lists, requests between players and posts. FacebookSocial builds a separate object for each
 * interface and passes on the parameters it needs. Calls go to the shared port from sdk(), and
 * answers return through callbacks, with entriesOf and reportSuccess turning raw results into
 * lists or a success flag. Requests can carry an encoded payload, which is written when sending
 * and read back when pending requests are fetched.
 */
#include "social/network/FacebookSocial.h"

#include "framework/config/GameConfig.h"
#include "framework/device/DeviceServices.h"
#include "framework/network/UrlEscape.h"
#include "platform/Crypto.h"
#include "platform/Settings.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SocialPort.h"
#include "tracking/providers/Statistics2_Facebook.h"

namespace zovav {
namespace {

using Method = SocialPort::GraphMethod;
using Identity = std::optional<SocialAuthData>;

// The port is dereferenced unchecked, so callers must make sure that it exists.
SocialPort& sdk() {
    return *ports().social;
}

std::string textOf(const JSONObject& json, std::string_view key) {
    return json.getString(key).value_or("");
}

/// The objects of an answer's "data"; nothing for an error or an answer without that list.
std::optional<std::vector<JSONObject>> entriesOf(const SocialPort::Result& result) {
    // The error is tested first, so the JSON of a failed call is never read. An empty list is
    // still a valid answer and differs from nullopt.
    const auto data = result.error.empty() ? JSONObject(result.json).getArray("data") : std::nullopt;
    if (!data) {
        return std::nullopt;
    }
    std::vector<JSONObject> entries;
    for (const JSONType& entry : *data) {
        // Elements that are not objects are skipped and do not fail the whole answer.
        if (const auto object = entry.toObject()) {
            entries.push_back(*object);
        }
    }
    return entries;
}

// A dialog that the player cancelled counts as a failure, even without an error text.
SocialPort::ResultCallback reportSuccess(CallbackSuccess callback) {
    return [callback = std::move(callback)](const SocialPort::Result& result) {
        callIfSet(callback, result.error.empty() && !result.cancelled);
    };
}

class FacebookAuthenticate : public SocialAuthenticate {
public:
    explicit FacebookAuthenticate(std::vector<std::string> permissions) : permissions_(std::move(permissions)) {}

    void initSDK(CallbackSuccess callback) override {
        const auto start = [](const CallbackSuccess& answer) {
            // `finish` serves both paths, so the set-up also runs when the SDK was initialized
            // earlier. The answer comes from the SDK's own state, not from how the set-up went.
            const auto finish = [answer] {
                guarded(finishSetUp);
                answer(sdk().isInitialized());
            };
            if (sdk().isInitialized()) {
                finish();
            } else {
                sdk().initialize(finish);
            }
        };
        CallbackUtilities::callMethodWithCallback<bool>(start, std::move(callback), false);
    }

    void isLoggedIn(CallbackIdentity callback) override {
        const auto check = [](const CallbackIdentity& answer) { answer(currentIdentity()); };
        CallbackUtilities::callMethodWithCallback<Identity>(check, std::move(callback), std::nullopt);
    }

    void logIn(CallbackIdentity callback) override {
        const auto start = [this](const CallbackIdentity& answer) {
            // The result is ignored and the access token decides: if there is one after the
            // dialog, the player counts as logged in.
            sdk().logIn(permissions_, [answer](const SocialPort::Result&) { answer(currentIdentity()); });
        };
        CallbackUtilities::callMethodWithCallback<Identity>(start, std::move(callback), std::nullopt);
    }

    void logOut(CallbackSuccess callback) override {
        const auto start = [](const CallbackSuccess& answer) {
            sdk().logOut();
            answer(true);
        };
        CallbackUtilities::callMethodWithCallback<bool>(start, std::move(callback), false);
    }

private:
    static void finishSetUp() {
        Statistics2_Facebook::onSdkReady();
        // onSdkReady is called in either case, but these settings need an SDK that really started.
        if (sdk().isInitialized()) {
            sdk().activateApp();
            sdk().setAutoLogAppEvents(false);
            sdk().setAdvertiserIdCollection(true);
        }
    }

    // An identity exists exactly as long as the port has an access token; token and user id are
    // taken from the same object.
    static Identity currentIdentity() {
        const auto access = sdk().accessToken();
        return access ? Identity({SocialAuthData::ID_FACEBOOK, access->token, access->userId}) : std::nullopt;
    }

    std::vector<std::string> permissions_;
};

class FacebookFriends : public SocialFriends {
public:
    explicit FacebookFriends(FacebookParams params) : params_(std::move(params)) {}

    void initFriends(CallbackSuccess callback) override {
        AnrCheck::setMessage("FB.loadFr");
        load("/me/friends", params_.friendPhotoSize, params_.friendsMax, gameFriends_, std::move(callback));
    }

    void initInvitableFriends(CallbackSuccess callback) override {
        load("/me/invitable_friends", params_.invitablePhotoSize, params_.invitableFriendsMax, invitableFriends_,
             std::move(callback));
    }

    std::vector<SocialFriend> gameFriends() const override { return gameFriends_; }
    std::vector<SocialFriend> invitableFriends() const override { return invitableFriends_; }

private:
    // Shared by both friend lists; `list` refers to the member that is to be filled. The callback
    // runs after the filling, so it can already read the new friends.
    void load(const std::string& endpoint, const std::string& photoSize, const std::string& limit,
              std::vector<SocialFriend>& list, CallbackSuccess callback) {
        // The placeholder {0} is used twice, so a size of 100 asks for a picture of width(100) and
        // height(100).
        const std::string fields = fmt::format("name,first_name,picture.width({0}).height({0})", photoSize);
        const auto read = [&list, callback = std::move(callback)](const SocialPort::Result& result) {
            const auto entries = entriesOf(result);
            // The old list is cleared even when the call failed, so after an error it is empty and
            // the callback gets false. A valid answer with no friends also leaves it empty, but
            // gives true.
            list.clear();
            for (const JSONObject& entry : entries.value_or(std::vector<JSONObject>())) {
                // The picture's address sits two levels down, in \"picture\" and its \"data\". If
                // either is missing, the friend is kept with an empty photo.
                const auto picture = entry.getObject("picture").value_or(JSONObject()).getObject("data");
                list.push_back({textOf(entry, "id"), textOf(entry, "name"), textOf(entry, "first_name"),
                                picture ? textOf(*picture, "url") : ""});
            }
            callIfSet(callback, entries.has_value());
        };
        // `read` writes into a member list, so the callback is tied to this object through owned.
        sdk().graph(Method::Get, endpoint, {{"fields", fields}, {"limit", limit}}, owned(this, read));
    }

    FacebookParams params_;
    std::vector<SocialFriend> gameFriends_;
    std::vector<SocialFriend> invitableFriends_;
};

class FacebookRequests : public SocialRequests {
public:
    // The unnamed third argument is not used: a turn request carries no payload.
    void sendTurnRequest(const std::string& message, const Ids& ids, const std::string&,
                         CallbackSuccess callback) override {
        send({message, ids, "", true}, std::move(callback));
    }

    void askForObject(const std::string& message, const Ids& ids, const std::string& objectId,
                      CallbackSuccess callback) override {
        send({message, ids, encodePayload("ask", objectId)}, std::move(callback));
    }

    void sendObject(const std::string& message, const Ids& ids, const std::string& objectId,
                    CallbackSuccess callback) override {
        send({message, ids, encodePayload("send", objectId)}, std::move(callback));
    }

    void inviteFriends(const std::string& message, const Ids& ids, CallbackSuccess callback) override {
        send({message, ids}, std::move(callback));
    }

    // Without an access token, and equally after an error, the caller gets an empty list, so it
    // cannot tell these cases from having no requests.
    void getPendingRequests(CallbackRequests callback) override {
        if (!sdk().accessToken()) {
            callIfSet(callback, std::vector<Request>());
            return;
        }
        sdk().graph(Method::Get, "/me/apprequests", {{"limit", "50"}}, [callback](const SocialPort::Result& result) {
            std::vector<Request> requests;
            for (const JSONObject& entry : entriesOf(result).value_or(std::vector<JSONObject>())) {
                // An entry without a sender is dropped, as there would be nobody to show or
                // answer.
                if (const auto from = entry.getObject("from")) {
                    requests.push_back({textOf(entry, "id"), readSender(*from), entry.getString("data")});
                }
            }
            callIfSet(callback, std::move(requests));
        });
    }

    void getPendingRequestsWithPayload(CallbackObjectRequests callback) override {
        getPendingRequests([callback](const std::vector<Request>& requests) {
            std::vector<ObjectRequest> kept;
            for (const Request& request : requests) {
                // Requests whose payload is missing or cannot be read are left out here, yet they
                // stay in the list of getPendingRequests.
                if (const auto objectRequest = decodePayload(request)) {
                    kept.push_back(*objectRequest);
                }
            }
            callIfSet(callback, std::move(kept));
        });
    }

    void deleteRequests(std::vector<Request> requests, CallbackSuccess callback) override {
        deleteInTurn(std::move(requests), true, callback);
    }

private:
    static constexpr std::string_view kPayloadPrefix = "PL:";
    static constexpr std::size_t kMaxRecipients = 50;

    static void send(SocialPort::AppRequest request, CallbackSuccess callback) {
        // Taking the minimum keeps resize from growing a short list with empty ids: 3 recipients
        // stay 3, while of 70 the first 50 remain.
        request.recipients.resize(std::min(request.recipients.size(), kMaxRecipients));
        sdk().appRequest(request, reportSuccess(std::move(callback)));
    }

    // Encoding and decoding must use the same key. If the app id or the setting changes, payloads
    // sent before no longer match it.
    static std::string applicationKey() {
        return Crypto::hash64(GameConfig::facebookAppId() + settings().text("social.payloadKey"));
    }

    static std::string encodePayload(const char* type, const std::string& objectId) {
        const JSONObject payload = JSONObject().set("type", type).set("object", objectId);
        // The prefix stays outside the encoded part, so decodePayload can sort out foreign data
        // before decoding anything.
        return std::string(kPayloadPrefix) + Crypto::encode(payload.ToString(), applicationKey());
    }

    static std::optional<ObjectRequest> decodePayload(const Request& request) {
        if (!request.payload || !request.payload->starts_with(kPayloadPrefix)) {
            return std::nullopt;
        }
        const JSONObject payload(
            Crypto::decode(request.payload->substr(kPayloadPrefix.size()), applicationKey()).value_or(""));
        const auto type = payload.getString("type");
        const auto objectId = payload.getString("object");
        // A missing `type` differs from both words and is refused too, so the last line has just
        // \"send\" and \"ask\" to tell apart.
        if (!objectId || (type != "ask" && type != "send")) {
            return std::nullopt;
        }
        return ObjectRequest{request, *objectId, type == "send" ? RequestMode::Send : RequestMode::Ask};
    }

    static SocialFriend readSender(const JSONObject& from) {
        SocialFriend sender{textOf(from, "id"), textOf(from, "name")};
        // The request names its sender by id and full name alone, so the first name is derived
        // from the full name and the photo address is built from the id.
        sender.firstName = sender.firstNameFromName();
        sender.photo = fmt::format("https://{}/{}/picture?type=large&width=150&height=150",
                                   settings().text("social.graphHost"), escapeUrlComponent(sender.id));
        return sender;
    }

    // Deletes one request per call and starts the next from the answer. A failure does not stop
    // the row but is remembered: if the second of three fails, the third is still deleted and the
    // result is false. An empty list gives true at once, and a token lost on the way gives false
    // because `rest` is not empty.
    static void deleteInTurn(std::vector<Request> rest, bool allDeleted, const CallbackSuccess& callback) {
        if (rest.empty() || !sdk().accessToken()) {
            callIfSet(callback, allDeleted && rest.empty());
            return;
        }
        // The path has to be built before the erase, which removes the element that holds the id.
        const std::string path = "/" + escapeUrlComponent(rest.front().id);
        rest.erase(rest.begin());
        sdk().graph(Method::Delete, path, {}, [rest, allDeleted, callback](const SocialPort::Result& result) {
            deleteInTurn(rest, allDeleted && result.error.empty(), callback);
        });
    }
};

class FacebookShare : public SocialShare {
public:
    explicit FacebookShare(std::optional<std::string> backendShareUrl) : backendShareUrl_(std::move(backendShareUrl)) {}

    void share(const Share& post, CallbackSuccess callback) override {
        const SocialPort::FormFields fields{{"link", linkOf(post)},
                                            {"picture", post.image},
                                            {"name", post.title},
                                            {"caption", post.caption},
                                            {"description", post.description}};
        sdk().graph(Method::Post, "/me/feed", fields, reportSuccess(std::move(callback)));
    }

private:
    // With a backend address, the post's picture, name and description travel inside the link as
    // Base64 of a JSON text, and post.url is not used.
    std::string linkOf(const Share& post) const {
        if (!backendShareUrl_) {
            return post.url;
        }
        const JSONObject part =
            JSONObject().set("picture", post.image).set("name", post.title).set("description", post.description);
        // Base64 can contain plus, slash and equals signs, which have a meaning of their own in an
        // address, hence the escaping.
        return *backendShareUrl_ + escapeUrlComponent(Crypto::toBase64(part.ToString()));
    }

    std::optional<std::string> backendShareUrl_;
};

} // namespace

// Every getter creates a new object that the caller owns. Friend lists are held per object, so a
// second FacebookFriends starts empty.
std::unique_ptr<SocialAuthenticate> FacebookSocial::getAuthenticate() const {
    return std::make_unique<FacebookAuthenticate>(params_.permissions);
}

std::unique_ptr<SocialFriends> FacebookSocial::getFriends() const {
    return std::make_unique<FacebookFriends>(params_);
}

std::unique_ptr<SocialRequests> FacebookSocial::getRequests() const {
    return std::make_unique<FacebookRequests>();
}

std::unique_ptr<SocialShare> FacebookSocial::getShare() const {
    return std::make_unique<FacebookShare>(params_.backendShareUrl);
}

} // namespace zovav
