#pragma once

#include <string>

#include "backend/actions/PendingAction.h"
#include "sandbox/server/ServerPaths.h"

namespace zovav {

/// The development server's reply to one request, in one transaction: it identifies the caller, applies the batch,
/// runs the path's handler and stores the player. Nothing for a path that it does not know.
std::optional<JSONObject> dispatchRequest(const ServerPaths& server, const PendingActionRegistry& kinds,
                                          ServerStore& store, const std::string& path, const JSONObject& body);

/// The reply to a request that was turned down.
JSONObject refusalReply();

} // namespace zovav
