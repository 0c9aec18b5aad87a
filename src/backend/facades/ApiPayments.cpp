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
        callIfSet(callback, success ? data.getString("paymentId") : std::nullopt);
    };
    const std::string url = "/play/eco/product/" + product.id + "/payment_id/";
    Api::Instance().apiAuthRequest(Api::kShortTimeout, url, request, answer);
}

void ApiPayments::isTransactionFinished(const PaymentResult& result, CallbackTransactionStatus callback) {
    const auto answer = [result, callback = std::move(callback)](bool success, const JSONObject& data,
                                                                 ApiRequestStatus) {
        if (!success) {
            callIfSet(callback, TransactionStatus::Processing);
            return;
        }
        const bool paid = readReplyFlag(data, "success");
        TransactionStatus status = paid ? TransactionStatus::Success : TransactionStatus::Failed;
        if (readReplyFlag(data, "alreadyPurchased")) {
            status = TransactionStatus::AlreadyPurchased;
        }
        guarded([&] { callIfSet(callback, status); });
        Instance().signalOnTransactionChecked.raiseGuarded(result);
        if (paid && result.product) {
            Instance().signalOnPaymentSuccess.raiseGuarded(result);
        }
    };
    const JSONObject request =
        JSONObject().set("paymentId", result.paymentId).set("transactionId", result.transactionId);
    Api::Instance().apiAuthRequest(Api::kShortTimeout, "/play/eco/check_transaction/", request, answer);
}

void ApiPayments::acceptPaymentId(const PendingPayment& payment, CallbackSuccess callback) {
    Api::Instance().apiAuthRequest(Api::kLongTimeout, "/play/eco/accept_payment/",
                                   JSONObject().set("paymentId", payment.paymentId), successOnly(std::move(callback)));
}

void ApiPayments::restoreProduct(PaymentResult result) {
    if (!result.product) {
        Log::error("[ApiPayments] Cannot restore a purchase of an unknown product");
        return;
    }
    getPaymentId(*result.product, result.paymentParams, [result](const std::optional<std::string>& paymentId) mutable {
        if (!paymentId) {
            return; // The store offers the purchase again at the next start.
        }
        result.paymentId = *paymentId;
        Instance().isTransactionFinished(
            result, [](TransactionStatus status) { Log::info("Restore result=True, {}", enumName(status)); });
    });
}

} // namespace zovav
