/*
 * Keeps up to `jobs` rounds going, each in a child process started with `--round`, and begins new
 * ones until the time is up. `makeTurn` orders the kinds, a `Job` owns one child and its folder,
 * and `Report` takes in each job that has ended or hung. A tally travels as text: the child prints
 * it with `printTally`, and `Report::add` parses it from the child's output.
 */
#include "soak/Soak.h"

#include <fstream>
#include <list>
#include <thread>

#include <unistd.h>

#include "framework/json/Json.h"
#include "soak/ChildProcess.h"

namespace zovav {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A round takes well under a minute; one that takes this long hangs.
constexpr auto kLongestRound = 8min;

// Everything after the last mark in a child's output is parsed as JSON, so a round may print
// nothing more once its tally is out.
constexpr std::string_view kTallyMark = "tally ";

/// Enough for a sanitizer's first stack.
constexpr std::size_t kReportedOutput = 3000;

/// A round under way, with a temporary folder that goes with it whatever its end.
class Job {
public:
    Job(std::string_view kind, std::uint64_t seed)
        : kind(kind), seed(seed), folder_(fs::temp_directory_path() / fmt::format("zovav-soak-{}-{}", getpid(), seed)) {
        fs::create_directories(folder_);
        process.emplace(std::vector<std::string>{"zovav-soak", "--round", name()}, folder_ / "output",
                        std::vector{"TMPDIR=" + folder_.string()});
    }

    ~Job() {
        // The process goes first, since its output lies in the folder. The error code keeps a
        // failed removal from throwing out of the destructor.
        process.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string name() const { return fmt::format("{}:{}", kind, seed); }
    bool hangs() const { return Clock::now() > start_ + kLongestRound; }

    const std::string kind;
    const std::uint64_t seed;
    std::optional<ChildProcess> process;

private:
    const fs::path folder_;
    const Clock::time_point start_ = Clock::now();
};

JSONObject toJSON(const Tally& tally) {
    JSONObject json;
    for (const auto& [what, count] : tally) {
        json.set(what, count);
    }
    return json;
}

// Every round that is over counts in `rounds`, but only one that passed adds to `did`; a failed
// one leaves its output in `failures`.
struct Report {
    void add(Job& job) {
        ++rounds[job.kind];
        const std::string output = job.process->output();
        if (job.process->succeeded()) {
            const JSONObject tally(output.substr(output.rfind(kTallyMark) + kTallyMark.size()));
            for (const auto& [what, count] : tally.members()) {
                did[what] += count.toLong();
            }
            return;
        }
        const std::string what =
            (job.process->hasEnded() ? "" : "The round hangs.\n") + output.substr(0, kReportedOutput);
        const std::string repeat = "./check soak --round " + job.name();
        fmt::print("FAILED with seed {}; to repeat it: {}\n{}\n", job.seed, repeat, what);
        std::fflush(stdout);
        failures.Add(JSONObject()
                         .set("kind", job.kind)
                         .set("seed", static_cast<std::int64_t>(job.seed))
                         .set("repeat", repeat)
                         .set("output", what));
    }

    Tally rounds;
    Tally did;
    JSONArray failures;
};

/// One turn through the kinds, each as often as its share says and spread out.
std::vector<std::string_view> makeTurn(const std::vector<std::string>& wanted) {
    std::vector<std::string_view> turn;
    // Pass 0 takes every wanted kind, pass 1 those with a share of at least 2, and so on. With all
    // 18 kinds the passes add 18, 7, 2, 1, 1 and 1 entries: 30 in a turn, 6 of them `play`.
    for (int pass = 0; pass < std::ranges::max(Round::kinds(), {}, &Round::Kind::share).share; ++pass) {
        for (const Round::Kind& kind : Round::kinds()) {
            if (pass < kind.share && (wanted.empty() || std::ranges::count(wanted, kind.name) > 0)) {
                turn.push_back(kind.name);
            }
        }
    }
    // `run` takes a remainder by the turn's size, so an empty turn must stop here.
    require(!turn.empty(), "there is no such kind of round");
    return turn;
}

} // namespace

void Soak::printTally(const Tally& tally) {
    fmt::print("{}{}\n", kTallyMark, toJSON(tally).ToString());
}

bool Soak::run() const {
    const std::vector<std::string_view> turn = makeTurn(kinds);
    const Clock::time_point start = Clock::now();
    const auto elapsedMinutes = [start] { return std::chrono::duration<double>(Clock::now() - start) / 1min; };
    Report report;
    std::list<Job> running;
    std::size_t begun = 0;
    do {
        while (std::ssize(running) < jobs && elapsedMinutes() < minutes) {
            // A seed's last two bits choose the player, so they must not keep step with the turn.
            const std::size_t place = begun + begun / turn.size();
            // With a turn of four, rounds 0 to 3 take entries 0, 1, 2, 3 and rounds 4 to 7 take 1,
            // 2, 3, 0. From seed 0, entry 0 thus meets seeds 0, 7, 10 and 13: all four players.
            running.emplace_back(turn[place % turn.size()], firstSeed + begun);
            ++begun;
        }
        std::this_thread::sleep_for(50ms);
        // Removing a job destroys it together with its folder, so the report has to read the
        // output before this returns true.
        running.remove_if([&report](Job& job) {
            const bool isOver = job.process->hasEnded() || job.hangs();
            if (isOver) {
                report.add(job);
            }
            return isOver;
        });
    } while (!running.empty() || elapsedMinutes() < minutes);

    std::ofstream file(reportFile);
    file << JSONObject()
                .set("minutes", elapsedMinutes())
                .set("jobs", jobs)
                .set("firstSeed", static_cast<std::int64_t>(firstSeed))
                .set("rounds", toJSON(report.rounds))
                .set("did", toJSON(report.did))
                .set("failures", report.failures)
                .ToString()
         << std::endl;
    // `std::endl` has flushed the stream by now, so a failed write shows here as well as a failed
    // open.
    require(file.good(), "can't write {}", reportFile.string());
    for (const auto& [what, count] : report.did) {
        fmt::print("{:>9}  {}\n", count, what);
    }
    fmt::print("{} rounds, {} failed: {}\n", begun, report.failures.Count(), reportFile.string());
    return report.failures.Count() == 0;
}

} // namespace zovav
