#pragma once

#include "backend/rewards/Products.h"
#include "shell/popups/PopUp.h"

namespace zovav {

/// The crystal shop.
class CrystalsPopUp : public PopUp {
public:
    static PopUpRequest<CrystalsPopUp> createPopUp(GameScene& parent);

    /// The pop-up then closes.
    Signal<CoinsPurchase> signalCoinsClick;

private:
    void showOffers();

    Bound<Node> rows_{this, "rows"};
};

} // namespace zovav
