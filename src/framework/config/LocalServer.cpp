/*
 * Reads the debug host afresh on each call and leaves the fallback for a missing one to the
 * caller, as GameConfig does.
 */
#include "framework/config/LocalServer.h"

#include "platform/Environment.h"
#include "platform/Settings.h"

namespace zovav {

std::optional<std::string> LocalServer::getServerUrl() {
    if (!environment().debugBuild) {
        return std::nullopt;
    }
    const std::string& host = settings().text("debug.host");
    return host.empty() ? std::nullopt : std::optional(host);
}

} // namespace zovav
