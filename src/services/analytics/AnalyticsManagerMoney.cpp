// The events of purchases and spends.

#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/Rounding.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/LevelAnalyticsManager.h"
#include "tracking/Statistics2.h"
#include "tracking/providers/AnalyticsPlugin.h"
#include "tracking/providers/Statistics2_AppsFlyer.h"

#include <algorithm>
#include <numeric>

namespace zovav {

namespace {

// Both limits are compared with AnalyticsLinks::priceOf(), so they are in whole dollars, and the
// payment history is measured against them as it stands.
constexpr int ANALYTICS_BIG_PURCHASE = 10;
constexpr int ANALYTICS_TOTAL_BIG_PURCHASE = 100;
constexpr int kMaxDays = 365;

/// -1 for a moment that is to come, or more than a year ago.
int daysSince(std::int64_t moment) {
    // A negative moment is raised to 0 first, which also keeps the subtraction from overflowing on
    // a damaged date. A moment of 0 is decades back and so ends up as -1 below.
    const std::int64_t hours = (TimeUtilsMS::Now() - std::max<std::int64_t>(moment, 0)) / TimeUtilsMS::kHour;
    // Clamping before rounding keeps any age within the range of int. The upper bound of 366 lies
    // just past the accepted range: 50 hours give 2.08 and so 2, while 400 days become 366 and are
    // returned as -1.
    const float days = std::clamp(static_cast<float>(hours) / 24, -1.0f, kMaxDays + 1.0f);
    return roundToInt(days) <= kMaxDays ? roundToInt(days) : -1;
}

RealMoneyPayment paymentOf(const AnalyticsManager::Purchase& purchase) {
    return {purchase.transactionId, purchase.productId, purchase.price, toString(purchase.category),
            purchase.storeTransactionId};
}

} // namespace

StatisticsParameters AnalyticsManager::transactionBlock(const PurchaseReferer& referer) const {
    StatisticsParameters list{{"referer", toString(referer.referer)}, {"refererId", referer.refererId}};
    // This method is const and cannot load the counters. Until they are loaded the parameter is
    // left out, since a 0 would read as a player without losses.
    if (isInited_) {
        list.setInt("losesBeforePurchase", currentInfo_.getLoses(playerNextLevel()));
    }
    return list;
}

StatisticsParameters AnalyticsManager::paymentBlock(const PurchaseReferer& referer) const {
    const Player& player = Api::Instance().currentPlayer();
    StatisticsParameters list = transactionBlock(referer);
    // Counts the payment at hand on top of the past ones: with two in the history this is number
    // 3. Once the payment had entered the history it would be counted twice. An attempt that is
    // cancelled and then repeated gets the same index.
    list.setInt("purchaseIndex", static_cast<int>(player.paymentHistory.size()) + 1);
    list.setInt("daysSinceLast", daysSince(player.lastPaymentDate));
    list.setInt("daysSinceInstall", daysSince(player.created));
    return list;
}

void AnalyticsManager::logRealMoneyPaymentInitiated(const Purchase& purchase) {
    Statistics2::logRealMoneyPaymentInitiated(paymentOf(purchase), paymentBlock(purchase.referer));
}

void AnalyticsManager::logRealMoneyPaymentCancel(const Purchase& purchase) {
    Statistics2::logRealMoneyPaymentCancel(paymentOf(purchase), paymentBlock(purchase.referer));
}

void AnalyticsManager::logRealMoneyPayment(const Purchase& purchase) {
    const RealMoneyPayment payment = paymentOf(purchase);
    // A missing price is only logged; the payment is still reported and counted.
    if (!payment.price) {
        Log::warning("The payment for {} is reported without a price", payment.productId);
    }
    Statistics2::logRealMoneyPayment(payment, paymentBlock(purchase.referer));
    count(playerNextLevel(), &AccumulatedAnalyticsInfo::transactions);
    madePurchaseDuringSession = true;

    // A copy, so the checks below all see the same history, whatever the calls in between do to
    // the player. It does not hold this payment yet, which is why an empty one means a first
    // purchase.
    const std::vector<int> history = Api::Instance().currentPlayer().paymentHistory;
    if (history.empty()) {
        madeFirstPurchaseDuringSession = true;
        logPurchaseEvent(purchase.productId, "First Purchase");
        Statistics2_AppsFlyer::logDirectEvent("Unique_PU");
    }
    AnalyticsLinks& links = AnalyticsLinks::Instance();
    const int price = links.priceOf(purchase.productId);
    // Sent for the first payment that reaches the limit. After payments of 3 and 5, one of 12
    // sends it; a later one of 20 does not, because the 12 is then in the history.
    if (price >= ANALYTICS_BIG_PURCHASE &&
        std::ranges::none_of(history, [](int paid) { return paid >= ANALYTICS_BIG_PURCHASE; })) {
        logPurchaseEvent(purchase.productId, "First Big Purchase");
    }
    // Summed in 64 bits, so that neither a long history nor the price added below can overflow an
    // int.
    const std::int64_t total = std::accumulate(history.begin(), history.end(), std::int64_t{0});
    // True only for the payment that crosses the limit: 95 before and a price of 10 give 105 and
    // send the event, and the next payment starts from 105 and does not. A product priced 0, as
    // the unconnected link answers, can never cross it.
    if (total < ANALYTICS_TOTAL_BIG_PURCHASE && total + price >= ANALYTICS_TOTAL_BIG_PURCHASE) {
        logPurchaseEvent(purchase.productId, "Total Big Purchase");
    }
    LevelAnalyticsManager::Instance().logRealMoneyPayment(AnalyticsUtilities::priceOrNothing(payment));
    links.signalOnPurchaseFinished.raiseGuarded(purchase.referer.referer, purchase.productId);
}

void AnalyticsManager::logInnerMoneyPayment(const std::string& productId, int quantity, int price,
                                            PaymentCurrency currency, const PurchaseReferer& referer) {
    Statistics2::logInnerMoneyPayment({productId, quantity, price, analyticsName(currency), toString(referer.referer)},
                                      transactionBlock(referer));
    if (referer.referer == RefererCategory::AdditionalMovesPopUp) {
        // Has to come before the assignment below. count() loads the stored records if that has
        // not happened yet, and loading replaces currentInfoForLevels_, which would wipe a level
        // set earlier.
        count(playerNextLevel(), &AccumulatedAnalyticsInfo::coins, price);
        // isMoves5Purchased() measures its distance from this level. Only the latest purchase is
        // kept.
        currentInfoForLevels_.moves5PurchasedLevel = playerNextLevel();
        SecuredKeyValue::writeAsyncLater(kLossesKey, currentInfoForLevels_);
        LevelAnalyticsManager::Instance().logAdditionalMoves();
    }
}

void AnalyticsManager::logInnerCurrencyUsage(int price, PaymentCurrency currency, const PurchaseReferer& referer) {
    const std::string category = toString(referer.referer);
    // Spends have no product, so an id is put together from where they happened: category C with
    // id 7 gives "usage:C:7", and without an id "usage:C". The quantity is always 1, and no stored
    // counter changes.
    const std::string productId = "usage:" + category + (referer.refererId.empty() ? "" : ":" + referer.refererId);
    Statistics2::logInnerMoneyPayment({productId, 1, price, analyticsName(currency), category},
                                      transactionBlock(referer));
}

void AnalyticsManager::logPurchaseEvent(const std::string& productId, const std::string& eventName) {
    Statistics2::logEvent(eventName, StatisticsParameters{{"purchaseId", productId}});
}

void AnalyticsManager::logCoinsPurchaseSuccess(const std::string& purchaseId, const std::string& popUpVariant) {
    Statistics2::logEvent("Coins Purchase PopUp",
                          StatisticsParameters{{"purchaseId", purchaseId}, {"popupVariant", popUpVariant}});
}

void AnalyticsManager::logSalePurchase(const std::string& saleId, const std::string& purchaseId) {
    Statistics2::logEvent("SalePurchase", StatisticsParameters{{"saleId", saleId}, {"purchaseId", purchaseId}});
}

void AnalyticsManager::logOfferState(const std::string& offerId, const std::string& purchaseId, OfferState state,
                                     OfferReferrer referrer) {
    // Any state but Conversion is reported as a showing.
    const bool bought = state == OfferState::Conversion;
    const StatisticsParameters list{{"OfferID", offerId},
                                    {"SKU", purchaseId},
                                    {"Status", bought ? "purch" : "show"},
                                    {"Placement", analyticsName(referrer)}};
    // AppsFlyer gets one event name and tells the two cases apart by Status, while Statistics2
    // gets a separate name for each, with the same parameters.
    Statistics2_AppsFlyer::logDirectEvent("Offer", list);
    Statistics2::logEvent(bought ? "Sale Purchase" : "Sale Shown", list);
}

} // namespace zovav
