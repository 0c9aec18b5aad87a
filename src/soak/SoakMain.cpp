/*
 * Turns the command line into one of four runs: a list of the short rounds, a whole soak, a single
 * round, or a victim that a kill round starts. They are tried in that order, and a victim also
 * needs `--round` for its kind and seed. `main` first fixes the process's surroundings, then turns
 * any exception into exit code 1, which is how a failed round ends.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "soak/Soak.h"
#include "soak/Victim.h"

namespace zovav {
namespace {

int run(int argc, char** argv) {
    // `hardware_concurrency` may return 0 when the count is unknown, and a soak with no jobs would
    // begin no round.
    Soak soak{.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u)),
              .firstSeed = std::random_device()(),
              .reportFile = ZOVAV_SOURCE_DIR "/build/soak.json"};
    std::pair<std::string, std::uint64_t> oneRound;
    Victim victim;
    bool isShort = false;
    bool verbose = false;

    CLI::App cli("Tries to break Zovav with random play, kills and damaged input", "zovav-soak");
    cli.add_option("--minutes", soak.minutes, "How long to begin new rounds")->check(CLI::PositiveNumber);
    cli.add_option("--jobs", soak.jobs, "How many rounds run at once; by default one a core")
        ->check(CLI::PositiveNumber);
    cli.add_option("--seed", soak.firstSeed, "The first round's seed; by default a new one");
    cli.add_option("--only", soak.kinds, "Only these kinds of round")->delimiter(',');
    cli.add_option("--report", soak.reportFile, "In place of build/soak.json")->type_name("FILE");
    cli.add_option("--round", oneRound, "Run this one round, as a failure names it")
        ->delimiter(':')
        ->type_name("KIND:SEED");
    cli.add_flag("--short", isShort, "Make that round a third as long");
    cli.add_flag("-v,--verbose", verbose, "Print that round's moves and the game's log");
    std::string shortRoundsFile;
    cli.add_option("--list-short", shortRoundsFile,
                   "Write the short rounds of ./check to this file, a KIND:SEED a line")
        ->type_name("FILE");
    // A kill round starts its victims with these.
    cli.add_option("--victim", victim.dataDir)->group("");
    cli.add_option("--victim-config", victim.configDir)->group("");
    cli.add_option("--life", victim.life)->group("");
    // Returns from `run` at once on a bad argument or `--help`.
    CLI11_PARSE(cli, argc, argv);
    if (!shortRoundsFile.empty()) {
        std::ofstream list(shortRoundsFile);
        list << fmt::format("{}\n", fmt::join(Round::shortRounds(), "\n"));
        return list.good() ? 0 : 1;
    }
    // `--round play:3` fills the pair with "play" and 3; an empty kind means that the option was
    // not given.
    if (oneRound.first.empty()) {
        return soak.run() ? 0 : 1;
    }

    const auto kind = std::ranges::find(Round::kinds(), oneRound.first, &Round::Kind::name);
    require(kind != Round::kinds().end(), "there is no such kind of round");
    Round round(oneRound.second);
    round.isShort = isShort;
    round.verbose = verbose;
    round.sourceDir = ZOVAV_SOURCE_DIR;
    // The kind picks the victim's way of playing. Its play loops have no exit, so it goes on until
    // it is killed or something throws, and does not get to the round below.
    if (!victim.dataDir.empty()) {
        victim.kind = oneRound.first;
        victim.run(round);
    }
    kind->run(round);
    Soak::printTally(round.tally);
    return 0;
}

} // namespace
} // namespace zovav

int main(int argc, char** argv) {
    // Local times then come out the same on every machine, wherever a seed is repeated.
    setenv("TZ", "UTC", 1);
    tzset();
    // A mutated address must not lead off this machine: nothing listens at this proxy.
    for (const char* proxy : {"http_proxy", "https_proxy"}) {
        setenv(proxy, "http://127.0.0.1:1", 1);
    }
    // Requests to this machine itself still go direct, past the dead proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // Writing to a connection that the other end has closed then returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // A crash must not take the last lines with it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return zovav::run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zovav-soak: {}\n", failure.what());
        return 1;
    }
}
