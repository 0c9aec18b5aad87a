#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zovav {

/// Everything that the game takes from the machine and that a repeatable run must be able to replace.
struct Environment {
    /// Unix time in milliseconds. Called from any thread.
    std::function<std::int64_t()> clock;
    std::uint64_t seed = 0;
    /// Seconds of game time per frame; the measured frame time when unset.
    std::optional<float> frameStep;
    /// A POSIX locale name such as "de_DE.UTF-8".
    std::string locale;
    bool debugBuild = false;
    /// Whether a debug build shows its test panel and frame time; pictures of the game as a player sees it leave them
    /// out.
    bool testPanel = true;

    /// The player's save.
    std::filesystem::path dataDir;
    /// The player's own settings.
    std::filesystem::path configDir;
    /// The read-only resources that the build made.
    std::filesystem::path resourceDir;

    static Environment ofThisMachine();
};

/// The process's environment. Replace its members before the game starts, not while it runs.
Environment& environment();

/// The application's version, such as "1.0.0".
const char* applicationVersion();

} // namespace zovav
