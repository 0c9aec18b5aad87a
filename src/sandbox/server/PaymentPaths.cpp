/*
 * Takes a payment through three requests in order: an id is handed out for a product, a store
 * transaction is checked against that id, and the payment is accepted. Price and gift are fixed in
 * the store at the first step, and the later steps read them from there. A payment id takes one
 * transaction, and a transaction gives its goods once, whichever payment id it comes with. The
 * goods and the pending entry go into `call.player`, which the dispatcher stores after the
 * handler.
 */
#include "sandbox/server/PaymentPaths.h"

#include "backend/rewards/PendingActionUtils.h"
#include "economy/store/prices/PricelistManager.h"
#include "economy/store/prices/ProductIds.h"
#include "framework/util/Rounding.h"
#include "sandbox/store/StandInStore.h"

namespace zovav {
namespace {

constexpr const char* kPayments = "payment";
constexpr const char* kTransactions = "transaction";

/// What a payment id stands for, fixed when it is handed out.
struct Payment : JsonRecord<Payment> {
    void describe(JsonFields& json) {
        json("playerId", playerId);
        json("productId", productId);
        json("price", price);
        // The stored name differs from the field's, and payments already in a database are read by
        // it.
        json("benefit", gift);
        json("transactionId", transactionId);
    }

    std::string playerId;
    std::string productId;
    int price = 0;
    BonusGift gift;
    std::string transactionId; ///< The one that redeemed it; empty while it is unused.
};

std::string paymentIdOf(const ServerCall& call) {
    return call.data.getString("paymentId").value_or("");
}

// An id that was never handed out reads as a record without a player, so the same test turns it
// down.
Payment paymentOf(ServerCall& call) {
    const JSONObject stored(call.store.get(kPayments, paymentIdOf(call)).value_or("{}"));
    Payment payment = JSONObject::read<Payment>(stored);
    if (payment.playerId != call.player.playerId) {
        throw Refusal("the payment is not this player's");
    }
    return payment;
}

void givePaymentId(ServerCall& call) {
    const auto row = PurchasesFromBackend::readResource().getPaymentPurchaseById(call.captures[0]);
    if (!row) {
        throw Refusal("unknown product");
    }
    const BonusGift gift = CoinsPurchase(CoinsPurchase::Type::Coins, row).getGift(call.data.getString("extraId"));
    const Payment payment{.playerId = call.player.playerId, .productId = row->id, .price = row->price, .gift = gift};
    // With 4 payments stored, the next is "pay5". This relies on payments never being removed:
    // after a removal the count would give an id that is in use, and `put` would overwrite that
    // payment.
    const std::string paymentId = "pay" + std::to_string(call.store.keys(kPayments).size() + 1);
    call.store.put(kPayments, paymentId, payment.toJSON().ToString());
    call.reply.set("paymentId", paymentId);
}

void checkTransaction(ServerCall& call) {
    Payment payment = paymentOf(call);
    // One store purchase takes one payment id, so a second check of it can only be a replay.
    if (!payment.transactionId.empty()) {
        throw Refusal("the payment id is used");
    }
    const std::string transactionId = call.data.getString("transactionId").value_or("");
    // The prefix is made from the product of this payment, so the transaction has to fit what the
    // id was handed out for.
    const bool isPaid = transactionId.starts_with(StandInStore::transactionPrefix(payment.productId));
    // Goes into the reply's "data". An unpaid check is an answer and not a refusal, so the batch
    // that came with it is kept.
    call.reply.set("success", isPaid);
    if (!isPaid) {
        return;
    }
    payment.transactionId = transactionId;
    // Stored before the transaction is looked up, so a transaction that was seen before uses up
    // this payment id too. It then brings no goods and no pending entry, and accepting this
    // payment is refused.
    call.store.put(kPayments, paymentIdOf(call), payment.toJSON().ToString());
    if (call.store.get(kTransactions, transactionId)) {
        call.reply.set("alreadyPurchased", true);
        return;
    }
    call.store.put(kTransactions, transactionId, paymentIdOf(call));
    TransactionsPendingActionsUtils::addGift(call.player, payment.gift, call.now);
    // The bank is opened by the game, once the pass is in the record.
    if (payment.productId == ProductId::InApp_PiggyBank) {
        call.player.piggyPass = saturatingAdd(call.player.piggyPass, 1);
    }
    if (payment.productId.starts_with("decor_daily_bonus_offer")) {
        call.player.isDecorDailyBonusBought = true;
    }
    call.player.pendingPayments.push_back({.productId = payment.productId, .paymentId = paymentIdOf(call)});
}

void acceptPayment(ServerCall& call) {
    const Payment payment = paymentOf(call);
    std::vector<PendingPayment>& pending = call.player.pendingPayments;
    const auto found = std::ranges::find(pending, paymentIdOf(call), &PendingPayment::paymentId);
    if (found == pending.end()) {
        throw Refusal("the payment is not pending");
    }
    // Once erased, the payment cannot be accepted again, so its price enters the history once.
    pending.erase(found);
    call.player.paymentHistory.push_back(payment.price);
    call.player.lastPaymentDate = call.now;
}

} // namespace

void addPaymentPaths(ServerPaths& server) {
    using enum ServerPath::Access;
    server.paths.push_back({"/play/eco/product/(\\w+)/payment_id/", Login, givePaymentId});
    server.paths.push_back({"/play/eco/check_transaction/", Login, checkTransaction});
    server.paths.push_back({"/play/eco/accept_payment/", Login, acceptPayment});
}

} // namespace zovav
