/*
 * Finds the first path whose pattern fits and answers it within one store transaction. A
 * `ServerCall` carries the state through fixed steps: the caller, the log-in handlers, the batch,
 * the path's own handler, the handlers for the record, and last the storing of the player. An
 * exception at any of them undoes the store's changes and gives the refusal reply.
 */
#include "sandbox/server/ServerDispatch.h"

#include <regex>

#include "framework/core/Callbacks.h"
#include "framework/util/TimeUtilsMS.h"
#include "sandbox/server/Accounts.h"

namespace zovav {
namespace {

using Access = ServerPath::Access;

void runAll(const std::vector<ServerHandler>& handlers, ServerCall& call) {
    for (const ServerHandler& handler : handlers) {
        handler(call);
    }
}

JSONObject answer(const ServerPaths& server, const PendingActionRegistry& kinds, const ServerPath& path,
                  ServerCall& call) {
    if (path.access == Access::Device) {
        call.player = Accounts::playerOfDevice(call);
        runAll(server.onLogIn, call);
    } else if (path.access != Access::Open) {
        call.player = Accounts::playerOfToken(call);
    }
    const bool keepsPlayer = path.access == Access::Device || path.access == Access::Login;

    JSONObject reply;
    reply.set("success", true);
    // For the other kinds of access the player is not stored, so a batch is passed over and the
    // reply has no "pa".
    if (const auto batch = call.body.getArray("pa"); batch && keepsPlayer) {
        Accounts::applyBatch(call, *batch, kinds);
        reply.set("pa", true);
    }
    // Runs after the batch, so that it sees the player as the batch leaves it.
    callIfSet(path.handler, call);
    if (keepsPlayer) {
        runAll(server.onRecordSent, call);
        call.player.lastUpdateTime = call.now;
        call.store.putPlayer(call.player);
        reply.set("player", ServerStore::recordOf(call.player));
    }
    // Added last, because the log-in handlers, the path's handler and the record handlers can all
    // write to it.
    return reply.set("data", call.reply);
}

} // namespace

std::optional<JSONObject> dispatchRequest(const ServerPaths& server, const PendingActionRegistry& kinds,
                                          ServerStore& store, const std::string& path, const JSONObject& body) {
    for (const ServerPath& candidate : server.paths) {
        std::smatch match;
        // The pattern must match the whole path, not a part of it.
        if (!std::regex_match(path, match, std::regex(candidate.pattern))) {
            continue;
        }
        ServerCall call{store, TimeUtilsMS::DeviceNow(), body, body.getObject("data").value_or(JSONObject())};
        // The first match is the whole path. Skipping it makes `captures[0]` the pattern's first
        // group.
        call.captures.assign(std::next(match.begin()), match.end());
        JSONObject reply;
        try {
            store.inTransaction([&] { reply = answer(server, kinds, candidate, call); });
        } catch (const std::exception& failure) {
            // A failed commit ends here as well, and the reply already built is dropped.
            Log::warning("[DevServer] Refused {}: {}", path, failure.what());
            return refusalReply();
        }
        return reply;
    }
    return std::nullopt;
}

JSONObject refusalReply() {
    return JSONObject().set("success", false).set("pa", false).set("data", JSONObject());
}

} // namespace zovav
