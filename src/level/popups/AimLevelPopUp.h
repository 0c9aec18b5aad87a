#pragma once

#include "level/features/LevelFeatures.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// The banner that crosses the board at a level's start, at its win and when the player quits. It closes by itself.
class AimLevelPopUp : public PopUp {
public:
    enum class Mode { OpenLevel = 0, Quit = 3, WinLevel = 4 };

    struct Params {
        LevelPtr level;
        Mode status = Mode::OpenLevel;
    };

    static PopUpRequest<AimLevelPopUp> createPopUp(GameScene& parent, Params params);
    void init(const Params& params);

private:
    void showAims(const LevelInfo& level);

    Bound<StateLayout> stateLayout_{this, "stateLayout"};
    Bound<Node> grid_{this, "grid"};
};

} // namespace zovav
