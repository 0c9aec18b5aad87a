#pragma once

#include "economy/store/widgets/BackwardTimer.h"
#include "events/growup/GrowUpEventWidgets.h"
#include "shell/popups/PopUp.h"

namespace zovav {

/// The grow-up event: the cake that the next wins bake, the three gifts on the way, and the time left.
class AnimalEventPopUp : public PopUp {
public:
    static PopUpRequest<AnimalEventPopUp> createPopUp(GameScene& parent);

    void init();

    /// The player wants the next level. The pop-up hides without `signalOnClose`.
    SignalVoid signalOnPlayClick;

private:
    void onPlayClick();

    MaybeBound<BackwardTimer> backwardTimer_{this, "timer"};
    Bound<GrowUpEventBar> bar_{this, "growUpPopUpBar"};
    Bound<CandyButton> playButton_{this, "playButton"};
};

} // namespace zovav
