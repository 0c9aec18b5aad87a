/*
 * Obtains payment ids, has the backend judge transactions and accepts pending payments. A restored
 * purchase runs through the first two in turn: getPaymentId supplies a new id, then
 * isTransactionFinished checks the transaction under it. That check answers its caller first and
 * then raises the signals, so listeners hear of restored purchases in the same way as new ones.
 */
#include "backend/facades/ApiPayments.h"

#include "backend/client/Api.h"
#include "framework/util/EnumName.h"

namespace zovav {

void ApiPayments::getPaymentId(const InAppProduct& product, const PaymentParams& paymentParams,
                               CallbackPaymentId callback) {
    JSONObject request;
    if (paymentParams.extraId) {
        request.set("extraId", *paymentParams.extraId);
    }
    const auto answer = [callback = std::move(callback)](bool success, const JSONObject& data, ApiRequestStatus) {
        // A successful reply that lacks the id also answers with nothing.
        callIfSet(callback, success ? data.getString("paymentId") : std::nullopt);
    };
    const std::string url = "/play/eco/product/" + product.id + "/payment_id/";
    Api::Instance().apiAuthRequest(Api::SHORT_TIMEOUT, url, request, answer);
}

void ApiPayments::isTransactionFinished(const PaymentResult& result, CallbackTransactionStatus callback) {
    // The result is captured by copy, since the signals need it when the reply arrives.
    const auto answer = [result, callback = std::move(callback)](bool success, const JSONObject& data,
                                                                 ApiRequestStatus) {
        // Returns before the signals: without a verdict, listeners must not treat the purchase as
        // judged.
        if (!success) {
            callIfSet(callback, TransactionStatus::Processing);
            return;
        }
        const bool paid = readReplyFlag(data, "success");
        TransactionStatus status = paid ? TransactionStatus::Success : TransactionStatus::Failed;
        // Overrides either verdict above, so a reply with both flags set counts as
        // AlreadyPurchased.
        if (readReplyFlag(data, "alreadyPurchased")) {
            status = TransactionStatus::AlreadyPurchased;
        }
        // Guarded so that an exception in the caller's callback does not keep the signals from
        // being raised.
        guarded([&] { callIfSet(callback, status); });
        Instance().signalOnTransactionChecked.raiseGuarded(result, status);
        if (paid && result.product) {
            Instance().signalOnPaymentSuccess.raiseGuarded(result);
        }
    };
    const JSONObject request =
        JSONObject().set("paymentId", result.paymentId).set("transactionId", result.transactionId);
    Api::Instance().apiAuthRequest(Api::SHORT_TIMEOUT, "/play/eco/check_transaction/", request, answer);
}

void ApiPayments::acceptPaymentId(const PendingPayment& payment, CallbackSuccess callback) {
    Api::Instance().apiAuthRequest(Api::LONG_TIMEOUT, "/play/eco/accept_payment/",
                                   JSONObject().set("paymentId", payment.paymentId), successOnly(std::move(callback)));
}

void ApiPayments::restoreProduct(PaymentResult result, CallbackVoid callback) {
    if (!result.product) {
        Log::error("[ApiPayments] Cannot restore a purchase of an unknown product");
        callIfSet(callback);
        return;
    }
    // Mutable because the captured copy receives the new payment id before it goes to the check.
    const auto check = [result, callback = std::move(callback)](const std::optional<std::string>& paymentId) mutable {
        if (!paymentId) {
            callIfSet(callback); // The store offers the purchase again at the next start.
            return;
        }
        result.paymentId = *paymentId;
        Instance().isTransactionFinished(result, [callback](TransactionStatus status) {
            Log::info("Restore result=True, {}", enumName(status));
            // Called whatever the status was. It tells the caller that the attempt is over, not
            // how it ended.
            callIfSet(callback);
        });
    };
    getPaymentId(*result.product, result.paymentParams, check);
}

} // namespace zovav
