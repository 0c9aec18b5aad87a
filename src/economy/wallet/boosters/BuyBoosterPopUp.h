#pragma once

#include "economy/wallet/boosters/BoosterManager.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// Sells one pack of a booster for coins, and may offer a single use for a video.
class BuyBoosterPopUp : public PopUp {
public:
    enum class BuyBoosterMode { CoinsBoosters = 1, VideoBoosters = 2 };

    static PopUpRequest<BuyBoosterPopUp> createPopUp(GameScene& parent, Booster booster, bool isVideo);

    void init(Booster booster, bool isVideo);

    Signal<InnerProduct> signalBoosterClick;
    Signal<> signalWatchVideoClick;

private:
    Bound<SpriteWidget> boosterIcon_{this, "boosterIcon"};
    Bound<Label> quantityLabel_{this, "quantity"};
    Bound<Label> boosterDescription_{this, "description"};
    Bound<CandyButton> priceButton_{this, "priceButton"};
    Bound<CandyButton> videoButton_{this, "videoButton"};
    Bound<StateLayout> stateLayout_{this, "mode"};
};

} // namespace zovav
