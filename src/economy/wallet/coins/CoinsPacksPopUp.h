#pragma once

#include "economy/store/payments/PaymentsManager.h"
#include "economy/wallet/videos/RewardedVideoComponent.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// The coin shop: a few offers that suit the player's past payments, and all of them on request.
class CoinsPacksPopUp : public PopUp {
public:
    using CoinsPopUpVariant = PaymentsManager::CoinsPopUpVariant;

    static PopUpRequest<CoinsPacksPopUp> createPopUp(GameScene& parent);

    /// Which list is showing.
    CoinsPopUpVariant popUpVariant() const { return popUpVariant_; }

    /// Raised for piles and packs alike; the pop-up then closes.
    Signal<CoinsPurchase> signalCoinsClick;

    Bound<RewardedVideoComponent> rewardedVideoComponent{this, "videoOffer"};

private:
    enum class ScrollState { ScrollView = 1, NoScrollView = 2 };

    void showSelectedOffers();
    void showAllOffers();
    void addRows(std::string_view list, std::string_view design, const PaymentsManager::Entries& entries);

    Bound<StateLayout> scrollViewStateLayout_{this, "list"};
    Bound<CandyButton> moreOffersButton_{this, "moreOffersButton"};
    CoinsPopUpVariant popUpVariant_{};
};

} // namespace zovav
