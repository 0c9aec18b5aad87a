/*
 * Keeps the list of products and turns the store's answers into answers for whoever is buying.
 * Products must be added before init, which sends the catalogue to the store port; onInitialized
 * then fills in store data and prices. buyProduct registers one buyer per product, and
 * processPurchase or onPurchaseFailed answers that buyer. A purchase with a receipt stays pending
 * until confirmPayment closes it, and one with no buyer waiting goes to the pending callback.
 */
#include "economy/store/payments/PaymentProvider.h"

#include "framework/util/EnumName.h"
#include "platform/ports/Ports.h"

namespace zovav {

void PaymentProvider::addProduct(const std::string& id, InAppProduct product) {
    product.id = id;
    product.storeId = params_.storePrefix + id;
    // The first product under an id wins; a second one is logged and dropped.
    if (!products_.emplace(id, std::make_shared<InAppProduct>(std::move(product))).second) {
        Log::error("[PaymentProvider] The product {} is added twice", id);
    }
}

PaymentProvider::Product PaymentProvider::getProduct(const std::string& id) const {
    const auto found = products_.find(id);
    return found == products_.end() ? nullptr : found->second;
}

void PaymentProvider::init(CallbackSuccess callback) {
    // A call while an earlier one is still running gets false at once and leaves the earlier
    // callback in place.
    if (std::exchange(initInProcess_, true)) {
        callIfSet(callback, false);
        return;
    }
    if (callback) {
        initCallback_ = [this, callback = std::move(callback)] {
            Log::info("[PaymentProvider] repeated init result={}", isSupported_ ? "True" : "False");
            callback(isSupported_);
        };
    }
    std::vector<StoreProduct> catalogue;
    for (const auto& [id, product] : products_) {
        catalogue.push_back({.storeId = product->storeId, .isNonConsumable = product->isNonConsumable});
    }
    Log::info("[Purchasing] init store {}", enumName(ports().store->kind()));
    ports().store->initialize(catalogue, *this);
}

void PaymentProvider::onInitialized() {
    initInProcess_ = false;
    isSupported_ = true;
    for (const auto& [id, product] : products_) {
        product->storeProduct = ports().store->product(product->storeId);
        // A product the store does not know stays in the list without store data, and buyProduct
        // refuses it.
        if (!product->storeProduct) {
            continue;
        }
        if (const auto amount = Decimal::parse(product->storeProduct->localizedPrice)) {
            product->price = {*amount, product->storeProduct->currencyCode};
        }
    }
    takeAndCall(initCallback_);
}

void PaymentProvider::onInitializeFailed(StorePort::InitFailure reason) {
    using enum StorePort::InitFailure;
    initInProcess_ = false;
    if (reason != PurchasingUnavailable && reason != NoProductsAvailable) {
        Log::error("[Purchasing] Can't inialize store={}", enumName(reason));
    }
    takeAndCall(initCallback_);
}

void PaymentProvider::buyProduct(const Product& product, const std::string& paymentId, CallbackPurchase callback,
                                 TransactionCallbacks purchaseEvents) {
    if (!isSupported_ || !product->storeProduct || !product->storeProduct->isAvailableToPurchase) {
        callIfSet(callback, PurchaseResult{.canBeTroubleshooted = true});
        return;
    }
    // Answers are matched to buyers by product alone, so a second buyer of the same product cannot
    // wait beside the first.
    if (buyers_.contains(product->id)) {
        Log::error("Purchase is in pending state {}", product->id);
        callIfSet(callback, PurchaseResult());
        return;
    }
    // The buyer is entered before the store is called, so that an answer given during the call
    // finds it.
    buyers_[product->id] = {std::move(purchaseEvents.onAfterStoreTransactionFinished), std::move(callback)};
    if (product->isPending) {
        // An unconfirmed purchase serves this buyer, and the store is not asked for a new one. The
        // copy is needed because processPurchase overwrites storeProduct, which the argument would
        // otherwise refer to.
        processPurchase(StoreProduct(*product->storeProduct));
        return;
    }
    callIfSet(purchaseEvents.onBeforeStoreTransactionStarted);
    ports().store->initiatePurchase(product->storeId, paymentId);
}

void PaymentProvider::processPurchase(const StoreProduct& purchase) {
    const Product product = findByStoreId(purchase.storeId);
    if (!product) {
        return;
    }
    if (purchase.hasReceipt) {
        product->storeProduct = purchase;
        product->isPending = true;
    }
    const PurchaseResult result{.success = true, .transactionId = purchase.transactionId, .storeProduct = purchase};
    // With neither a buyer nor a pending callback the product stays marked, and setPendingCallback
    // hands it over later.
    if (!answerBuyer(product->id, result) && purchase.hasReceipt) {
        callIfSet(pendingCallback_, product);
    }
}

void PaymentProvider::onPurchaseFailed(const StoreProduct& purchase) {
    if (const Product product = findByStoreId(purchase.storeId)) {
        answerBuyer(product->id, {});
    }
}

bool PaymentProvider::answerBuyer(const std::string& id, const PurchaseResult& result) {
    if (!buyers_.contains(id)) {
        return false;
    }
    // The entry is copied and erased before the callbacks run, so a callback may buy the same
    // product again without being refused.
    const Buyer buyer = buyers_.at(id);
    buyers_.erase(id);
    callIfSet(buyer.onAfterStoreTransactionFinished);
    callIfSet(buyer.finalCallback, result);
    return true;
}

bool PaymentProvider::confirmPayment(const StoreProduct& purchase) {
    // The store confirms by product, so a late answer about an old transaction must not close a newer one.
    const Product product = findByStoreId(purchase.storeId);
    if (!product || !product->isPending || product->storeProduct->transactionId != purchase.transactionId) {
        return false;
    }
    // With the mark cleared, a second confirmation of the same transaction returns false and does
    // not reach the store.
    product->isPending = false;
    ports().store->confirmPendingPurchase(purchase.storeId);
    return true;
}

void PaymentProvider::setPendingCallback(CallbackPending pending) {
    pendingCallback_ = std::move(pending);
    // The list is built before the first call, so confirming a product inside the callback does
    // not disturb the loop.
    for (const Product& product : pendingProducts()) {
        callIfSet(pendingCallback_, product);
    }
}

std::vector<PaymentProvider::Product> PaymentProvider::pendingProducts() const {
    std::vector<Product> pending;
    for (const auto& [id, product] : products_) {
        if (product->isPending) {
            pending.push_back(product);
        }
    }
    return pending;
}

PaymentProvider::Product PaymentProvider::findByStoreId(const std::string& storeId) const {
    // The map is keyed by the plain id, so a store id needs a search: prefix "p." and id "coins"
    // give "p.coins".
    for (const auto& [id, product] : products_) {
        if (product->storeId == storeId) {
            return product;
        }
    }
    Log::error("Product not found ={}", storeId);
    return nullptr;
}

} // namespace zovav
