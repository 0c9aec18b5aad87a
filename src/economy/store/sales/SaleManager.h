#pragma once

#include "backend/player/PlayerMetaGame.h"
#include "economy/store/sales/ISaleInfo.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// Keeps the one running sale, and starts the first kind whose time has come whenever none runs.
class SaleManager : public Singleton<SaleManager> {
public:
    /// Finishes an expired sale, and starts a new one if it can.
    std::optional<Sale> getActiveSale();
    /// The running sale as it stands.
    const std::optional<Sale>& activeSale();
    bool isSaleActive(const std::string& id);

    /// A new instance of the kind; null for an unknown one or one without a product.
    static std::shared_ptr<ISaleInfo> getSaleInfoById(const std::string& id);

    void startNewSale(std::shared_ptr<ISaleInfo> info, int64_t endTime);
    void finishActiveSale();
    /// Finishes the running sale if `productId`, which has just been paid for, is its first product.
    void endSaleIfItIsActive(const std::string& productId);

    static void onSalePopUpOpened(const ISaleInfo& info);
    static bool isTimeToShowPopUp(const Sale& sale);
    static void commitSaleInfoLastPopUp(const Sale& sale);

    /// Buys one of the sale's products over `scene`.
    static void buySalePurchase(const Sale& sale, GameScene& scene, RefererCategory referer, int purchaseIndex,
                                CallbackSuccess onPurchaseEnd);

    static int64_t sinceLastPurchaseMs();
    /// To the nearest ten: "-60%".
    static std::string formatDiscount(int percents);

    // What the kinds' start rules share.

    static bool levelIsAppropriate();
    static bool lastPurchaseTimeIsAppropriate();
    static bool lastSaleTimeIsAppropriate();

    SignalVoid saleFinished;
    /// Raised for each piece of the pets' outfit that a finished starter pack puts on them.
    Signal<SerOneAnimalModification> signalOnOutfitGiven;

private:
    std::optional<Sale> activeSale_;
};

/// The hub's launch step that shows the running sale now and then.
struct SalesRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);
};

} // namespace zovav
