#pragma once

#include <optional>
#include <string>

#include "backend/player/SubRecords.h"
#include "backend/rewards/Products.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// The backend's half of a real-money purchase. Each call answers exactly once; offline, at once and with a failure.
class ApiPayments : public Singleton<ApiPayments> {
public:
    enum class TransactionStatus { Unknown, Success, Failed, Processing, AlreadyPurchased };

    /// Nothing when the request failed.
    using CallbackPaymentId = std::function<void(const std::optional<std::string>&)>;
    /// `Processing` when the request failed: the payment may still have gone through.
    using CallbackTransactionStatus = std::function<void(TransactionStatus)>;

    /// The backend has judged the purchase, either way: the store can be told to close it.
    Signal<PaymentResult, TransactionStatus> signalOnTransactionChecked;
    /// Follows that signal for a purchase that was paid, and has a product to report to analytics.
    Signal<PaymentResult> signalOnPaymentSuccess;

    void getPaymentId(const InAppProduct& product, const PaymentParams& paymentParams, CallbackPaymentId callback);
    void isTransactionFinished(const PaymentResult& result, CallbackTransactionStatus callback);
    void acceptPaymentId(const PendingPayment& payment, CallbackSuccess callback);

    /// Takes a purchase that the store still holds unconfirmed through the check again, under a new payment id.
    void restoreProduct(PaymentResult result, CallbackVoid callback = {});
};

} // namespace zovav
