/*
 * Fills a sale pop-up's template from the sale's info and connects its buttons, timer and closing
 * to the callbacks in Params. The showPopUp methods choose the template, referer and look, and
 * then init does the same work for each of them. A click goes to SaleManager::buySalePurchase, and
 * the pop-up hides itself when the running sale finishes.
 */
#include "economy/store/sales/SalePopUps.h"

#include "economy/store/payments/PaymentsManager.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/store/widgets/BackwardTimer.h"
#include "economy/store/widgets/SaleItemsView.h"
#include "framework/text/NumbersFormat.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {
namespace {

// A template may lack the label. Empty text hides it, which is how an offer without an old price
// shows none.
void fillIn(const Node& offer, std::string_view labelId, const std::string& text) {
    if (Label* label = offer.find<Label>(labelId)) {
        label->setText(text);
        label->setVisible(!text.empty());
    }
}

} // namespace

void SalePopUp::init(const Params& params) {
    // Kept before anything else, because showOffer reads the sale from params_, as do the
    // callbacks that run later.
    params_ = params;
    const ISaleInfo& info = *params.sale.info;
    SaleManager::onSalePopUpOpened(info);
    if (const std::string title = info.getSaleTitle(); !title.empty()) {
        setTitle(title);
    }
    if (auto* look = find<StateLayout>("look")) {
        look->setState(params.look);
    }
    // Stops at the first missing number: a template with "offer0" and "offer2" shows just the
    // first.
    for (int index = 0; Node* offer = find("offer" + std::to_string(index)); ++index) {
        showOffer(*offer, index);
    }

    signalOnClose.add(this, [this] { callIfSet(params_.onClose); });
    // An interrupted purchase of this very sale may be restored while it is on offer again.
    SaleManager::Instance().saleFinished.add(this, [this] { hideInitiated(); });
    if (auto* timer = find<BackwardTimer>("timer")) {
        // Must be connected before startTimer, which can raise the signal at once for a sale
        // already past its end and does not raise it again.
        timer->signalOnTimeUp.add(this, [this] { onTimeUp(); });
        timer->startTimer(params.sale.endTime);
    }
}

void SalePopUp::showOffer(Node& offer, int purchaseIndex) {
    const ISaleInfo& info = *params_.sale.info;
    const std::string productId = info.getPurchaseId(purchaseIndex);
    const std::optional<InAppPrice> price = ProductId::priceById(productId);
    auto* buyButton = offer.find<CandyButton>("buyButton");
    // Without a price or a button this group alone is hidden, and the other offers still work.
    if (!price || !buyButton) {
        Log::error("The sale {} cannot offer its product {}", info.getSaleId(), purchaseIndex);
        offer.setActive(false);
        return;
    }
    buyButton->setButtonText(price->toString());
    onChoice(*buyButton, [this, purchaseIndex] { onBuyClick(purchaseIndex); });

    const std::optional<InAppPrice> oldPrice = info.getOldPrice(purchaseIndex);
    const int coins = PaymentsManager::Instance().getCoinsQuantityForPurchase(productId);
    fillIn(offer, "oldPrice", oldPrice ? oldPrice->toString() : "");
    // Virtual, so a pop-up can word it differently: for 57 the default gives "-60%", while the
    // holiday pop-up keeps the exact 57.
    fillIn(offer, "discount", discountText(info.getDiscount(purchaseIndex)));
    fillIn(offer, "coinsLabel", NumbersFormat::formatLongNumber(coins));
    if (auto* items = offer.find<SaleItemsView>("itemsView")) {
        items->init(productId);
    }
}

std::string SalePopUp::discountText(int percents) const {
    return SaleManager::formatDiscount(percents);
}

void SalePopUp::onBuyClick(int purchaseIndex) {
    SaleManager::buySalePurchase(params_.sale, *parentScene(), params_.referer, purchaseIndex, params_.onPurchaseEnd);
}

void SaleWithBoostersPopUp::showPopUp(GameScene& scene, const Sale& sale, SaleTypeState saleType,
                                      const CallbackVoid& callback) {
    // The weekend sale has its own referer, and the other three types share the starter pack's.
    // The look is the text that enumName gives for the type, so the template's layout needs a
    // state under that text.
    const RefererCategory referer =
        saleType == SaleTypeState::Weekend ? RefererCategory::WeekendSalePopUp : RefererCategory::StarterPackPopUp;
    show<SaleWithBoostersPopUp>(scene, "SaleWithBoostersPopUp", {sale, referer, std::string(enumName(saleType))},
                                callback);
}

void SaleWithCoinsPopUp::showPopUp(GameScene& scene, const Sale& sale, const CallbackVoid& callback) {
    // With no referer given, purchases made here carry the default from Params, StarterPackPopUp.
    show<SaleWithCoinsPopUp>(scene, "SaleWithCoinsPopUp", {sale}, callback);
}

void HolidaySalePopUp::showPopUp(GameScene& scene, const Sale& sale, const CallbackVoid& callback) {
    show<HolidaySalePopUp>(scene, "HolidaySalePopUp", {sale, RefererCategory::HolidaySalePopUp}, callback);
}

} // namespace zovav
