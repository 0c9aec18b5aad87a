#pragma once

#include "shell/widgets/BlockGUI.h"
#include "tutorials/hub/TutorialHub.h"

namespace zovav {

class Tutorial;

/// Points at a button of the hub's edge once per run of the game. Skip or continue lets the launch chain go on; a
/// tap on the button opens what it opens, which takes over from the launch chain.
class HubButtonTutorial : public Component {
public:
    struct Look {
        glm::vec2 holeRadius;
        /// The key of the guide's line.
        std::string_view text;
    };

    HubButtonTutorial(ITutorialHub& hub, CallbackVoid callback, Look look)
        : scene_(&hub), callback_(std::move(callback)), look_(look) {}

    /// Null once it has ended.
    Tutorial* activeOverlay() const { return tutorial_.get(); }

    void start(Node& button);
    void onSkip();
    void onEnd();

private:
    ITutorialHub* scene_;
    CallbackVoid callback_;
    Look look_;
    Handle<Tutorial> tutorial_;
    std::optional<BlockGUI> blockGUI_;
    Handle<Node> button_;
};

/// At level 9, the wheel, for the daily bonus modes that have one.
struct Tutorial_DailyBonus {
    static ChooseTutorialRunner onBeforeLevel(int level);
    static bool isTimeForTutorial(int nextLevel, int tutorialLevel);
    static void startTutorial(ITutorialHub& hub, CallbackVoid callback);

    /// For this run of the game only.
    static inline bool AlreadyShown = false;
};

/// At level 15, the starter pack's sale icon, while that sale runs.
struct Tutorial_StarterPack {
    static ChooseTutorialRunner onBeforeLevel(int level);
    static bool isTimeForTutorial(int nextLevel, int tutorialLevel);
    static void startTutorial(ITutorialHub& hub, CallbackVoid callback);

    static inline bool AlreadyShown = false;
};

} // namespace zovav
