#pragma once

#include "tutorials/hub/TutorialHub.h"

#include <optional>
#include <vector>

namespace zovav {

struct MiniRouteParams;

/// The hub's tutorials, each due at a level: those that run as a step of the launch chain, and those that take over
/// the opening of a level's pre-level pop-up. The first that is due runs.
struct ChooseLevelTutorials {
    static const std::vector<ChooseTutorialRunner>& Tutorials();
    static const std::vector<ChooseTutorialRunner>& StaringBoostersTutorials();

    /// The launch step. A tutorial that holds the launch chain never calls `callback`.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
    /// The first of `Tutorials` that is due at the player's next level.
    static std::optional<ChooseTutorialRunner> getNextTutorial();
    /// Passes on its first call only.
    static CallbackVoid ensureOnlyOnce(CallbackVoid fn);
    /// True if a tutorial has taken over the opening of that level's pre-level pop-up.
    static bool showLevelTutorial(GameScene& scene, int levelId);
};

} // namespace zovav
