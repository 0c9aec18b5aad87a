#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sandbox/server/ServerStore.h"

namespace zovav {

/// Thrown by a handler to answer "success": false. Nothing that the request did is kept, its batch included.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One request, as its handler sees it. Handlers run one at a time on the server's threads, so they must stay away
/// from the game's managers.
struct ServerCall {
    ServerStore& store;
    int64_t now = 0;
    JSONObject body;
    JSONObject data;                   ///< The "data" of the body.
    std::vector<std::string> captures; ///< What the groups of the path's pattern matched.
    Player player;                     ///< The caller, with the batch applied. Stored and sent back afterwards.
    JSONObject reply;                  ///< Becomes the "data" of the reply.
};

using ServerHandler = std::function<void(ServerCall&)>;

/// A path that the development server answers.
struct ServerPath {
    enum class Access {
        Open,      ///< No caller.
        Device,    ///< The device identity in "auth" names the caller, who is created if new. May carry a batch.
        Login,     ///< "token" and "playerId" name the caller. May carry a batch.
        Validated, ///< The same, or with "validationToken", for the push and analytics servers. `player` is not kept.
    };

    std::string pattern; ///< A regular expression for the part after the game's own prefix.
    Access access;
    ServerHandler handler;
};

/// All that the development server does. Each feature adds to it from a file of its own.
struct ServerPaths {
    /// The paths of every feature.
    static ServerPaths standard();

    std::vector<ServerPath> paths;

    /// Run for each authentication before its batch: to set the backend's own fields and to add to the reply's data.
    std::vector<ServerHandler> onLogIn;
    /// Run before each record is sent: to keep fields that depend on the time or on the batch up to date.
    std::vector<ServerHandler> onRecordSent;
};

} // namespace zovav
