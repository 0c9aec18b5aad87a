/*
 * Runs the command line tool that makes, checks, measures or tries out levels. The options are
 * filled while the arguments are parsed, and the callback of the chosen subcommand then does the
 * work before parsing returns. Commands report trouble by throwing, mostly through refuse(), and
 * main() turns that into a message on stderr and exit code 1.
 */
#include <fstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "LevelMaker.h"
#include "checks/CampaignRules.h"
#include "checks/LevelRules.h"
#include "drawn/DrawnLevel.h"
#include "model/BlueprintJson.h"
#include "model/Campaign.h"
#include "platform/Environment.h"
#include "report/CurvePlot.h"
#include "solving/TuningCache.h"

namespace zovav::levels {
namespace {

// Relative paths, so they are found only from the project's folder.
constexpr const char* kDesigns = "tools/levels/designs";
constexpr const char* kLevels = "content/levels";

struct Options {
    // The number of hardware threads may be reported as 0 when it is unknown, hence the floor of
    // 1.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    std::uint64_t seed = 1;
    Series series = kFirstFreshSeries;
    int games = 100;
    std::string cache;
    std::string plot;
    std::string drawings;
};

// Writes only after the campaign has passed every rule, so a refused one leaves the existing
// levels alone.
void make(const Options& options) {
    TuningCache tuner(options.cache);
    const std::vector<Blueprint> levels = makeCampaign(kDesigns, options.seed, tuner, options.jobs);
    refuse(findCampaignFaults(levels));
    writeCampaign(levels, kLevels);
}

// Goes from the rules to the played games. Each refusal throws, so no games are played on levels
// that already break a rule.
void check(const Options& options) {
    const std::vector<JSONObject> levels = readCampaign(kLevels);
    refuse(findCampaignFaults(readBlueprints(levels)));
    refuse(findUnwinnable(levels, options.jobs));
    refuse(findTooHardForPeople(levels, options.jobs));
    fmt::print("{} levels are sound, the solver wins each, and a person wins the first {} often enough\n",
               levels.size(), kPersonHeldLevels);
}

void measureCurve(const Options& options) {
    const std::vector<Result> results = measure(readCampaign(kLevels), options.series, options.games, options.jobs);
    // The summary and the plot come before the verdict, so that a curve that fails can still be
    // looked at.
    fmt::print("{}", summarise(results));
    // The flush forces the text out while the stream can still be tested. Without it, a full disk
    // would show only on closing, where the error is lost. A file that cannot be opened fails the
    // same test.
    if (!options.plot.empty() && !(std::ofstream(options.plot) << plotCurve(results) << std::flush)) {
        refuse({"Cannot write " + options.plot});
    }
    refuse(findCurveFaults(results));
}

// Handles one drawing after another, so the first faulty one ends the run after the results of
// those before it were printed.
void tryDrawings(const Options& options) {
    for (const Drawing& drawing : readDrawings(options.drawings)) {
        Blueprint level = readDrawnLevel(drawing);
        completeDraft(level);
        refuse(findFaults(level));
        // The solver and the person play the same series and number of games, so their rates can
        // be set side by side.
        Trial trial(toJSON(level), kTuningSeries);
        trial.playUpTo(options.games);
        Trial person(toJSON(level), kTuningSeries, Player::Person);
        person.playUpTo(options.games);
        fmt::print("Level {} wants {}%; by moves, the solver and a person:", level.number, bandOf(level.number).target);
        // From 12 to 40 moves in steps of 4 gives eight columns.
        for (int moves = kFewestMoves; moves <= kMostMoves; moves += 4) {
            fmt::print("  {}: {:.0f}/{:.0f}%", moves, trial.winRate(moves), person.winRate(moves));
        }
        fmt::print("\n");
    }
}

// The callbacks hold references to the options, which works because they run inside the parse,
// while this function is still active.
int run(int argc, char** argv) {
    Options options;
    CLI::App app("Makes, checks and measures the levels. Run it in the project's folder.", "zovav-levels");
    // Exactly one subcommand is required. Falling through lets --jobs stand after the subcommand's
    // name too, and must be set before the subcommands are added, since they inherit it.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--jobs", options.jobs, "Threads")->check(CLI::Range(1, 256));

    CLI::App* command = app.add_subcommand("make", "Writes content/levels from the designs");
    command->add_option("--seed", options.seed, "Another seed composes other levels")->capture_default_str();
    command->add_option("--cache", options.cache, "A file that spares later runs the levels already tuned");
    command->callback([&] { make(options); });

    app.add_subcommand("check", "Validates every level, has the solver win each, and a person the first ones")
        ->callback([&] { check(options); });

    command = app.add_subcommand("measure", "Plays every level on fresh seeds, and fails if the curve is off");
    command->add_option("--series", options.series, "Which seeds")
        ->check(CLI::Range(kFirstFreshSeries, Series{1'000'000}));
    command->add_option("--games", options.games, "For each level")
        ->check(CLI::Range(1, 10'000))
        ->capture_default_str();
    command->add_option("--plot", options.plot, "An SVG file for the curve");
    command->callback([&] { measureCurve(options); });

    command = app.add_subcommand("try", "Prints the win rates of hand-drawn levels");
    command->add_option("file", options.drawings, "A file of drawings")->required();
    command->callback([&] { tryDrawings(options); });

    // Keeps the notes that every game logs off the terminal.
    environment().debugBuild = false;
    // The macro handles only the parser's own errors and --help. Whatever a command throws passes
    // on to main().
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace
} // namespace zovav::levels

int main(int argc, char** argv) {
    try {
        return zovav::levels::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
