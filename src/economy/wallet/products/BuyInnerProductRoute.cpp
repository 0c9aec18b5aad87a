/*
 * Sells a product for coins: makes sure there are enough, queues the purchase together with its
 * local delivery, then reports the result. Whether the goods are still needed is asked before the
 * coin check and again after it, since that check may involve a visit to the shop. The callback
 * comes at once or after the result pop-up has gone.
 */
#include "economy/wallet/products/BuyInnerProductRoute.h"

#include "backend/actions/ApiPendingActions.h"
#include "economy/store/payments/PurchasePopUp.h"
#include "economy/wallet/WalletActions.h"
#include "economy/wallet/coins/BuyCoinsRoute.h"
#include "framework/storage/KeyValue.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

using Params = BuyInnerProductRoute::Params;

bool isNeeded(const Params& args) {
    // Without a predicate the product counts as needed.
    return !args.isStillNeeded || args.isStillNeeded();
}

void charge(const InnerProduct& product, const Params& args) {
    // The transaction lasts until the end of this function, and so spans both the queued purchase
    // and the delivery. Narrowing its scope could store one without the other.
    const KeyValue::Transaction together;
    ApiPendingActions::Instance().addAction(BuyInnerProductAction(product));
    callIfSet(args.deliver);
    AnalyticsManager::Instance().logInnerMoneyPayment(product.serverId, 1, product.coinsPrice, PaymentCurrency::Coins,
                                                      {args.referer, args.refererId});
}

void report(const InnerProduct& product, const Params& args, bool success, const CallbackSuccess& callback) {
    // The callback is captured by copy, because the pop-up outlasts this call.
    const auto answer = [callback, success] { callIfSet(callback, success); };
    GameScene* scene = GameScene::activeScene();
    if (args.immediateTransaction || !product.confirmationInfo || !scene) {
        return answer();
    }
    const auto status = success ? PurchasePopUp::Status::Success : PurchasePopUp::Status::Fail;
    PurchasePopUp::createPopUp(*scene, {status, *product.confirmationInfo}).whenGone(answer);
}

} // namespace

void BuyInnerProductRoute::startBuyInnerProductRoute(const InnerProduct& product, const Params& args,
                                                     const CallbackSuccess& callback) {
    if (!isNeeded(args)) {
        return callIfSet(callback, true);
    }
    // For the product refill_lives and a refererId of map, the referer reads
    // inner:refill_lives::map; without an id the last part is left out.
    const std::string place = args.refererId.empty() ? "" : "::" + args.refererId;
    const PurchaseReferer referer{args.referer, "inner:" + product.serverId + place};
    // Product, params and callback are copied into the lambda. Callers such as LivesRoute pass
    // temporaries, which are gone by the time a coin purchase is over.
    EnsureEnoughCoinsRoute::ensureEnough(product.coinsPrice, referer, [product, args, callback](bool enough) {
        // The coin shop may have been open for long, and may have sold the very thing.
        if (!isNeeded(args)) {
            return callIfSet(callback, true);
        }
        if (enough) {
            charge(product, args);
        }
        report(product, args, enough, callback);
    });
}

} // namespace zovav
