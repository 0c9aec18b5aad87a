#pragma once

#include "backend/rewards/Products.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// The game's one way to the platform's store. Every purchase stays in the store until the game confirms it, so a
/// crash in between loses nothing. It outlives a re-login.
class PaymentProvider : public Singleton<PaymentProvider>, private StorePort::Listener {
public:
    using Product = std::shared_ptr<InAppProduct>;

    struct Params {
        std::string storePrefix; ///< Put before a product's id to form its id in the store.
    };

    struct PurchaseResult {
        bool success = false;
        bool canBeTroubleshooted = false;
        std::string transactionId{};
        std::optional<StoreProduct> storeProduct{};
    };

    struct TransactionCallbacks {
        /// Not called when a purchase that the store already holds is taken as the answer.
        CallbackVoid onBeforeStoreTransactionStarted;
        CallbackVoid onAfterStoreTransactionFinished;
    };

    using CallbackPurchase = GenericCallback<const PurchaseResult&>;
    using CallbackPending = GenericCallback<const Product&>;

    void configure(Params params) { params_ = std::move(params); }
    void addProduct(const std::string& id, InAppProduct product);
    bool hasProducts() const { return !products_.empty(); }
    Product getProduct(const std::string& id) const;

    /// Starts the store and answers whether it is supported; false at once while an earlier start is running.
    void init(CallbackSuccess callback = {});
    bool isSupported() const { return isSupported_; }

    /// Answers exactly once. An unconfirmed purchase of the product is the answer at once, and nothing more is charged.
    void buyProduct(const Product& product, const std::string& paymentId, CallbackPurchase callback,
                    TransactionCallbacks purchaseEvents = {});

    /// Lets the store close the purchase. False, and nothing happens, if that transaction is closed already.
    bool confirmPayment(const StoreProduct& purchase);

    /// `pending` gets every unconfirmed purchase that no buyer waits for, beginning with those known now.
    void setPendingCallback(CallbackPending pending);
    std::vector<Product> pendingProducts() const;

private:
    struct Buyer {
        CallbackVoid onAfterStoreTransactionFinished;
        CallbackPurchase finalCallback;
    };

    void onInitialized() override;
    void onInitializeFailed(StorePort::InitFailure reason) override;
    void processPurchase(const StoreProduct& purchase) override;
    void onPurchaseFailed(const StoreProduct& purchase) override;

    Product findByStoreId(const std::string& storeId) const;
    /// False when nobody waits for the product.
    bool answerBuyer(const std::string& id, const PurchaseResult& result);

    Params params_;
    OrderedMap<std::string, Product> products_;
    OrderedMap<std::string, Buyer> buyers_;
    CallbackPending pendingCallback_;
    CallbackVoid initCallback_;
    bool initInProcess_ = false;
    bool isSupported_ = false;
};

} // namespace zovav
