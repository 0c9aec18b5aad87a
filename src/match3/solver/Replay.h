#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zovav {

class JSONObject;

/// How a recorded game turned out.
struct ReplayResult {
    std::vector<std::string> differences; ///< Unmet expectations, or why the recording could not be played.
    std::string board;                    ///< The board at the end.

    bool passed() const { return differences.empty(); }
    /// The differences, one a line, and the board.
    std::string report() const;
};

/// Plays a recorded game and checks what it expects. The format is described in docs/rules.md.
ReplayResult runReplay(const JSONObject& recording);
ReplayResult runReplayFile(const std::filesystem::path& file);

} // namespace zovav
