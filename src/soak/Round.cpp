#include "soak/Round.h"

#include <algorithm>

#include "backend/progress/PlayerProgress.h"
#include "framework/text/Languages.h"
#include "match3/engine/Booster.h"
#include "platform/Environment.h"

namespace zovav {
namespace {

constexpr Round::Kind kKinds[] = {
    {"play", 6, runPlayRound, Round::NewOffline | Round::VeteranOnline},
    {"kill", 3, runKillRound, Round::NewOffline | Round::NewOnline},
    {"levels", 2, runLevelsRound, Round::VeteranOffline},
    {"saves", 2, runSavesRound, Round::VeteranOnline},
    {"replies", 2, runRepliesRound, Round::VeteranOnline},
    {"parcels", 1, runParcelsRound, Round::VeteranOnline},
    {"disk", 1, runDiskRound, Round::NewOffline},
    {"settings", 1, runSettingsRound, Round::NewOnline},
    {"opening", 1, runOpeningRound, Round::NewOnline},
    {"tasks", 1, runTasksRound, Round::NewOffline | Round::NewOnline},
    {"decor", 1, runDecorRound, Round::VeteranOffline | Round::VeteranOnline},
    {"pets", 1, runPetsRound, Round::NewOffline | Round::VeteranOnline},
    {"league", 1, runLeagueRound, Round::NewOnline | Round::VeteranOnline},
    {"gifts", 1, runGiftsRound, Round::NewOnline | Round::VeteranOnline},
    {"campaign", 1, runCampaignRound, Round::NewOnline | Round::VeteranOffline},
    {"events", 1, runEventsRound, Round::NewOnline | Round::VeteranOffline},
    {"map", 2, runMapRound, Round::VeteranOffline | Round::VeteranOnline},
    {"story", 2, runStoryRound, Round::NewOnline | Round::VeteranOffline},
};
static_assert(std::ranges::all_of(kKinds, [](const Round::Kind& kind) { return kind.shortPlayers != 0; }),
              "every kind of round has a short round in ./check");

/// Each language's, and one that names none.
std::vector<std::string> locales() {
    std::vector<std::string> locales;
    for (const Language& language : kLanguages) {
        locales.emplace_back(language.locale);
    }
    locales.emplace_back("C");
    return locales;
}

/// Mostly the longest frame that the main loop allows, which gets furthest in a given time.
constexpr float kFrames[] = {0.1f, 0.1f, 0.1f, 0.05f, 1.0f / 30};

/// Longer than any answer takes, so that the machine's load does not change a round's course.
constexpr float kServerWait = 20;

/// Offers, prompts and most new pieces come early, so half of the veterans are there.
int drawLevelsPassed(Random& random) {
    if (random.chance(0.05f)) {
        return kGameLastLevelId - random.range(1, 4);
    }
    return random.range(5, random.chance(0.5f) ? 120 : kGameLastLevelId);
}

} // namespace

std::span<const Round::Kind> Round::kinds() {
    return kKinds;
}

std::vector<std::string> Round::shortRounds() {
    std::vector<std::string> rounds;
    for (const Kind& kind : kKinds) {
        for (unsigned seed = 0; seed < 4; ++seed) {
            if ((kind.shortPlayers & (1u << seed)) != 0) {
                rounds.push_back(fmt::format("{}:{}", kind.name, seed));
            }
        }
    }
    return rounds;
}

Driver::Options Round::drawDriverOptions() {
    return {.size = {random.range(960, 1700), 720},
            .locale = random.pick(locales()),
            .profileDir = sourceDir / "tests/game/profiles",
            .verbose = verbose,
            .frame = random.pick(kFrames),
            .serverWait = kServerWait};
}

void Round::preparePlayer(Driver& driver) {
    // So that a report shows both kinds of player met both kinds of game.
    count(isOnline ? "players online" : "players offline");
    count(isVeteran ? "veterans" : "new players");
    environment().seed = seed;
    driver.run(fmt::format("skip {}h", random.range(0, 24 * 14)));
    if (isOnline) {
        driver.run("server\nsocial-network\npush-token\npromote");
    }
    if (isOnline || random.chance(0.4f)) {
        driver.run("sandbox-store\nadverts");
    }
    if (!isVeteran) {
        return;
    }
    driver.run("profile regular");
    const int levels = drawLevelsPassed(random);
    // Some are rich and some are poor.
    driver.run(fmt::format("pass-levels {} {}", levels, random.chance(0.5f) ? 100 : 1));
    for (const Booster booster : kAllBoosters) {
        driver.run(fmt::format("give {} {}", static_cast<int>(booster), random.range(0, 3)));
    }
    driver.run(fmt::format("use-lives {}\nquit", random.range(0, 6)));
}

} // namespace zovav
