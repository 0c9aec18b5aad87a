#pragma once

#include "backend/facades/ApiPayments.h"
#include "economy/wallet/WalletRoute.h"

#include <deque>

namespace zovav {

struct MiniRouteParams;

/// One real-money purchase, from the payment id to the pop-up with its result. The scene is blocked meanwhile.
class PaymentRoute : public WalletRoute {
public:
    struct Params {
        std::shared_ptr<InAppProduct> product;
        PaymentParams additionalInfo;
    };
    using WalletRoute::WalletRoute;

    static PaymentRoute& of(GameScene& scene);

    /// Answers true when the goods are granted, and only once its last pop-up has gone. An absent product is logged
    /// and answers false at once.
    void startPaymentRoute(Params params, CallbackSuccess callback);

private:
    void attempt();
    void onStoreAnswered(const PaymentResult& result);
    void troubleshoot();
    void onChecked(const PaymentResult& result, ApiPayments::TransactionStatus status);
    void showResult(bool success);
    void finish(bool success);

    Params params_;
    bool hasTriedTroubleshooting_ = false;
};

/// Acknowledges, one by one and each with its pop-up, the payments that the backend has confirmed.
class ProcessPendingPaymentsRoute : public WalletRoute {
public:
    using WalletRoute::WalletRoute;

    static ProcessPendingPaymentsRoute& of(GameScene& scene);
    /// The hub's launch step.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);

    void startProcessPendingPaymentsRoute(CallbackSuccess callback);
    /// The same, but waits for a run that is going on instead of failing.
    void startWhenIdle(CallbackVoid callback);

private:
    void acceptNext();

    std::deque<PendingPayment> pendingPayments_;
    std::vector<CallbackVoid> waiting_;
};

} // namespace zovav
