/*
 * Takes a real-money purchase through its screens: the store is asked first, then the backend
 * checks the transaction, and a pop-up or the acceptance of pending payments closes it.
 * PaymentRoute keeps the scene blocked from its start to finish, and its steps hand over to each
 * other through callbacks. A purchase that the backend confirms goes on to
 * ProcessPendingPaymentsRoute, which empties the player's pendingPayments and accepts them in
 * turn. Both routes are attached to the scene, and a store answer can arrive after that scene has
 * gone.
 */
#include "economy/store/payments/PaymentRoute.h"

#include "backend/client/Api.h"
#include "backend/client/OnlineTroubleshoot.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/store/payments/PurchasePopUp.h"
#include "shell/scenes/LoadingOverlay.h"

namespace zovav {
namespace {

/// Shows the result pop-up of the product, if it has one, and goes on.
void showConfirmation(GameScene& scene, const std::string& productId, PurchasePopUp::Status status,
                      const CallbackVoid& next) {
    const auto info = PaymentsManager::Instance().getConfirmationInfo(productId);
    if (!info) {
        Log::error("No confirmation for purchase={}", productId);
    }
    // Without info, or with NoConfirm, `next` runs at once and inside this call. A missing entry
    // must not leave the route waiting for a pop-up.
    if (!info || info->confirmationType == PaymentConfirmationInfo::ConfirmationType::NoConfirm) {
        next();
        return;
    }
    PurchasePopUp::createPopUp(scene, {status, *info}).whenGone(next);
}

bool awaitsAcceptance(const std::string& productId) {
    return std::ranges::count(Api::Instance().currentPlayer().pendingPayments, productId, &PendingPayment::productId) >
           0;
}

} // namespace

PaymentRoute& PaymentRoute::of(GameScene& scene) {
    return scene.attached<PaymentRoute>();
}

void PaymentRoute::startPaymentRoute(Params params, CallbackSuccess callback) {
    if (!params.product) {
        Log::error("[PaymentRoute] The product to buy is not in the catalogue");
        callIfSet(callback, false);
        return;
    }
    // The parameters are stored only after begin has agreed, so a refused start leaves the product
    // of the running purchase alone.
    if (!begin(std::move(callback))) {
        return;
    }
    params_ = std::move(params);
    hasTriedTroubleshooting_ = false;
    scene().blockScene();
    attempt();
}

void PaymentRoute::attempt() {
    scene().loading().show();
    // A handle and not a plain pointer, because the answer has work to do even when the route is
    // gone.
    const auto onAnswer = [route = Handle(this)](const PaymentResult& result) {
        if (route) {
            route->onStoreAnswered(result);
        } else if (!result.canceled) {
            // The scene went, as it does in a re-login, while the store was open. The player has paid all the same.
            ApiPayments::Instance().restoreProduct(result);
        }
    };
    PaymentsManager::Instance().buyProduct(params_.product, params_.additionalInfo, onAnswer);
}

void PaymentRoute::onStoreAnswered(const PaymentResult& result) {
    if (!result.canceled) {
        const auto onAnswer = [this, result](ApiPayments::TransactionStatus status) { onChecked(result, status); };
        ApiPayments::Instance().isTransactionFinished(result, owned(this, onAnswer));
        return;
    }
    scene().loading().hide();
    // The flag is spent only on a result that can be troubleshooted, since && stops before the
    // exchange otherwise. A purchase gets at most two attempts: a second failure falls through to
    // the branches below.
    if (result.canBeTroubleshooted && !std::exchange(hasTriedTroubleshooting_, true)) {
        troubleshoot();
    } else if (result.canceledNetworkError) {
        NoInternetPopUp::createWithCancel(scene()).whenGone(owned(this, [this] { finish(false); }));
    } else {
        PaymentsManager::logPaymentCancel(result);
        showResult(false);
    }
}

void PaymentRoute::troubleshoot() {
    scene().loading().show();
    Log::info("[PaymentRoute] Purchase failed, trying to fix issue");
    OnlineTroubleshoot::tryFixOnlineIssue(owned(this, [this](bool isFixed) {
        scene().loading().hide();
        Log::info("[PaymentRoute] Troubleshooting finished isSuccess={}", isFixed ? "True" : "False");
        // Tries again even when nothing was fixed. If that attempt fails too, its pop-up tells the
        // player.
        attempt();
    }));
}

void PaymentRoute::onChecked(const PaymentResult& result, ApiPayments::TransactionStatus status) {
    using enum ApiPayments::TransactionStatus;
    scene().loading().hide();
    // When the answer of an earlier check was lost, its payment is still to be accepted, and that shows the pop-up.
    if (status == Success || (status == AlreadyPurchased && awaitsAcceptance(result.product->id))) {
        // The other route shows the pop-up here, so showResult is left out and the result is not
        // shown twice.
        ProcessPendingPaymentsRoute::of(scene()).startWhenIdle(owned(this, [this] { finish(true); }));
    } else if (status == AlreadyPurchased || status == Failed) {
        showResult(status == AlreadyPurchased);
    } else if (params_.additionalInfo.allowFrontendFulfillment) {
        // The backend has given no verdict yet. The mark comes before finish, so it is on disk
        // when the caller hears true and hands out the goods.
        PaymentsManager::markFulfilled(result);
        finish(true);
    } else {
        TransactionProcessingPopUp::create(scene(), owned(this, [this] { finish(false); }));
    }
}

void PaymentRoute::showResult(bool success) {
    showConfirmation(scene(), params_.product->id,
                     success ? PurchasePopUp::Status::Success : PurchasePopUp::Status::Fail,
                     owned(this, [this, success] { finish(success); }));
}

void PaymentRoute::finish(bool success) {
    // Each path after a successful begin ends here, which gives blockScene its one counterpart.
    scene().unblockScene();
    end(success);
}

ProcessPendingPaymentsRoute& ProcessPendingPaymentsRoute::of(GameScene& scene) {
    return scene.attached<ProcessPendingPaymentsRoute>();
}

void ProcessPendingPaymentsRoute::miniRoute(GameScene& scene, MiniRouteParams&, CallbackVoid next) {
    of(scene).startWhenIdle(std::move(next));
}

void ProcessPendingPaymentsRoute::startProcessPendingPaymentsRoute(CallbackSuccess callback) {
    if (!begin(std::move(callback))) {
        return;
    }
    // The backend keeps each payment until it has been accepted, and sends it again with every record.
    const std::vector<PendingPayment> payments = std::exchange(Api::Instance().currentPlayer().pendingPayments, {});
    pendingPayments_.assign(payments.begin(), payments.end());
    acceptNext();
}

void ProcessPendingPaymentsRoute::startWhenIdle(CallbackVoid callback) {
    if (isRunning()) {
        waiting_.push_back(std::move(callback));
    } else {
        startProcessPendingPaymentsRoute([callback = std::move(callback)](bool) { callIfSet(callback); });
    }
}

void ProcessPendingPaymentsRoute::acceptNext() {
    if (pendingPayments_.empty()) {
        // Moved out before the run ends, so that callbacks queued from then on belong to a later
        // run. Each waiting callback goes through startWhenIdle again, to pick up payments that
        // came in meanwhile. With A and B waiting, A starts a run; if that run has to wait for an
        // answer, B queues up once more.
        std::vector<CallbackVoid> waiting = std::exchange(waiting_, {});
        end(true);
        for (CallbackVoid& callback : waiting) {
            startWhenIdle(std::move(callback));
        }
        return;
    }
    // Copied, since pop_front destroys the element while the answer still needs it. A refused
    // payment is already off the queue, so this run does not ask for it again.
    const PendingPayment payment = pendingPayments_.front();
    pendingPayments_.pop_front();
    const auto onAnswer = [this, payment](bool isAccepted) {
        scene().loading().hide();
        if (!isAccepted) {
            acceptNext();
            return;
        }
        showConfirmation(scene(), payment.productId, PurchasePopUp::Status::Success,
                         owned(this, [this] { acceptNext(); }));
    };
    scene().loading().show();
    ApiPayments::Instance().acceptPaymentId(payment, owned(this, onAnswer));
}

} // namespace zovav
