#pragma once

#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// Shows the coins that a video has earned. Its opener pays them on `signalOnClose`, which collecting raises too.
class RewardedVideoPopUp : public PopUp {
public:
    enum class ButtonsMode { Standart, NoMore };

    struct Params {
        int coinsReward = 0;
        bool showWatchMore = false;
    };

    static PopUpRequest<RewardedVideoPopUp> createPopUp(GameScene& parent, Params params);
    void init(const Params& params);

    /// The player would rather watch another video for more. The pop-up leaves without its close signal.
    Signal<> signalOnWatchMore;

private:
    void onCollectRewardButtonClick();
    void onWatchMoreClick();
    void showCoins(int coins);

    Bound<Label> coinsLabel_{this, "coinsLabel"};
    Bound<CandyButton> buttonCollect_{this, "buttonCollect"};
    Bound<CandyButton> buttonMore_{this, "buttonMore"};
    Bound<CoinsFlyAnimation> coinsFlyAnimation_{this, "coinsFly"};
    Bound<StateLayout> stateLayout_{this, "buttons"};
    int sumCoinsToAddDuringAnimation_ = 0;
    bool isCollectButtonClick_ = false;
};

} // namespace zovav
