#pragma once

#include "economy/store/prices/ProductId.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// The entry point of real-money purchases: the shops' entries, the player's payment history, and the steps of a
/// purchase that need no screen.
class PaymentsManager : public Singleton<PaymentsManager> {
public:
    /// Which short lists the coin shop shows, by what the player has paid so far.
    enum class CoinsPopUpVariant { Default, Level1, Level2, Level3, FullList = 100 };

    using Entry = std::shared_ptr<CoinsPurchase>;
    using Entries = std::vector<Entry>;
    using CallbackPaymentResult = GenericCallback<const PaymentResult&>;

    /// Builds the shops' entries, and takes up the purchases that the store still holds unconfirmed.
    void init();

    // The shops. A list leaves out, and logs, an id without an entry.

    /// Null for an id without an entry.
    Entry getPurchase(const std::string& id) const;
    Entries getCoinsPurchasesList(ProductId::List ids) const;
    /// The same, with the third marked as the most popular and the fifth as the best offer.
    Entries getPurchaseList(ProductId::List ids) const;
    Entries getCoinsList() const;
    Entries getCrystalsList() const;
    Entries getCoinsPacksList() const { return getCoinsPurchasesList(ProductId::InApps_CoinsPacks); }
    Entries getSelectedCoinsList() const;
    Entries getSelectedCoinsPacksList() const { return getCoinsPurchasesList(getSelectedCoinsPacksIdList()); }
    static ProductId::List getSelectedCoinsPacksIdList();
    static CoinsPopUpVariant getPurchasesLevel();
    /// The coins that a sale of this product gives.
    int getCoinsQuantityForPurchase(const std::string& purchaseId) const;
    /// The coins that a dollar is worth.
    static int getCoinsBase() { return 1000; }

    /// The extra benefit that the running experiment picks, if any.
    static std::optional<std::string> ExtraSalesPurchaseKey();
    static std::optional<std::string> MiniCoinsPurchaseKey();
    static std::optional<std::string> getBenefitTypeForSales() { return ExtraSalesPurchaseKey(); }
    static std::optional<std::string> getBenefitTypeForCoins() { return MiniCoinsPurchaseKey(); }
    static std::optional<std::string> getBenefitTypeForCrystals() { return MiniCoinsPurchaseKey(); }

    /// What the pop-up after a purchase of this product shows.
    std::optional<PaymentConfirmationInfo> getConfirmationInfo(const std::string& productId) const;

    // The payment history, in whole dollars.

    static int getTransactionsCount();
    static int64_t getTotalCheck();
    static bool hasMadeRealPayments() { return getTransactionsCount() > 0; }
    /// Of the last five payments.
    static float getAverageCheck();
    /// Of the last `lastTransactionsOnly` payments; of all for 0.
    static int getHighestCheck(int lastTransactionsOnly);

    /// The cheapest product that costs at least four fifths of the mean payment, or else the dearest.
    static std::shared_ptr<Purchase> getAverageCheckPurchase(ProductId::List ids);
    /// The cheapest product that costs more than the last three payments did; null if there is none.
    static std::shared_ptr<Purchase> getHigherCheckPurchase(ProductId::List ids);
    static std::shared_ptr<Purchase> getWeekendSale();

    // Buying.

    /// Gets a payment id from the backend and buys the product in the store. `PaymentRoute` does the rest.
    void buyProduct(const std::shared_ptr<InAppProduct>& product, const PaymentParams& paymentParams,
                    CallbackPaymentResult callback);
    /// Notes that the game has handed out the goods of a purchase that the backend has not judged yet, so that the
    /// same transaction never counts as a purchase again.
    static void markFulfilled(const PaymentResult& result);
    static void logPaymentCancel(const PaymentResult& result);
    /// The bundle (`extraId`) that the purchase of the product now with the store was made for.
    static std::optional<std::string> bundleInStore(const InAppProduct& product);

    // The offer of extra moves.

    static void savePlayerBoughtPlus5Moves();
    static void savePlayerPlus5MovesTutorial();
    static bool canShowPlus5MovesTutorial();

private:
    void initPurchases(ProductId::List ids, CoinsPurchase::Type type, const std::optional<std::string>& extraId);
    void listenToPurchases();
    void buyInStore(PaymentResult result, CallbackPaymentResult callback);
    /// Takes the product's unconfirmed purchase through the check; answers whether the backend has judged it.
    void settle(const std::shared_ptr<InAppProduct>& product, CallbackSuccess callback);
    static void confirmProduct(const PaymentResult& result, bool isPaid);

    OrderedMap<std::string, Entry> coinsPurchases_;
    OrderedMap<std::string, std::shared_ptr<PaymentConfirmationInfo>> confirmations_;
};

/// The enumerator's name, as analytics reports it.
std::string toString(PaymentsManager::CoinsPopUpVariant variant);

} // namespace zovav
