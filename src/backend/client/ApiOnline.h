#pragma once

#include <memory>

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"

namespace zovav {

class LoadingTask;

/// What the process knows about its connection. It outlives a re-login.
class ApiOnline : public Singleton<ApiOnline> {
public:
    /// Whether authorised requests are sent. On from the first successful login until the process ends.
    static bool isOnline() { return Instance().isOnline_; }
    static void setOnlineMode() { Instance().isOnline_ = true; }

    /// Answers at once from the last ping, and hopefully before the first. Unless that succeeded, it plans another.
    static bool isOnlineSync(float timeout);
    static bool hasInternetConnection();

    static void planNetworkCheck(float timeout);
    static void runOnlineCheck(float timeout, CallbackSuccess callback);

    /// The start-up's ping, which finishes whatever the answer.
    static std::shared_ptr<LoadingTask> loadingCheckOnline();

private:
    bool isOnline_ = false;
    bool checkDone_ = false;
    bool verifiedOnline_ = false;
    bool checkRunning_ = false;
};

} // namespace zovav
