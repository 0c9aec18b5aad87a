#pragma once

#include "backend/rewards/PaymentParams.h"
#include "economy/wallet/WalletRoute.h"
#include "match3/engine/Booster.h"

namespace zovav {

struct InnerProduct;

/// The booster shop. It reopens after a failed purchase or video, until one succeeds or the player closes it.
class BuyBoosterRoute : public WalletRoute {
public:
    using Params = PurchaseReferer;

    struct PurchaseResult {
        Booster booster = Booster::Bomb;
        bool success = false;
        /// Granted for one use by a video, and not added to the stock.
        bool boughtForVideo = false;
    };
    using CallbackPurchaseResult = GenericCallback<PurchaseResult>;

    using WalletRoute::WalletRoute;

    /// Runs the active scene's route.
    static void startBuyBooster(Booster booster, Params params, CallbackPurchaseResult callback);

    void startBuyBoosterRoute(Booster booster, Params params, CallbackPurchaseResult callback);

private:
    void showShop();
    void buyForCoins(const InnerProduct& product);
    void buyForVideo();
    void endOrReopen(bool success);

    Booster boosterToBuy_ = Booster::Bomb;
    Params params_;
    bool boughtForVideo_ = false;
};

} // namespace zovav
