/*
 * Keeps one picture of the connection for the whole process and renews it by pinging. Questions
 * are answered at once from the flags, while a ping started on the side updates them for later
 * callers.
 */
#include "backend/client/ApiOnline.h"

#include "backend/client/Api.h"
#include "framework/config/GameConfig.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/network/NetworkRequest.h"

namespace zovav {

bool ApiOnline::isOnlineSync(float timeout) {
    const ApiOnline& state = Instance();
    // Read before a check is planned, since an unreachable server sets the flags at once: the very
    // first call then still answers true, and the next one false.
    const bool assumedOnline = !state.checkDone_ || state.verifiedOnline_;
    if (!state.verifiedOnline_) {
        planNetworkCheck(timeout);
    }
    return assumedOnline;
}

bool ApiOnline::hasInternetConnection() {
    return isOnlineSync(Api::SHORT_TIMEOUT);
}

void ApiOnline::planNetworkCheck(float timeout) {
    ApiOnline& state = Instance();
    if (!NetworkRequest::isReachable(GameConfig::apiUrl())) {
        state.checkDone_ = true;
        state.verifiedOnline_ = false;
    } else if (!std::exchange(state.checkRunning_, true)) {
        // The exchange lets only one planned ping run at a time; its callback clears the flag
        // again.
        runOnlineCheck(timeout, [](bool) { Instance().checkRunning_ = false; });
    }
}

void ApiOnline::runOnlineCheck(float timeout, CallbackSuccess callback) {
    Api::apiPing(timeout, [callback = std::move(callback)](bool success) {
        Instance().checkDone_ = true;
        // A failed ping does not take back an earlier success.
        if (success) {
            Instance().verifiedOnline_ = true;
            Log::info("[ONLINE] network ready");
        }
        callIfSet(callback, success);
    });
}

std::shared_ptr<LoadingTask> ApiOnline::loadingCheckOnline() {
    return LoadingTaskSimple::create(
        [](CallbackVoid done) { runOnlineCheck(Api::SHORT_TIMEOUT, [done = std::move(done)](bool) { done(); }); });
}

} // namespace zovav
