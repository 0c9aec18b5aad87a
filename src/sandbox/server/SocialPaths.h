#pragma once

namespace zovav {

struct ServerPaths;

/// Merging profiles, resetting one, friends, and the requests between players.
void addSocialPaths(ServerPaths& server);

} // namespace zovav
