/*
 * Plans, in order of level number, which kind each composed level is about. A kind introduced 1,
 * 2, 3, 6 or 10 levels earlier is practised first; otherwise the kinds take turns by how long they
 * have waited. Planner remembers when each kind last led, and drawn levels feed that record with
 * their features, so the levels must be walked in ascending order.
 */
#include "compose/Curriculum.h"

#include <algorithm>
#include <map>

#include "framework/util/Random.h"
#include "model/Campaign.h"

namespace zovav::levels {

namespace {

/// How many levels after its introduction a kind is practised.
constexpr std::array kPracticeSteps{1, 2, 3, 6, 10};
constexpr int kLastPlainPractice = 3;
/// A kind that has not led for this long leads next, well before it is due.
constexpr int kOverdue = 62;
constexpr int kPortalsEvery = 29;

class Planner {
public:
    explicit Planner(std::uint64_t seed) : random_(seed) {}

    void note(const Kind* kind, int number) { lastLed_[kind] = number; }

    Brief plan(int number) {
        Brief brief{.number = number};
        for (const int step : kPracticeSteps) {
            // The smallest step that finds a kind wins. At level 20 the debuts at 19, 18, 17, 14
            // and 10 are tried in that order, and the last two no longer count as practice.
            if (const Kind* kind = pickIntroducedAt(number - step); kind != nullptr && brief.lead == nullptr) {
                brief.lead = kind;
                brief.isPractice = step <= kLastPlainPractice;
            }
        }
        if (brief.lead == nullptr) {
            brief.symbols = fittingToPractise(number);
            brief.lead = pickInTurn(number, !brief.symbols.empty());
        }
        note(brief.lead, number);
        return brief;
    }

private:
    static std::string_view fittingToPractise(int number) {
        if (number == kPortalDebut + 1 || number == kPortalDebut + 2 || number % kPortalsEvery == 0) {
            return "1";
        }
        return number == kSpawnDebut + 2 || number == kSpawnDebut + 3 ? "_" : "";
    }

    int waited(const Kind& kind, int number) const {
        // A kind that has never led waits since its debut.
        return number - (lastLed_.contains(&kind) ? lastLed_.at(&kind) : kind.debut);
    }

    const Kind* pickIntroducedAt(int debut) const {
        const Kind* longestWaiting = nullptr;
        for (const Kind& kind : allKinds()) {
            const bool isNew = kind.isFeature() && kind.debut == debut;
            // Of kinds introduced together, the one that led least recently wins: with two from
            // level 20, the first leads 21, so at 22 it stands at -1 against 0 and the second
            // leads.
            if (isNew && (longestWaiting == nullptr || waited(kind, debut) > waited(*longestWaiting, debut))) {
                longestWaiting = &kind;
            }
        }
        return longestWaiting;
    }

    /// `mustSuitAnyBoard` leaves out the kinds that need a motif of their own.
    const Kind* pickInTurn(int number, bool mustSuitAnyBoard) {
        const Kind* best = nullptr;
        float bestClaim = 0;
        for (const Kind& kind : allKinds()) {
            const bool suitsAnyBoard = kind.family == "piece" || kind.family == "cloud" || kind.family == "block";
            if (!kind.isFeature() || kind.debut > number || (mustSuitAnyBoard && !suitsAnyBoard)) {
                continue;
            }
            const int wait = waited(kind, number);
            // An overdue kind claims at least 62 * 3 = 186 and any other at most 61 * 2 = 122, so
            // the random factor only shuffles kinds that are not overdue.
            const float claim = static_cast<float>(wait) * (wait >= kOverdue ? 3 : random_.range(1.0f, 2.0f));
            if (claim > bestClaim) {
                best = &kind;
                bestClaim = claim;
            }
        }
        return best;
    }

    Random random_;
    std::map<const Kind*, int> lastLed_;
};

} // namespace

std::vector<Brief> planCurriculum(const std::vector<Blueprint>& drawn, std::uint64_t seed) {
    Planner planner(seed);
    std::vector<Brief> briefs;
    for (int number = 1; number <= levelCount(); ++number) {
        const auto level = std::ranges::find(drawn, number, &Blueprint::number);
        if (level == drawn.end()) {
            briefs.push_back(planner.plan(number));
            continue;
        }
        for (const Kind* kind : level->features()) {
            planner.note(kind, number);
        }
    }
    return briefs;
}

} // namespace zovav::levels
