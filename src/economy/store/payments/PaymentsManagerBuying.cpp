// The steps of a purchase that need no screen. docs/store.md tells what survives an interruption at each.

#include "backend/facades/ApiPayments.h"
#include "economy/store/payments/PaymentProvider.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/store/sales/SaleManager.h"
#include "framework/core/EachSecond.h"
#include "framework/device/DeviceServices.h"
#include "framework/storage/KeyValue.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {
namespace {

using Status = ApiPayments::TransactionStatus;

/// What the store does not remember about a purchase. It is on disk before the store can charge anything, and stays
/// until the purchase is confirmed.
struct Unconfirmed : JsonRecord<Unconfirmed> {
    // One record for each product, not for each transaction: a new save replaces the one before.
    static std::string keyOf(const InAppProduct& product) { return "payments.unconfirmed." + product.id; }

    static Unconfirmed load(const InAppProduct& product) {
        // A missing record reads as an empty object, which leaves the defaults: no bundle and not
        // fulfilled.
        return JSONObject::read<Unconfirmed>(JSONObject(KeyValue::readString(keyOf(product), "{}")));
    }

    void save(const InAppProduct& product) const {
        KeyValue::writeString(keyOf(product), toJSON().ToString());
        // Without the flush a crash could lose the record although the store has already charged
        // the player.
        KeyValue::flush();
    }

    void describe(JsonFields& json) {
        // These names are the format on disk. Renaming one would make the records of purchases
        // still open lose that value.
        json("extraId", extraId);
        json("fulfilled", isFulfilled);
    }

    std::optional<std::string> extraId;
    bool isFulfilled = false;
};

AnalyticsManager::Purchase reportOf(const PaymentResult& result) {
    // Needs a product. A missing store product is allowed, as in a canceled purchase, and leaves
    // the store's id empty.
    const InAppProduct& product = *result.product;
    return {.transactionId = result.transactionId,
            .productId = product.id,
            .price = product.price,
            .category = product.category,
            .storeTransactionId = result.storeProduct ? result.storeProduct->transactionId : "",
            .referer = {result.paymentParams.referer, result.paymentParams.refererId}};
}

PaymentResult restoredPurchaseOf(const std::shared_ptr<InAppProduct>& product) {
    // Call it only while the product carries a store product, which is dereferenced here. The
    // bundle comes from the disk, since the store does not know it.
    return {.transactionId = product->storeProduct->transactionId,
            .storeProduct = product->storeProduct,
            .product = product,
            .category = product->category,
            .paymentParams = {.referer = RefererCategory::RestoredPurchase,
                              .extraId = Unconfirmed::load(*product).extraId}};
}

PaymentResult withNetworkError(PaymentResult result) {
    // The three flags together make PaymentRoute troubleshoot once and, if that does not help,
    // show the pop-up about the connection.
    result.canceled = true;
    result.canceledNetworkError = true;
    result.canBeTroubleshooted = true;
    return result;
}

/// Whether the store holds a purchase of the product that must not be taken for the one being made.
bool holdsOtherPurchase(const PaymentResult& wanted) {
    const Unconfirmed held = Unconfirmed::load(*wanted.product);
    // If the store holds a purchase made for bundle A and the player now wants B, this is true.
    // With the same bundle and no goods handed out it is false, and the held purchase may serve as
    // the answer to the new one.
    return wanted.product->isPending && (held.isFulfilled || held.extraId != wanted.paymentParams.extraId);
}

} // namespace

void PaymentsManager::listenToPurchases() {
    ApiPayments& backend = ApiPayments::Instance();
    // Any status but Failed counts as paid. A failed purchase is confirmed as well, only without
    // ending the sale, so that the store does not keep it open.
    backend.signalOnTransactionChecked.add(
        this, [](const PaymentResult& result, Status status) { confirmProduct(result, status != Status::Failed); });
    backend.signalOnPaymentSuccess.add(
        this, [](const PaymentResult& result) { AnalyticsManager::Instance().logRealMoneyPayment(reportOf(result)); });
    // Set after the two listeners, because held purchases can arrive at once and the outcome of
    // their check has to find them.
    PaymentProvider::Instance().setPendingCallback(owned(this, [](const PaymentProvider::Product& product) {
        ApiPayments::Instance().restoreProduct(restoredPurchaseOf(product));
    }));
}

