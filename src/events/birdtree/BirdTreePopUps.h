#pragma once

#include <vector>

#include "economy/store/widgets/BackwardTimer.h"
#include "events/birdtree/BirdTreeFeature.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// After each won level of the streak: the boosters that the next level starts with.
class BirdTreeCongratulationPopUp : public PopUp {
public:
    static PopUpRequest<BirdTreeCongratulationPopUp> createPopUp(GameScene& parent);

    void init();

    /// The player wants the next level. The pop-up hides without `signalOnClose`.
    SignalVoid signalOnPlayClick;

private:
    void initDesign();
    void onButtonClick();

    Bound<BirdTreePrize> prize_{this, "prize"};
    Bound<StateLayout> heading_{this, "heading"};
    Bound<CandyButton> okButton_{this, "okButton"};
};

/// How the streak works: its three steps, the one reached ticked, and the time left.
class BirdTreeEventPopUp : public PopUp {
public:
    static PopUpRequest<BirdTreeEventPopUp> createPopUp(GameScene& parent);

    void init();

    /// The pop-up hides without `signalOnClose`.
    SignalVoid signalOnPlayClick;

private:
    void initPrizes();
    void onPlayClick();

    std::vector<BirdTreePrize*> prizes_;
    Bound<BackwardTimer> backwardTimer_{this, "timer"};
    Bound<CandyButton> playButton_{this, "playButton"};
};

} // namespace zovav
