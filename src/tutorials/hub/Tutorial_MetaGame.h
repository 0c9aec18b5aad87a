#pragma once

#include "tutorials/hub/SpotlightTutorial.h"

namespace zovav {

/// After the story's task that brings the first pet: the hub's pets button. Nothing of it is stored; the task that
/// starts it plays once.
class Tutorial_MetaGame : public SpotlightTutorial {
public:
    /// `callback` learns whether the tutorial ended by its own buttons; without an unlocked pet it is told false at
    /// once and nothing is shown.
    static void startTutorial(CallbackSuccess callback);
    static bool canStartTutorial();

    Tutorial_MetaGame(ITutorialHub& hub, CallbackSuccess callback) : SpotlightTutorial(hub, std::move(callback)) {}

private:
    void start();
};

} // namespace zovav
