/*
 * Remembers the first report of a missing or damaged file and throws it only when throwIfAny is
 * called, so reporting itself does not interrupt the caller.
 */
#include "framework/loading/UnreadableResources.h"

#include "platform/Environment.h"
#include "platform/files/Resources.h"

#include <fmt/format.h>
#include <stdexcept>

namespace zovav {

void UnreadableResources::reportMissing(std::string_view name) {
    Instance().report(fmt::format("The game's file {} is missing", (environment().resourceDir / name).string()));
}

void UnreadableResources::reportDamaged(std::string_view name, std::string_view why) {
    // Names the file actually found, or else the place in the resource directory where it would
    // be.
    const std::filesystem::path file = Resources::find(name).value_or(environment().resourceDir / name);
    Instance().report(fmt::format("The game's file {} cannot be read: {}", file.string(), why));
}

void UnreadableResources::throwIfAny() {
    if (const UnreadableResources* reports = existing(); reports && reports->first_) {
        throw std::runtime_error(*reports->first_);
    }
}

void UnreadableResources::report(std::string message) {
    // Later reports are dropped.
    if (!first_) {
        first_ = std::move(message);
    }
}

} // namespace zovav
