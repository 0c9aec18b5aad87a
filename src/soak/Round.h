#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "drive/Camera.h"
#include "drive/Driver.h"
#include "framework/util/Random.h"

namespace zovav {

/// How often each thing was done or seen.
using Tally = std::map<std::string, std::int64_t>;

/// One attempt to break the game, in a process of its own. All that it does follows from its kind and its seed, and
/// whatever it throws is a failure.
struct Round {
    /// The four players, whom the two low bits of a seed choose: an odd seed is online, and the second bit makes the
    /// player a veteran. As bits, for the short rounds of a kind.
    enum Players : unsigned {
        NewOffline = 1u << 0,
        NewOnline = 1u << 1,
        VeteranOffline = 1u << 2,
        VeteranOnline = 1u << 3,
    };

    struct Kind {
        std::string_view name;
        /// How many rounds of this kind a soak runs in each turn through the kinds.
        int share;
        void (*run)(Round&);
        /// Whom its short rounds in `./check` play, one round each.
        unsigned shortPlayers;
    };

    static std::span<const Kind> kinds();
    /// The short rounds of every kind, as `--round` takes them: "play:0".
    static std::vector<std::string> shortRounds();

    explicit Round(std::uint64_t seed) : seed(seed), random(seed) {}

    /// So many steps, or a third of them in a short round.
    int steps(int full) const { return isShort ? (full + 2) / 3 : full; }

    /// A window, a language and a frame rate by chance.
    Driver::Options drawDriverOptions();

    /// Plugs in the server and every stand-in if the round is online, and gives a veteran a past. The game is left
    /// closed.
    void preparePlayer(Driver& driver);

    void count(const std::string& what) { ++tally[what]; }

    const std::uint64_t seed;
    Random random;
    Tally tally;
    bool isOnline = (seed & 1) != 0;
    bool isVeteran = (seed & 2) != 0;
    bool isShort = false;
    bool verbose = false;
    std::filesystem::path sourceDir;
    Camera camera;
};

/// The random player, offline or against a server that fails at random.
void runPlayRound(Round& round);
/// The same through the story's buttons, on the map while its scenes play and its heroes act.
void runMapRound(Round& round);
/// The same while the data folder is full or read-only.
void runDiskRound(Round& round);
/// Kills the game's process again and again, and accounts for every action.
void runKillRound(Round& round);
/// The same while the game approves tasks, closes days and pays their prizes, or buys and changes decorations; or
/// while the player takes the story through its own buttons and pays for its decorations in every way.
void runTasksRound(Round& round);
void runDecorRound(Round& round);
void runStoryRound(Round& round);
void runPetsRound(Round& round);
/// The same while the player collects league balls and ends leagues, between schedules and league rows that change.
void runLeagueRound(Round& round);
/// The same while the billboard pays its videos and the statue, bought, pays the day's gift.
void runGiftsRound(Round& round);
/// The same while the player plays the campaign's levels, takes its prizes and refills its lives, between schedules
/// that end, restart and change.
void runCampaignRound(Round& round);
/// The same while the grow-up event and the treasure chest start, count wins and pay their gifts, and run out.
void runEventsRound(Round& round);

/// Each feeds the game mutations of one kind of input.
void runLevelsRound(Round& round);
void runSavesRound(Round& round);
/// Saves that are locked, may not be read, or whose device id opens none of their records.
void runOpeningRound(Round& round);
void runSettingsRound(Round& round);
void runRepliesRound(Round& round);
void runParcelsRound(Round& round);

/// Throws `ScriptFailure` unless the condition holds.
template <class... Args>
void require(bool condition, fmt::format_string<Args...> failure, Args&&... args) {
    if (!condition) {
        throw ScriptFailure(fmt::format(failure, std::forward<Args>(args)...));
    }
}

} // namespace zovav
