#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/player/SubRecords.h"
#include "framework/core/Routine.h"
#include "framework/core/Singleton.h"
#include "framework/util/TimeUtilsMS.h"

#include <map>

namespace zovav {

/// When this device last sent each kind of request to each player.
class RequestsHistory {
public:
    static constexpr std::int64_t REQUESTS_INTREVAL = TimeUtilsMS::hoursToMs(4);

    void onRequestSent(RequestType type, const std::string& toId);
    bool canSendRequest(RequestType type, const std::string& toId) const;

    /// Holds only the requests that still block another.
    JSONObject toJSON() const;
    void fromJSON(const JSONObject& json);

private:
    static std::string getToken(RequestType type, const std::string& toId);
    /// A time ahead of the clock counts as long ago.
    static bool isRecent(std::int64_t time);

    std::map<std::string, std::int64_t> lastRequests_;
};

/// Takes an answered request out of the player's record.
class CloseRequestPendingAction : public PendingAction {
public:
    explicit CloseRequestPendingAction(std::string requestId = {})
        : PendingAction(PendingActionType::SocialCloseRequest), requestId(std::move(requestId)) {}

    void updatePlayer(Player& player) const override;

    std::string requestId;

private:
    void describe(JsonFields& json) override;
};

/// Friend requests, lives sent and lives asked for, which travel between players through the backend.
class RequestsManager : public Singleton<RequestsManager> {
public:
    /// Reads the history. Until it has, every request is allowed.
    Routine init();

    bool canSendRequest(RequestType type, const std::string& toId) const { return history_.canSendRequest(type, toId); }
    /// Does nothing within four hours of the last attempt of this kind to this player.
    void sendRequest(RequestType type, const std::string& toId);

    static const std::vector<RequestInfo>& getIncomingRequests();
    // These take copies, because closing a request changes the player's list.
    void acceptRequest(RequestInfo request) { acceptRequests({std::move(request)}); }
    void acceptRequests(std::vector<RequestInfo> requests);
    void acceptAllRequests() { acceptRequests(getIncomingRequests()); }
    void cancelRequest(RequestInfo request) { cancelRequests({std::move(request)}); }
    void cancelRequests(std::vector<RequestInfo> requests);
    void cancelUnknownRequests();

private:
    static constexpr const char* STORAGE_HISTORY_KEY = "requests.history";

    void performRequestAction(const RequestInfo& request);

    RequestsHistory history_;
};

} // namespace zovav
