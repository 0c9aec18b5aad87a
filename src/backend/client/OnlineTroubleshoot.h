#pragma once

#include <functional>

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// Checks the connection, the login and the store, and repairs the last two where it can. It shows nothing: callers
/// cover the scene while it runs.
class OnlineTroubleshoot : public Singleton<OnlineTroubleshoot> {
public:
    /// The way to the store, which lies above this folder. Until it is set, the store counts as not ready.
    struct StoreConnector {
        std::function<bool()> isSupported;
        std::function<void(CallbackSuccess)> init;
    };
    StoreConnector store;

    /// Answers whether all three are in order afterwards.
    static void tryFixOnlineIssue(CallbackSuccess callback);
};

} // namespace zovav
