#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/actions/PendingAction.h"
#include "backend/client/ApiRequest.h"
#include "backend/player/Player.h"
#include "backend/social/SocialAuthData.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

using SignalPlayer = Signal<Player>;

/// The backend client of one login: it holds the current player and makes the requests.
class Api : public Singleton<Api> {
public:
    static constexpr float SHORT_TIMEOUT = 8;
    static constexpr float LONG_TIMEOUT = 12;
    static constexpr float BACKGROUND_ACTION_TIMEOUT = 120;
    /// The secured key of the session token, and the identities' names in a login.
    static constexpr const char* STORAGE_AUTH_TOKEN = "auth.token";
    static constexpr const char* BACKEND_DEVICE_ID = "dv";
    static constexpr const char* BACKEND_FB_ID = "fb";

    /// Nothing when the request failed.
    using CallbackMergeProfileResult = std::function<void(const std::optional<MergeProfileResult>&)>;

    /// Raised whenever the current player has changed or been replaced.
    SignalPlayer signalPlayerUpdated;

    /// Forgets the long-lived token and drops the client.
    static void relogin();

    // The player

    /// An empty record until the login has finished. The reference is good for as long as the client.
    Player& currentPlayer() { return currentPlayer_; }
    /// Replays the queue on `player` and makes it the current one, without storing it.
    void setCurrentPlayer(Player player);
    /// Stores `player`, which was read from `json` if that is given, as the offline copy and makes it current.
    void updatePlayer(Player player, const std::optional<JSONObject>& json = std::nullopt);
    void notifyPlayerUpdated();

    /// Milliseconds since the launch before this one.
    int64_t getTimeSinceLastLaunch() const;
    /// The last level that the backend knows of; 0 until it has said.
    int getLastBackendLevel() const { return lastBackendLevel_; }

    // Requests

    /// Sends `data` with the login token and the queued actions, and answers with the reply's "data" once the batch
    /// is settled and a returned record installed.
    void apiAuthRequest(float timeout, const std::string& url, const JSONObject& data, CallbackApi callback);
    /// Sends `data` with the login token, but no actions, to another server.
    void apiAuthRequestExternal(float timeout, const std::string& apiUrl, const std::string& url,
                                const JSONObject& data, CallbackApi callback);
    static void apiPing(float timeout, CallbackSuccess callback);
    void resetProgress(CallbackSuccess callback);

    /// Each plan is a push notification's JSON. These answer as soon as the request is on its way.
    void scheduleNotifications(const std::vector<JSONObject>& plans, const CallbackSuccess& callback);
    void scheduleNotification(const JSONObject& plan, const CallbackSuccess& callback);
    void cancelNotification(const std::string& pushTypeId, const CallbackSuccess& callback);

    // Logging in

    /// Whether this client's last authentication succeeded.
    bool isOnline() const { return isOnline_; }
    void authenticate(const std::optional<SocialAuthData>& fbAuthData, CallbackSuccess callback);
    /// Goes on with the offline copy, or with a new player when there is none.
    void authenticateOffline(CallbackVoid callback);

    static void softProfileMerge(const SocialAuthData& fbAuthData, CallbackMergeProfileResult callback);
    static void hardProfileMerge(const SocialAuthData& fbAuthData, const MergeProfileDiff& preferedPlayer,
                                 CallbackMergeProfileResult callback);

    /// The long-lived token, which every authentication sends back. Never log it.
    static std::string authToken();
    static bool hasAuthorizedAtLeastOnce() { return !authToken().empty(); }
    static void resetAuthToken();

private:
    struct Reply {
        bool success = false;
        JSONObject json;
        ApiRequestStatus status = ApiRequestStatus::Unknown;
        std::optional<Player> player; ///< The returned record, if it is usable.
    };

    // A request outlives a re-login, since its batch must be settled. So these are static and ask for their client.
    static Routine exchange(float timeout, std::string url, JSONObject body, Reply& reply);
    static Routine runAuthorised(Handle<Api> client, float timeout, std::string url, JSONObject body,
                                 CallbackApi callback);
    static Routine runAuthentication(Handle<Api> client, std::optional<SocialAuthData> fbAuthData,
                                     CallbackSuccess callback);
    static PendingActionList appendPendingActionsToRequest(JSONObject& body);
    static Routine saveBeforeSending(bool carriesBatch);
    static void approvePendingActionsDelivery(Api* client, const std::string& url, const PendingActionList& batch,
                                              Reply& reply);

    JSONObject envelope(const JSONObject& data) const;
    JSONObject notificationEnvelope() const;
    void install(Player player);
    bool initFromServerResponse(const Reply& reply);

    Player currentPlayer_;
    std::string token_;
    bool isOnline_ = false;
    int64_t lastGameLaunch_ = 0;
    int lastBackendLevel_ = 0;
};

} // namespace zovav
