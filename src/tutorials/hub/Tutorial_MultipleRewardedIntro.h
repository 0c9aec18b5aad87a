#pragma once

#include "shell/widgets/BlockGUI.h"
#include "tutorials/hub/TutorialHub.h"

#include <optional>

namespace zovav {

class MultipleRewardedVideoBuilding;
class Tutorial;

/// The billboard's introduction: Grandpa's little scene, then a pointer at the billboard, whose tap opens it. The
/// launch chain goes on once the billboard is left, or at once when the pointer is skipped.
class Tutorial_MultipleRewardedIntro : public Component {
public:
    static constexpr float ZOOM_LEVEL = 0.7f;
    static constexpr glm::vec2 MOVE_ARROW{-280, 50};
    /// Where the guide's bubble leaves no room on the left.
    static constexpr glm::vec2 MOVE_ARROW_RIGHT{235, -40};

    /// Without a billboard on the map it calls back at once.
    static void startIntro(ITutorialHub& hub, CallbackVoid callback);
    /// The pointer alone, started on the next frame.
    static void startTutorial(ITutorialHub& hub, CallbackVoid callback);

    Tutorial_MultipleRewardedIntro(ITutorialHub& hub, CallbackVoid callback)
        : hub_(&hub), callback_(std::move(callback)) {}

private:
    void start();
    /// Gives the hub back; the continuation runs now only after a skip.
    void end(bool goOn);

    ITutorialHub* hub_;
    CallbackVoid callback_;
    Handle<Tutorial> tutorial_;
    Handle<MultipleRewardedVideoBuilding> building_;
    std::optional<BlockGUI> blockGUI_;
    bool wereHeroesOff_ = false;
};

} // namespace zovav
