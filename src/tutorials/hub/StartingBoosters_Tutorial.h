#pragma once

#include "match3/engine/Booster.h"
#include "shell/widgets/BlockGUI.h"
#include "tutorials/hub/TutorialHub.h"

namespace zovav {

class LevelInfo;
class Tutorial;

/// The first time a player who owns a starting booster opens the pre-level pop-up of its level, the pop-up opens with
/// that booster's button explained. That it has been shown is stored, as soon as the pop-up is open.
class StartingBoosters_Tutorial : public Component {
public:
    static ChooseTutorialRunner onBeforeLevel(int level, Booster booster);
    static bool isTimeForTutorial(int askedLevel, int level, Booster booster);
    static void startTutorial(ITutorialHub& scene, Booster booster, int level, CallbackVoid callback);
    /// The preference that reads 1 once it has been shown.
    static std::string TutorialID(Booster booster);

    StartingBoosters_Tutorial(ITutorialHub& scene, int level, std::shared_ptr<const LevelInfo> info, Booster booster,
                              CallbackVoid callback)
        : level_(level), level_info(std::move(info)), scene_(&scene), booster_(booster),
          callback_(std::move(callback)) {}

    /// Null while none is shown.
    Tutorial* activeOverlay() const { return tutorial_.get(); }

private:
    void start();
    void onPopUpOpened(LevelPopUp& popUp);
    void onEnd();

    int level_;
    std::shared_ptr<const LevelInfo> level_info;
    ITutorialHub* scene_;
    Booster booster_;
    CallbackVoid callback_;
    Handle<Tutorial> tutorial_;
    std::optional<BlockGUI> blockGUI_;
    /// The pop-up's own girl, who steps aside while the guide speaks.
    Handle<Node> popUpGirl_;
};

} // namespace zovav
