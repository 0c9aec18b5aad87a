/*
 * Runs each recording named on the command line and prints "ok" or the report of what differed. A
 * failed file does not stop the ones after it, but it makes the exit status a failure.
 */
#include "match3/solver/Replay.h"
#include "platform/Environment.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include <fmt/format.h>

int main(int argc, char** argv) {
    const std::span<char*> files(argv + 1, argv + argc);
    // Help is recognised only as the first argument; further on, the same word is taken as a file
    // name.
    const bool wantsHelp =
        !files.empty() && (files[0] == std::string_view("--help") || files[0] == std::string_view("-h"));
    if (files.empty() || wantsHelp) {
        fmt::print(wantsHelp ? stdout : stderr,
                   "Usage: zovav-replay FILE...\nPlays recorded games and checks what they expect.\n");
        // Status 2 sets wrong usage apart from a replay that failed.
        return wantsHelp ? EXIT_SUCCESS : 2;
    }

    // Keeps the notes that every game logs off the terminal.
    zovav::environment().debugBuild = false;
    bool allPassed = true;
    for (const char* file : files) {
        const zovav::ReplayResult result = zovav::runReplayFile(file);
        if (result.passed()) {
            fmt::print("{}: ok\n", file);
        } else {
            fmt::print("{}: FAILED\n{}", file, result.report());
            allPassed = false;
        }
    }
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
