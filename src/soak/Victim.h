#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zovav {

struct Round;

/// The process that a kill round kills: the game, winning levels, earning and spending on a given save. It prints
/// each action as it is queued, which is all that the round knows of what it did.
struct Victim {
    using Clock = std::chrono::steady_clock;

    struct Note {
        Clock::time_point time;
        /// The action's JSON text.
        std::string action;
    };

    /// The notes in a victim's output.
    static std::vector<Note> readNotes(const std::string& output);
    /// The rest of it, which the notes would bury.
    static std::string withoutNotes(const std::string& output);

    /// Plays until it is killed.
    [[noreturn]] void run(Round& round) const;

    std::string dataDir;
    /// Holds the settings that lead to the server; empty to play offline.
    std::string configDir;
    /// Which of the round's processes this is. Each lives on days of its own, so that no two actions are alike.
    int life = 0;
    /// The kind of its round, which says how it plays: "tasks" and "decor" spend on the story as well, "story" takes
    /// it through its buttons, "league" collects balls and ends leagues.
    std::string kind = "kill";
};

} // namespace zovav
