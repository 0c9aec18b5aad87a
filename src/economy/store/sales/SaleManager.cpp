/*
 * Keeps one timed sale running at a time and stores its id and end time, so that activeSale can
 * rebuild it after a restart. getActiveSale is the step that moves things on: it may finish the
 * expired sale and then starts the first kind that canStartSale lets through. The gaps between
 * sales are counted from planned ends, which are stored per kind and outlast the sale itself.
 * Purchases go out through buySalePurchase, and endSaleIfItIsActive closes the sale once its
 * product is paid for.
 */
#include "economy/store/sales/SaleManager.h"

#include "backend/client/Api.h"
#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/store/experiments/AbTests.h"
#include "economy/store/payments/PaymentRoute.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/store/sales/SaleKinds.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {
namespace {

constexpr const char* Storage_LastSaleId = "sm.last_sale_id";
constexpr const char* Storage_LastSaleEndTime = "sm.last_sale_end";
/// Followed by a sale's id and the name of what is kept for it.
constexpr std::string_view Storage_LastSalePrefix = "sm.last_sale.";
constexpr int64_t kQuietAfterPurchase = TimeUtilsMS::hoursToMs(36);
constexpr int64_t kPayerSaleGap = TimeUtilsMS::hoursToMs(46);
constexpr int64_t kNonPayerSaleGap = TimeUtilsMS::hoursToMs(22);

std::string plannedEndKey(const std::string& saleId) {
    return std::string(Storage_LastSalePrefix) + saleId + ".end";
}

std::string lastPopUpKey(const Sale& sale) {
    return std::string(Storage_LastSalePrefix) + sale.info->getSaleId() + ".popup";
}

// The planned end stays as it was when a sale finishes early. A sale planned until Friday but
// bought on Wednesday gives a negative sinceLastEnd until Friday, so a positive interval still
// counts from Friday. An interval of zero or less lets the kind run again at once.
bool canStartSale(const ISaleInfo& info) {
    const int64_t interval = info.getSameSaleInterval();
    const int64_t sinceLastEnd = TimeUtilsMS::Now() - KeyValue::readLong(plannedEndKey(info.getSaleId()));
    return info.getStartCondition() && (interval <= 0 || sinceLastEnd >= interval);
}

void logOfferState(const ISaleInfo& info, OfferState state) {
    const std::string productId = info.getPurchaseId(0);
    AnalyticsManager::Instance().logOfferState(info.getSaleId() + "::" + productId, productId, state,
                                               OfferReferrer::SalePopUp);
}

} // namespace

std::optional<Sale> SaleManager::getActiveSale() {
    // Calling activeSale() first also loads the stored sale into activeSale_, which the rest of
    // the method reads directly. An expired sale whose kind does not finish on expiry stays active
    // and keeps the others from starting.
    if (activeSale() && activeSale_->endTime < TimeUtilsMS::Now() && activeSale_->info->shouldFinishOnExpire()) {
        finishActiveSale();
    }
    for (const SaleKind& kind : saleKinds()) {
        if (activeSale_) {
            break;
        }
        // The instance that passes the check is the one started, because another instance could
        // pick a different product.
        if (const auto info = getSaleInfoById(kind.id); info && canStartSale(*info)) {
            startNewSale(info, TimeUtilsMS::Now() + info->getDuration());
        }
    }
    return activeSale_;
}

// Unlike getActiveSale, this neither finishes nor starts a sale. The reference is to the member,
// which finishActiveSale empties, so a caller that needs the sale after that must copy it.
const std::optional<Sale>& SaleManager::activeSale() {
    if (!activeSale_) {
        const int64_t endTime = KeyValue::readLong(Storage_LastSaleEndTime);
        if (const auto info = getSaleInfoById(KeyValue::readString(Storage_LastSaleId)); info && endTime != 0) {
            activeSale_ = Sale{info, endTime};
        }
    }
    return activeSale_;
}

bool SaleManager::isSaleActive(const std::string& id) {
    const std::optional<Sale> sale = getActiveSale();
    return sale && sale->info->getSaleId() == id;
}

std::shared_ptr<ISaleInfo> SaleManager::getSaleInfoById(const std::string& id) {
    const auto kind = std::ranges::find(saleKinds(), id, &SaleKind::id);
    const std::shared_ptr<ISaleInfo> info = kind == saleKinds().end() ? nullptr : kind->create();
    return info && ProductId::getInAppProduct(info->getPurchaseId(0)) ? info : nullptr;
}

// Replaces activeSale_ without finishing what was there, so call it when no sale runs, as
// getActiveSale does.
void SaleManager::startNewSale(std::shared_ptr<ISaleInfo> info, int64_t endTime) {
    const KeyValue::Transaction together;
    info->onSaleStart();
    KeyValue::writeString(Storage_LastSaleId, info->getSaleId());
    KeyValue::writeLong(Storage_LastSaleEndTime, endTime);
    KeyValue::writeLong(plannedEndKey(info->getSaleId()), endTime);
    // Comes last because it moves info away, and the lines above still need it.
    activeSale_ = Sale{std::move(info), endTime};
}

