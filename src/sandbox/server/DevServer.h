#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/actions/PendingAction.h"
#include "sandbox/server/ServerPaths.h"

namespace zovav {

/// Stands in for the game, push and level-analytics servers, on loopback only. It serves on threads of its own from
/// its construction to its destruction.
class DevServer {
public:
    struct Options {
        std::vector<int> ports{0};      ///< Each serves every path; 0 takes a free one.
        std::filesystem::path database; ///< Empty for one in memory.
        PendingActionRegistry kinds;
        ServerPaths paths = ServerPaths::standard();
        bool keepRequests = true; ///< For `received`.
    };

    /// How to answer a request wrongly.
    struct Fault {
        enum class Kind {
            Refuse,    ///< "success" and "pa" are false.
            HttpError, ///< Status 500.
            Stall,     ///< No answer until `resume`, and then status 504.
            Hold,      ///< The true answer, made at once but sent only at `resume`.
            Nonsense,  ///< `body` in place of the reply.
            Rewrite,   ///< What `rewrite` makes of the reply. The request always takes effect.
        };

        Kind kind = Kind::Refuse;
        bool afterHandling = false; ///< The request takes effect first, so that only its answer goes wrong.
        std::string body;
        std::function<std::string(const JSONObject& reply)> rewrite;
    };

    /// Chooses the fault, if any, for a request to a path. It runs on the server's threads, one call at a time.
    using Saboteur = std::function<std::optional<Fault>(const std::string& path)>;

    struct Request {
        std::string path; ///< Without the game's prefix.
        std::string query;
        std::string contentType;
        JSONObject body;
    };

    /// Throws when the database cannot be opened or a port is taken.
    explicit DevServer(Options options);
    ~DevServer();

    /// The first of the ports.
    int port() const;

    /// Points a debug build in this process at the server, for all three of its hosts.
    void connectGame() const;

    /// Serves `bytes` from now on, and returns their address. `name` is letters, digits, dots and hyphens.
    std::string serveFile(const std::string& name, std::string bytes);

    /// Spoils the next request to `path` that has no fault waiting for it yet.
    void failNext(const std::string& path, Fault fault);
    /// Is asked about every request that has no fault waiting for it.
    void setSaboteur(Saboteur saboteur);
    /// Changes the reply to the next request to `path` before it is sent.
    void editNextReply(const std::string& path, std::function<void(JSONObject& reply)> edit);
    /// How many requests are being stalled, and the end of their wait.
    int stalledCount() const;
    void resume();

    /// The requests so far, oldest first: all, or those to one path.
    std::vector<Request> received(const std::string& path = "") const;

    /// Reads or changes the data between two requests.
    void withStore(const std::function<void(ServerStore&)>& use);
    /// Throws for an unknown id.
    Player player(const std::string& playerId);

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace zovav
