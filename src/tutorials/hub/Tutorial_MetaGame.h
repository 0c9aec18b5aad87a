#pragma once

#include "shell/widgets/BlockGUI.h"
#include "tutorials/hub/TutorialHub.h"

namespace zovav {

class Tutorial;

/// After the story's task that brings the first pet: the hub's pets button. Nothing of it is stored; the task that
/// starts it plays once.
class Tutorial_MetaGame : public Component {
public:
    /// `callback` learns whether the tutorial ended by its own buttons; without an unlocked pet it is told false at
    /// once and nothing is shown.
    static void startTutorial(CallbackSuccess callback);
    static bool canStartTutorial();

    Tutorial_MetaGame(ITutorialHub& hub, CallbackSuccess callback) : scene_(&hub), finalCallback(std::move(callback)) {}

    /// Null while none is shown.
    Tutorial* activeOverlay() const { return tutorial_.get(); }

private:
    void start();
    void onEnd();

    ITutorialHub* scene_;
    CallbackSuccess finalCallback;
    Handle<Tutorial> tutorial_;
    std::optional<BlockGUI> blockGUI_;
    Handle<Node> button_;
};

} // namespace zovav