void SaleManager::finishActiveSale() {
    if (!activeSale()) {
        return;
    }
    // Listeners still find the sale that ends.
    const Sale ending = *activeSale_;
    saleFinished.raiseGuarded();
    {
        const KeyValue::Transaction together;
        ending.info->onSaleFinish();
        // The planned end stays in storage, and canStartSale and lastSaleTimeIsAppropriate go on
        // counting from it.
        KeyValue::writeString(Storage_LastSaleId, "");
    }
    // Has to follow the write above: with the old id still stored, a call to activeSale() would
    // load the sale again.
    activeSale_.reset();
}

void SaleManager::endSaleIfItIsActive(const std::string& productId) {
    // A copy, since the log call below needs the info after finishActiveSale has emptied the
    // member.
    const std::optional<Sale> sale = activeSale();
    if (sale && sale->info->getPurchaseId(0) == productId) {
        finishActiveSale();
        logOfferState(*sale->info, OfferState::Conversion);
    }
}

void SaleManager::onSalePopUpOpened(const ISaleInfo& info) {
    logOfferState(info, OfferState::ShowOffer);
}

// The time is kept per sale id and is not cleared when a sale finishes, so it carries over to the
// next sale of the same kind.
bool SaleManager::isTimeToShowPopUp(const Sale& sale) {
    return TimeUtilsMS::Now() - KeyValue::readLong(lastPopUpKey(sale)) > sale.info->getPopUpInterval();
}

void SaleManager::commitSaleInfoLastPopUp(const Sale& sale) {
    KeyValue::writeLong(lastPopUpKey(sale), TimeUtilsMS::Now());
}

void SaleManager::buySalePurchase(const Sale& sale, GameScene& scene, RefererCategory referer, int purchaseIndex,
                                  CallbackSuccess onPurchaseEnd) {
    const std::string saleId = sale.info->getSaleId();
    const std::string productId = sale.info->getPurchaseId(purchaseIndex);
    const PaymentParams context{referer, saleId, PaymentsManager::ExtraSalesPurchaseKey()};
    // Holds its own copies of the ids, so it does not depend on the sale still existing when the
    // payment ends.
    const auto onEnd = [saleId, productId, onPurchaseEnd = std::move(onPurchaseEnd)](bool success) {
        if (success) {
            AnalyticsManager::Instance().logSalePurchase(saleId, productId);
        }
        callIfSet(onPurchaseEnd, success);
    };
    PaymentRoute::of(scene).startPaymentRoute({ProductId::getInAppProduct(productId), context}, onEnd);
}

int64_t SaleManager::sinceLastPurchaseMs() {
    return TimeUtilsMS::Now() - Api::Instance().currentPlayer().lastPaymentDate;
}

std::string SaleManager::formatDiscount(int percents) {
    // Integer division drops the remainder, so halves go up: 55 gives 60 / 10 * 10 = 60, while 54
    // gives 59 / 10 * 10 = 50.
    return fmt::format("-{}%", (percents + 5) / 10 * 10);
}

bool SaleManager::levelIsAppropriate() {
    return playerNextLevel() >= GameStory::ALLOW_SALE_NEXT_LEVEL;
}

bool SaleManager::lastPurchaseTimeIsAppropriate() {
    return !PaymentsManager::hasMadeRealPayments() || sinceLastPurchaseMs() > kQuietAfterPurchase;
}

// Takes the latest planned end of all kinds but the weekend sale, which therefore holds nobody
// back. If that end is Tuesday 10:00, a non-payer waits until Wednesday 08:00 and a payer until
// Thursday 08:00, even if the sale was finished on Monday.
bool SaleManager::lastSaleTimeIsAppropriate() {
    int64_t lastEnd = 0;
    for (const SaleKind& kind : saleKinds()) {
        if (kind.id != kWeekendSaleId) {
            lastEnd = std::max(lastEnd, KeyValue::readLong(plannedEndKey(kind.id)));
        }
    }
    const int64_t gap = PaymentsManager::hasMadeRealPayments() ? kPayerSaleGap : kNonPayerSaleGap;
    return lastEnd == 0 || TimeUtilsMS::Now() - lastEnd >= gap;
}

void SalesRoute::miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next) {
    const std::optional<Sale> sale = SaleManager::Instance().getActiveSale();
    // A custom route takes over completely, so the pop-up interval is neither checked nor updated
    // for it.
    if (const MiniRoute customRoute = sale ? sale->info->getCustomRoute() : nullptr) {
        customRoute(scene, args, std::move(next));
    } else if (sale && SaleManager::isTimeToShowPopUp(*sale)) {
        SaleManager::commitSaleInfoLastPopUp(*sale);
        sale->info->createPopUp(scene, *sale, [next] {
            AbTestCoinsPopUp::onSaleShown();
            next();
        });
    } else {
        next();
    }
}

} // namespace zovav
