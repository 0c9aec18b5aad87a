#pragma once

#include <atomic>

#include "sandbox/server/DevServer.h"

namespace zovav {

/// Spoils that share of the requests in every way the server knows, before or after they take effect.
DevServer::Saboteur failAtRandom(std::uint64_t seed, float share);

/// Mutates half of the replies, and counts them.
DevServer::Saboteur mutateReplies(std::uint64_t seed, const std::shared_ptr<std::atomic<int>>& count);

} // namespace zovav
