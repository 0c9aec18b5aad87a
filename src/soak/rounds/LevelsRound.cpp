// Mutated levels: many through the rules alone, and some on the screen.

#include <fstream>

#include "backend/progress/PlayerProgress.h"
#include "level/LevelManager.h"
#include "match3/engine/level/LevelInfo.h"
#include "match3/solver/HeadlessGame.h"
#include "soak/Mutator.h"
#include "soak/RandomPlayer.h"

namespace zovav {
namespace {

// Caps the taps in playByTheRules, so a mutated level that can be neither won nor lost still comes
// to an end.
constexpr int kTapsPerLevel = 25;

// Takes each line of every .jsonl file as one level. The set sorts the paths, because directory
// order is unspecified and the random pick from the list should not depend on it.
std::vector<std::string> readShippedLevels(const Round& round) {
    const std::filesystem::directory_iterator folder(round.sourceDir / "content/levels");
    std::vector<std::string> levels;
    for (const std::filesystem::path& file : std::set<std::filesystem::path>(begin(folder), end(folder))) {
        std::ifstream lines(file);
        // The extension is tested before getline, so a file of another kind adds nothing.
        for (std::string line; file.extension() == ".jsonl" && std::getline(lines, line);) {
            levels.push_back(line);
        }
    }
    return levels;
}

/// False when the level is refused. Any exception but the refusal is a failure.
bool playByTheRules(Round& round, const JSONObject& level) {
    Random& random = round.random;
    std::optional<HeadlessGame> game;
    try {
        // Building the game is what can refuse the level. The seed is drawn first, so a refused
        // level uses up a random number too.
        game.emplace(level, random.next());
    } catch (const LevelError& refusal) {
        require(*refusal.what() != '\0', "a level was refused without a reason");
        return false;
    }
    for (int tap = 0; tap < kTapsPerLevel && game->outcome() == HeadlessGame::Outcome::Playing; ++tap) {
        game->tap({random.range(0, game->table().width()), random.range(0, game->table().height())});
    }
    return true;
}

// Puts the level in place of a shipped one that the player has not reached, then moves the player
// up to it.
void playOnScreen(Round& round, Driver& driver, const JSONObject& level) {
    if (round.verbose) {
        fmt::print("> on screen: {}\n", level.ToString());
    }
    driver.run("restart\nwait-loaded");
    // The hub has read the next level already.
    const int levelId = playerNextLevel() + 1;
    Collection* collection = LevelManager::Instance().getCollectionSync(LevelManager::getLevelCollectionId(levelId));
    collection->setLevelJSON(levelId, level);
    // If playerNextLevel() gives 17, levelId is 18 and the command is "pass-levels 17", which
    // leaves the replaced level as the next to play.
    driver.run(fmt::format("pass-levels {}\ngive unlimited-lives 1h", levelId - 1));

    RandomPlayer player(round, driver);
    player.restarts = false;
    player.returnToHub();
    player.play(25);
    player.returnToHub();
    round.count("mutated levels on screen");
}

} // namespace

// Sorts the mutated levels by the rules alone first, then shows one refused level and a few random
// playable ones on the screen.
void runLevelsRound(Round& round) {
    round.isOnline = false;
    Driver driver(round.drawDriverOptions(), round.camera);
    driver.allowError("");
    const std::vector<std::string> shipped = readShippedLevels(round);
    std::vector<JSONObject> playable;
    JSONObject refused;
    for (int attempt = 0; attempt < round.steps(300); ++attempt) {
        const JSONObject level = Mutator::mutateTree(JSONObject(round.random.pick(shipped)), round.random);
        if (round.verbose) {
            fmt::print("> {}\n", level.ToString());
        }
        if (playByTheRules(round, level)) {
            round.count("mutated levels played");
            playable.push_back(level);
        } else {
            round.count("mutated levels refused");
            // Each refusal overwrites the one before, so the last refused level is the one shown.
            refused = level;
        }
    }

    driver.run("profile regular\npass-levels 16");
    playOnScreen(round, driver, refused);
    for (int attempt = 0; attempt < round.steps(3); ++attempt) {
        playOnScreen(round, driver, round.random.pick(playable));
    }
    driver.finish();
}

} // namespace zovav
