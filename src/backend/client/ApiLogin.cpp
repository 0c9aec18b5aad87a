// The half of `Api` that logs in.
#include <algorithm>
#include <cctype>

#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "backend/client/ApiUserId.h"
#include "backend/client/OfflineCopy.h"
#include "framework/config/GameConfig.h"
#include "framework/core/EachSecond.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/text/Culture.h"
#include "framework/text/Translation.h"

namespace zovav {
namespace {

/// "de" for the locale "de_DE.UTF-8"; empty for one that names no region.
std::string deviceRegion() {
    const std::string locale = Culture::current().name;
    const size_t separator = locale.find('_');
    std::string region = separator == std::string::npos ? "" : locale.substr(separator + 1);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold;
    // hence the unsigned parameter.
    std::ranges::transform(region, region.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return region;
}

// Works on its own copy of the identity. The provider's name is replaced by the backend's, while
// language and country are filled in only where the identity has none.
JSONObject identityRecord(SocialAuthData identity, const char* backendId) {
    identity.providerId = backendId;
    identity.userLanguage = identity.userLanguage.value_or(Translation::Instance().language());
    identity.userCountry = identity.userCountry.value_or(deviceRegion());
    return identity.toJSON();
}

// The body shared by the login and both merges. The device's identity is always in it, the social
// one only when given, and the long-lived token only once one has been stored.
JSONObject getAuthRequestData(const std::optional<SocialAuthData>& fbAuthData) {
    const std::string deviceId = ApiUserId::getUserDeviceId();
    const SocialAuthData device{SocialAuthData::ID_DEVICE, ApiUserId::deviceLoginToken(deviceId), deviceId};

    JSONObject identities;
    identities.set("idDevice", identityRecord(device, Api::BACKEND_DEVICE_ID));
    if (fbAuthData) {
        identities.set("idService", identityRecord(*fbAuthData, Api::BACKEND_FB_ID));
    }
    JSONObject body;
    body.set("auth", identities).set("player", JSONObject());
    if (Api::hasAuthorizedAtLeastOnce()) {
        body.set("a_token", Api::authToken());
    }
    return body.set("platform", GameConfig::Platform);
}

// Flushed at once, so that a token does not wait for some later write. An empty string stands for
// "no token", which is what hasAuthorizedAtLeastOnce tests.
void storeAuthToken(const std::string& token) {
    SecuredKeyValue::writeSimpleString(Api::STORAGE_AUTH_TOKEN, token);
    SecuredKeyValue::flush();
}

// The callback is called on failure too: `result` stays empty unless the request succeeded and its
// data could be read.
void requestMerge(const char* url, const JSONObject& body, Api::CallbackMergeProfileResult callback) {
    const auto answer = [callback = std::move(callback)](bool success, const JSONObject& data, ApiRequestStatus) {
        std::optional<MergeProfileResult> result;
        if (success) {
            guarded([&] { result = JSONObject::read<MergeProfileResult>(data); });
        }
        callIfSet(callback, result);
    };
    EachSecond::startCoroutine(apiRequest(Api::LONG_TIMEOUT, url, body, answer, {}));
}

} // namespace

std::string Api::authToken() {
    return SecuredKeyValue::readSimpleString(STORAGE_AUTH_TOKEN);
}

void Api::resetAuthToken() {
    storeAuthToken("");
}

void Api::authenticate(const std::optional<SocialAuthData>& fbAuthData, CallbackSuccess callback) {
    EachSecond::startCoroutine(runAuthentication(this, fbAuthData, std::move(callback)));
}

// The parameters are taken by value because the coroutine is suspended while saving and sending,
// when the caller's references may be gone. `client` is a handle for the same reason: a re-login
// can drop the client meanwhile.
Routine Api::runAuthentication(Handle<Api> client, std::optional<SocialAuthData> fbAuthData, CallbackSuccess callback) {
    const std::string url = "/auth/";
    JSONObject body = getAuthRequestData(fbAuthData);
    // The queued actions join the body before the save, and the save is awaited before the request
    // leaves. The same `batch` is kept to be settled against the reply.
    const PendingActionList batch = appendPendingActionsToRequest(body);
    Routine saving = saveBeforeSending(!batch.empty());
    co_await std::move(saving);
    Reply reply;
    Routine exchanging = exchange(SHORT_TIMEOUT, url, body, reply);
    co_await std::move(exchanging);

    // Two different outcomes. A successful reply with an empty token gives accepted = true and
    // loggedIn = false: the success signal is raised and the events are passed on, yet the
    // callback gets false, and performApiAuth turns to the offline copy.
    const bool accepted = reply.success && client;
    const bool loggedIn = accepted && client->initFromServerResponse(reply);
    if (accepted) {
        ApiAuth::Instance().signalOnSuccessAuth.raiseGuarded(fbAuthData);
    }
    // Taken before the record is installed: without a usable one, the installed record's clock is of another reply.
    const auto serverNow = reply.player ? std::optional(reply.player->lastUpdateTime) : std::nullopt;
    // Called whatever the outcome, even without a client, because the batch has to be settled
    // either way.
    approvePendingActionsDelivery(client.get(), url, batch, reply);
    // Comes after the settling, so that listeners to the events meet the record of this reply. A
    // "backendEvents" that yields no array is still announced, as an empty list.
    if (const JSONObject data = replyData(reply.json); accepted && data.hasKey("backendEvents")) {
        ApiAuth::Instance().signalOnBackendEvents.raiseGuarded(data.getArray("backendEvents").value_or(JSONArray()),
                                                               serverNow);
    }
    callIfSet(callback, loggedIn);
}

// Takes over the login's data but not the record itself, which is installed when the batch is
// settled. The last level is kept even if the login is then turned down; the token and the online
// flag change only after both checks have passed.
bool Api::initFromServerResponse(const Reply& reply) {
    const auto data = reply.json.getObject("data");
    if (!data) {
        return false;
    }
    lastBackendLevel_ = data->getInt("lastLevel");

    // Without a usable record the game would go online with an empty player; the offline copy is the better one.
    const std::string token = data->getString("token").value_or("");
    if (!reply.player || token.empty()) {
        return false;
    }
    token_ = token;
    isOnline_ = true;
    // A reply without a new long-lived token leaves the stored one in place.
    if (const auto longLived = data->getString("a_token"); longLived && !longLived->empty()) {
        storeAuthToken(*longLived);
    }
    if (const auto promo = data->getObject("promo")) {
        ApiAuth::Instance().signalOnPromo.raiseGuarded(*promo);
    }
    if (const auto pricelist = data->getObject("pricelist")) {
        ApiAuth::Instance().signalOnPricelist.raiseGuarded(*pricelist);
    }
    return true;
}

void Api::authenticateOffline(CallbackVoid callback) {
    // The handle guards against the client being dropped during the read. The callback runs even
    // then, since a loading task may be waiting for it.
    OfflineCopy::read([client = Handle<Api>(this), callback = std::move(callback)](std::optional<Player> stored) {
        if (client) {
            client->isOnline_ = false;
            client->token_.clear();
            if (stored) {
                Log::info("[ONLINE] Use previous player");
                // A stored player only has to be made current. A new one goes through updatePlayer
                // instead, which also writes it as the offline copy for the next launch.
                client->install(std::move(*stored));
            } else {
                Log::info("[ONLINE] Create new offline player");
                client->updatePlayer(OfflineCopy::createOfflinePlayer());
            }
        }
        callIfSet(callback);
    });
}

void Api::softProfileMerge(const SocialAuthData& fbAuthData, CallbackMergeProfileResult callback) {
    requestMerge("/auth-soft-merge/", getAuthRequestData(fbAuthData), std::move(callback));
}

void Api::hardProfileMerge(const SocialAuthData& fbAuthData, const MergeProfileDiff& preferedPlayer,
                           CallbackMergeProfileResult callback) {
    // The same body as for the soft merge, plus the identifier of the profile that was chosen.
    // Neither merge adds queued actions or changes the current player here.
    const JSONObject body = getAuthRequestData(fbAuthData).set("preferId", preferedPlayer.playerId);
    requestMerge("/auth-hard-merge/", body, std::move(callback));
}

} // namespace zovav