void PaymentsManager::buyProduct(const std::shared_ptr<InAppProduct>& product, const PaymentParams& paymentParams,
                                 CallbackPaymentResult callback) {
    // The product must not be null; PaymentRoute turns that case away before it calls.
    PaymentResult result{.product = product, .category = product->category, .paymentParams = paymentParams};
    const auto onPaymentId = [this, result,
                              callback = std::move(callback)](const std::optional<std::string>& paymentId) mutable {
        result.paymentId = paymentId.value_or("");
        // No id and an empty id are treated alike: the store is not opened, so nothing can be
        // charged.
        if (result.paymentId.empty()) {
            callback(withNetworkError(result));
        } else if (holdsOtherPurchase(result)) {
            // The older purchase is closed first, and only then is a new one made. If it stays
            // open, buying would return that old transaction as the answer, so the attempt ends as
            // a network error.
            settle(result.product, [this, result, callback](bool isSettled) {
                if (isSettled) {
                    buyInStore(result, callback);
                } else {
                    callback(withNetworkError(result));
                }
            });
        } else {
            buyInStore(result, callback);
        }
    };
    ApiPayments::Instance().getPaymentId(*product, paymentParams, owned(this, onPaymentId));
}

void PaymentsManager::settle(const std::shared_ptr<InAppProduct>& product, CallbackSuccess callback) {
    const auto onChecked = [this, product, callback = std::move(callback)] {
        // The purchase is confirmed only after this answer.
        EachSecond::onNextFrame(this, [product, callback] { callback(!product->isPending); });
    };
    ApiPayments::Instance().restoreProduct(restoredPurchaseOf(product), owned(this, onChecked));
}

void PaymentsManager::buyInStore(PaymentResult result, CallbackPaymentResult callback) {
    const auto onStart = [result] {
        Log::info("[PaymentManager] start transaction");
        // Runs only when a new store transaction starts. If a held purchase is the answer, its
        // record stays as it was and no start is reported.
        Unconfirmed{.extraId = result.paymentParams.extraId}.save(*result.product);
        AnalyticsManager::Purchase report = reportOf(result);
        // The store has not issued a transaction id yet, so the payment id stands in for it in
        // this report.
        report.transactionId = result.paymentId;
        AnalyticsManager::Instance().logRealMoneyPaymentInitiated(report);
    };
    const auto onFinish = [] { Log::info("[PaymentManager] finish transaction"); };
    const auto onAnswer = [result,
                           callback = std::move(callback)](const PaymentProvider::PurchaseResult& answer) mutable {
        AnrCheck::setMessage("Pay.fn");
        // Any failure in the store counts as canceled. The network flag is not touched here, so
        // such a result ends in the Fail pop-up.
        result.canceled = !answer.success;
        result.canBeTroubleshooted = answer.canBeTroubleshooted;
        result.transactionId = answer.transactionId;
        result.storeProduct = answer.storeProduct;
        callback(result);
    };
    AnrCheck::setMessage("Pay.st");
    PaymentProvider::Instance().buyProduct(result.product, result.paymentId, onAnswer, {onStart, onFinish});
}

void PaymentsManager::markFulfilled(const PaymentResult& result) {
    // Replaces the whole record, so the bundle has to be written again. While the store still
    // holds this purchase, holdsOtherPurchase is now true for the product, and the next buy
    // settles it first.
    Unconfirmed{.extraId = result.paymentParams.extraId, .isFulfilled = true}.save(*result.product);
}

std::optional<std::string> PaymentsManager::bundleInStore(const InAppProduct& product) {
    // Empty both without a record and for a purchase made without a bundle.
    return Unconfirmed::load(product).extraId;
}

void PaymentsManager::logPaymentCancel(const PaymentResult& result) {
    AnalyticsManager::Instance().logRealMoneyPaymentCancel(reportOf(result));
}

void PaymentsManager::confirmProduct(const PaymentResult& result, bool isPaid) {
    // A result without a product leaves the purchase with the store, unconfirmed.
    if (!result.product) {
        return;
    }
    if (isPaid) {
        // Stored first: once the store has closed the purchase, nothing would end the sale after a crash.
        SaleManager::Instance().endSaleIfItIsActive(result.product->id);
        KeyValue::flush();
    }
    // The record goes only after the store has closed the purchase. Deleted earlier, it would be
    // missing if the purchase had to be restored, and the bundle and the fulfilled mark with it.
    if (result.storeProduct && PaymentProvider::Instance().confirmPayment(*result.storeProduct)) {
        KeyValue::deleteKey(Unconfirmed::keyOf(*result.product));
    }
}

} // namespace zovav
