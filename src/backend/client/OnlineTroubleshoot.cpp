/*
 * Runs a chain of callbacks: an online check fills an IssueTicket, then the login is repaired,
 * then the store, and a final report answers the caller. Each step hands the ticket on even when
 * it could repair nothing, so the chain reaches its end and the answer reflects what is still
 * open. Without a connection both repairs are skipped.
 */
#include "backend/client/OnlineTroubleshoot.h"

#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "backend/client/ApiOnline.h"
#include "tracking/Statistics2.h"

namespace zovav {
namespace {

/// Which of the conditions hold.
struct IssueTicket {
    // The ticket is filled by position in tryFixOnlineIssue, so reordering these fields would
    // silently swap their meanings.
    bool internetConnection = false;
    bool backendAuthorization = false;
    bool storeLoaded = false;

    std::string getUnresolvedListDebug() const {
        // With just the connection in order this gives "BackendAuthorization StoreLoaded ", and
        // with nothing open an empty string.
        return fmt::format("{}{}{}", internetConnection ? "" : "InternetConnection ",
                           backendAuthorization ? "" : "BackendAuthorization ", storeLoaded ? "" : "StoreLoaded ");
    }

    bool hasUnresolvedIssues() const { return !(internetConnection && backendAuthorization && storeLoaded); }
};

using CallbackIssueTicket = std::function<void(IssueTicket)>;

bool isStoreLoadedAndReady() {
    const auto& isSupported = OnlineTroubleshoot::Instance().store.isSupported;
    // An unset std::function throws when called, so it is tested first.
    return isSupported && isSupported();
}

void resolveBackendAuthorization(IssueTicket ticket, const CallbackIssueTicket& next) {
    if (ticket.backendAuthorization || !ticket.internetConnection) {
        next(ticket);
        return;
    }
    // A first login is not attempted here. The issue stays open, so the final answer is false even
    // if the store comes up.
    if (!Api::hasAuthorizedAtLeastOnce()) {
        Statistics2::logServiceEvent("OnlineTroubleshoot First Login Skip");
        next(ticket);
        return;
    }
    Log::info("Trying to authorize through backend");
    // The ticket and the next step are captured by value, because the answer may come after this
    // function has returned.
    Api::Instance().authenticate(ApiAuth::getFbData(), [ticket, next](bool success) mutable {
        if (success) {
            Log::info("[ONLINE] entering online mode");
            // Done before the next step, so the store is started with online mode already set.
            ApiOnline::setOnlineMode();
        }
        Log::info("Reathorize result={}", success ? "True" : "False");
        ticket.backendAuthorization = success;
        next(ticket);
    });
}

void resolveStoreConnection(IssueTicket ticket, const CallbackIssueTicket& next) {
    // A store that came up meanwhile is not started twice. Its issue stays open until a check finds it ready.
    const auto& init = OnlineTroubleshoot::Instance().store.init;
    if (ticket.storeLoaded || !ticket.internetConnection || isStoreLoadedAndReady() || !init) {
        next(ticket);
        return;
    }
    init([ticket, next](bool success) mutable {
        ticket.storeLoaded = success;
        next(ticket);
    });
}

} // namespace

void OnlineTroubleshoot::tryFixOnlineIssue(CallbackSuccess callback) {
    // Copied into the callbacks below, so it keeps the caller's callback alive until the chain
    // ends.
    const auto report = [callback = std::move(callback)](const IssueTicket& ticket) {
        if (ticket.hasUnresolvedIssues()) {
            Log::info("[OnlineTroubleshoot] Remaining issues: {}", ticket.getUnresolvedListDebug());
        } else {
            Log::info("[OnlineTroubleshoot] All issues resolved");
        }
        callIfSet(callback, !ticket.hasUnresolvedIssues());
    };
    ApiOnline::runOnlineCheck(Api::LONG_TIMEOUT, [report](bool reachable) {
        const IssueTicket found{reachable, Api::Instance().isOnline(), isStoreLoadedAndReady()};
        Log::info("[OnlineTroubleshoot] Trying to resolve issues: {}", found.getUnresolvedListDebug());
        // The login comes before the store, and the store step gets the ticket as the login left
        // it.
        resolveBackendAuthorization(found, [report](IssueTicket ticket) { resolveStoreConnection(ticket, report); });
    });
}

} // namespace zovav
