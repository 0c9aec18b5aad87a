/*
 * Keeps two lists of tutorials and runs at most one per request. The launch step asks the first
 * list with the player's next level, while the opening of a pre-level pop-up asks the second with
 * the level being opened. Either way the first entry whose checker says yes is started, and only
 * if the scene is a hub. The launch step reports through its callback, the pop-up path through its
 * return value.
 */
#include "tutorials/hub/ChooseLevelTutorials.h"

#include "backend/progress/PlayerProgress.h"
#include "shell/scenes/GameScene.h"
#include "tutorials/hub/StartingBoosters_Tutorial.h"
#include "tutorials/hub/Tutorial_DailyBonus.h"
#include "tutorials/hub/Tutorial_LevelClick.h"

#include <memory>

namespace zovav {

ITutorialHub* ITutorialHub::of(GameScene& scene) {
    return dynamic_cast<ITutorialHub*>(&scene);
}

const std::vector<ChooseTutorialRunner>& ChooseLevelTutorials::Tutorials() {
    static const std::vector<ChooseTutorialRunner> tutorials{
        Tutorial_LevelClick::onBeforeLevel(2),
        Tutorial_StarterPack::onBeforeLevel(15),
        Tutorial_DailyBonus::onBeforeLevel(9),
    };
    return tutorials;
}

const std::vector<ChooseTutorialRunner>& ChooseLevelTutorials::StaringBoostersTutorials() {
    // Each entry answers to its own level only, and 23, 16 and 26 differ, so no two compete and
    // their order does not matter.
    static const std::vector<ChooseTutorialRunner> tutorials{
        StartingBoosters_Tutorial::onBeforeLevel(23, Booster::Start_Super),
        StartingBoosters_Tutorial::onBeforeLevel(16, Booster::Start_BombStripe),
        StartingBoosters_Tutorial::onBeforeLevel(26, Booster::Start_Moves5),
    };
    return tutorials;
}

void ChooseLevelTutorials::miniRoute(GameScene& scene, MiniRouteParams&, CallbackVoid callback) {
    const std::optional<ChooseTutorialRunner> tutorial = getNextTutorial();
    ITutorialHub* hub = ITutorialHub::of(scene);
    // Nothing will run, so the launch chain goes on at once.
    if (!tutorial || !hub) {
        return callback();
    }
    tutorial->startTutorial(*hub, ensureOnlyOnce(std::move(callback)));
}

std::optional<ChooseTutorialRunner> ChooseLevelTutorials::getNextTutorial() {
    const int level = playerNextLevel();
    for (const ChooseTutorialRunner& tutorial : Tutorials()) {
        if (tutorial.isTimeForTutorial(level)) {
            return tutorial;
        }
    }
    return std::nullopt;
}

// All copies of the returned function share one kept callback, so a call through one copy uses it
// up for the rest.
CallbackVoid ChooseLevelTutorials::ensureOnlyOnce(CallbackVoid fn) {
    auto kept = std::make_shared<CallbackVoid>(std::move(fn));
    return [kept] { takeAndCall(*kept); };
}

bool ChooseLevelTutorials::showLevelTutorial(GameScene& scene, int levelId) {
    ITutorialHub* hub = ITutorialHub::of(scene);
    if (!hub) {
        return false;
    }
    for (const ChooseTutorialRunner& tutorial : StaringBoostersTutorials()) {
        if (tutorial.isTimeForTutorial(levelId)) {
            // No launch chain waits here, hence the empty callback.
            tutorial.startTutorial(*hub, [] {});
            return true;
        }
    }
    return false;
}

} // namespace zovav
