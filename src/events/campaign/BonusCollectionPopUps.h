#pragma once

#include "backend/rewards/BonusGift.h"
#include "economy/store/widgets/BackwardTimer.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"

#include <optional>

namespace zovav {

/// The campaign's lives: the wait for the free refill, the refill for coins, and play while there are lives.
class BonusCollectionLivesPopUp : public PopUp {
public:
    enum class PopUpState { NoLives = 1, AtLeastOneLive };

    static PopUpRequest<BonusCollectionLivesPopUp> createPopUp(GameScene& parent);

    SignalVoid signalOnRefill;
    SignalVoid signalOnPlay;

protected:
    void onStart() override;

private:
    void showState();

    Bound<CandyButton> refillButton_{this, "refillButton"};
    Bound<CandyButton> playButton_{this, "playButton"};
    Bound<BackwardTimer> backwardTimer_{this, "backwardTimer"};
    Bound<StateLayout> popupStateLayout_{this, "popupStateLayout"};
};

/// What the campaign is, with its countdown. Its play button leaves without the listeners of a close.
class BonusLevelInfoPopUp : public PopUp {
public:
    struct Params {
        CallbackVoid onPlayClickAction;
    };

    static PopUpRequest<BonusLevelInfoPopUp> createPopUp(GameScene& parent, Params args);
    void init(const Params& args);

private:
    void onPlayClick();

    Bound<CandyButton> playButton_{this, "playButton"};
    Bound<BackwardTimer> backwardTimer_{this, "backwardTimer"};
    Params params_;
};

} // namespace zovav
