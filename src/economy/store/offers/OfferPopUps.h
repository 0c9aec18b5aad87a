#pragma once

#include "economy/store/widgets/BackwardTimer.h"
#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "shell/popups/PopUp.h"

namespace zovav {

/// Offers to open the paywall at once for coins, and counts down to when it opens for free.
class PaywallPopUp : public PopUp {
public:
    /// At most one of the callbacks runs, and none if the player closes the pop-up.
    struct Params {
        int price = 0;
        int64_t endTime = 0;
        CallbackVoid onFixClick;
        CallbackVoid onTimeUp;
    };

    static PopUpRequest<PaywallPopUp> showPopUp(GameScene& parent, Params params);

    void init(const Params& params);

private:
    Bound<GGButton> fixNowButton_{this, "fixNowButton"};
    Bound<BackwardTimer> timer_{this, "timer"};
    Bound<Label> coinsQuantityLabel_{this, "coinsQuantity"};
};

/// Sells the end of adverts, with some coins.
class TurnOffAdsPopUp : public PopUp {
public:
    static PopUpRequest<TurnOffAdsPopUp> createPopUp(GameScene& parent);

    void init();
    /// Flies the coins to the scene's counter, and closes when they have landed; until then it cannot be closed.
    void purchaseSuccess();

    SignalVoid onBuyClick;

private:
    Bound<CandyButton> buyButton_{this, "buyButton"};
    Bound<Label> coinsSum_{this, "coinsSum"};
    Bound<CoinsFlyAnimation> coinsFlyAnimation_{this, "coinsFly"};
    int coinsAmount_ = 0;
};

} // namespace zovav
