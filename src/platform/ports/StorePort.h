#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zovav {

/// What the store knows of one product.
struct StoreProduct {
    std::string storeId;
    bool isNonConsumable = false;
    bool isAvailableToPurchase = false;
    std::string localizedPrice; ///< An exact decimal, such as "4.99".
    std::string currencyCode;
    std::string transactionId;
    bool hasReceipt = false; ///< The store holds a purchase of it that is not confirmed yet.
};

/// In-app purchases. This base is the absent store.
class StorePort {
public:
    enum class Kind { None, GooglePlay, Amazon, Test };
    enum class InitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onInitialized() = 0;
        virtual void onInitializeFailed(InitFailure reason) = 0;
        /// The store reports the purchase again at every start until it is confirmed.
        virtual void processPurchase(const StoreProduct& product) = 0;
        virtual void onPurchaseFailed(const StoreProduct& product) = 0;
    };

    virtual ~StorePort() = default;

    virtual Kind kind() const { return Kind::None; }

    /// Only `storeId` and `isNonConsumable` of the catalogue are read. The listener must outlive the answers.
    virtual void initialize(const std::vector<StoreProduct>& /*catalogue*/, Listener& listener) {
        listener.onInitializeFailed(InitFailure::PurchasingUnavailable);
    }

    /// The rest is for a store that has reported `onInitialized`.
    virtual std::optional<StoreProduct> product(const std::string& /*storeId*/) const { return std::nullopt; }
    virtual void initiatePurchase(const std::string& /*storeId*/, const std::string& /*payload*/) {}
    virtual void confirmPendingPurchase(const std::string& /*storeId*/) {}
};

} // namespace zovav
