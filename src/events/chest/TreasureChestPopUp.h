#pragma once

#include "backend/rewards/BonusGift.h"
#include "economy/store/widgets/BackwardTimer.h"
#include "economy/store/widgets/SaleItemsView.h"
#include "shell/popups/PopUp.h"

namespace zovav {

/// The treasure chest: what ten wins open, and the time left to win them.
class TreasureChestPopUp : public PopUp {
public:
    struct Params {
        int64_t eventEnd = 0;
        BonusGift gift;
    };

    static PopUpRequest<TreasureChestPopUp> createPopUp(GameScene& parent, Params args);

    void init(const Params& args);

    /// The player wants the next level. The pop-up hides without `signalOnClose`.
    SignalVoid signalOnPlayClick;

private:
    void onPlayClick();

    Bound<BackwardTimer> timer_{this, "timer"};
    Bound<SaleItemsView> view_{this, "chestItems"};
    Bound<CandyButton> playButton_{this, "playButton"};
};

} // namespace zovav
