/*
 * Registers gallery entries for purchases, sales and offers. Sales go through one path: the sale
 * is started in SaleManager, read back as the active one and handed to a pop-up. Purchase results
 * are built straight from a product's or booster's confirmation info, without a payment. A few
 * entries use scripts to reach pop-ups by way of the hub or another entry.
 */
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "economy/store/offers/DecorDailyBonusOffer.h"
#include "economy/store/offers/Paywall.h"
#include "economy/store/offers/TurnOffAdsRoute.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/store/payments/PurchasePopUp.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/store/sales/SalePopUps.h"
#include "economy/wallet/products/ProductId_Inner.h"
#include "framework/util/EnumName.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/ports/Ports.h"
#include "sandbox/store/StandInStore.h"

namespace zovav {
namespace {

// Starts the sale to end hoursLeft from now and returns a copy of the active one. SaleManager is
// used only after loading, and there must be an active sale after the start, as the result is
// dereferenced. A negative hoursLeft puts the end in the past.
Sale startSale(Driver& driver, const std::string& saleId, int hoursLeft = 3) {
    driver.waitUntilLoaded();
    SaleManager& sales = SaleManager::Instance();
    sales.startNewSale(SaleManager::getSaleInfoById(saleId), TimeUtilsMS::Now() + TimeUtilsMS::hoursToMs(hoursLeft));
    return *sales.activeSale();
}

void showSale(Driver& driver, const std::string& saleId, int hoursLeft = 3) {
    const Sale sale = startSale(driver, saleId, hoursLeft);
    // The sale's own info decides which pop-up opens, so callers choose it through saleId alone.
    sale.info->createPopUp(driver.scene(), sale, {});
}

void addPurchases(Gallery& gallery) {
    using Status = PurchasePopUp::Status;
    const auto addResult = [&gallery](const std::string& name, Status status, const std::string& productId) {
        gallery.add("store/PurchasePopUp-" + name, [status, productId](Driver& driver) {
            // Fetched in a statement of its own, so that the scene is there before PaymentsManager
            // is asked. Inside the call below, C++ would leave the order of the two open.
            GameScene& scene = driver.scene();
            // The confirmation info is dereferenced, so productId must be one that PaymentsManager
            // has info for.
            PurchasePopUp::createPopUp(scene, {status, *PaymentsManager::Instance().getConfirmationInfo(productId)});
        });
    };
    addResult("coins", Status::Success, "coins_55");
    addResult("crystals", Status::Success, "crystals_5");
    addResult("failed", Status::Fail, "coins_55");
    for (const Booster booster : kAllBoosters) {
        gallery.add(fmt::format("store/PurchasePopUp-{}", enumName(booster)), [booster](Driver& driver) {
            GameScene& scene = driver.scene();
            // No status is given here, so it keeps its default; the confirmation is made for 3 of
            // the booster.
            PurchasePopUp::createPopUp(scene, {.info = ProductId_Inner::getBoosterInfo(booster).createConfirmation(3)});
        });
    }
    gallery.add("store/TransactionProcessingPopUp",
                [](Driver& driver) { TransactionProcessingPopUp::create(driver.scene(), {}); });
    gallery.add("store/StandInStoreSheet", [](Driver& driver) {
        driver.waitUntilLoaded();
        // Must come before the purchase, which goes to whatever store the ports hold at that
        // moment.
        StandInStore::plugIn();
        ports().store->initiatePurchase("coins_55", "");
    });
}

void addSales(Gallery& gallery) {
    using enum SaleWithBoostersPopUp::SaleTypeState;
    for (const auto style : {StarterPack, Weekend, DogStyle, GrannyStyle}) {
        gallery.add(fmt::format("store/SaleWithBoostersPopUp-{}", enumName(style)), [style](Driver& driver) {
            // Only StarterPack runs on the planned sale; the other three styles share WeekendSale
            // and differ by the style passed to the pop-up.
            const Sale sale = startSale(driver, style == StarterPack ? "AutomaticPlannedSale" : "WeekendSale");
            SaleWithBoostersPopUp::showPopUp(driver.scene(), sale, style, {});
        });
    }
    gallery.add("store/SaleWithCoinsPopUp", [](Driver& driver) { showSale(driver, "Discount90"); });
    gallery.add("store/HolidaySalePopUp", [](Driver& driver) { showSale(driver, "HolidaySaleInfo"); });
    gallery.add("store/StarterPackPopUp", [](Driver& driver) { showSale(driver, "NewStarterPack"); });
    // With -1 the sale's end lies an hour before now.
    gallery.add("store/StarterPackPopUp-lastChance", [](Driver& driver) { showSale(driver, "NewStarterPack", -1); });
    gallery.add("store/SureStarterPackPopUp",
                "open store/StarterPackPopUp-lastChance\ntap StarterPackPopUp/closeButton");
}

} // namespace

void addStoreGallery(Gallery& gallery) {
    addPurchases(gallery);
    addSales(gallery);
    gallery.add("store/TurnOffAdsPopUp", [](Driver& driver) { TurnOffAdsRoute::showPopUp(driver.scene()); });
    gallery.add("store/DecorDailyBonusOfferPopUp",
                [](Driver& driver) { DecorDailyBonusOfferRoute::showPopUp(driver.scene(), [] {}); });
    gallery.add("store/PaywallPopUp", [](Driver& driver) {
        // The variant is set before the restart, so the game starts with it in place.
        driver.run("store-variant Paywall-3 with\nrestart");
        PaywallRoute::showPaywallIfNeeded(driver.scene(), {});
    });
    gallery.add("store/hub-offers", "pass-levels 23\nrestart\ntap StarterPackPopUp/closeButton");
    gallery.add("store/hub-sale", [](Driver& driver) {
        startSale(driver, "WeekendSale", 47);
        // The restart comes after the sale has been started, so the hub is entered afresh;
        // whatever opens over it is then dismissed.
        driver.run("restart\nwait-loaded\nwait 2\ndismiss-until ChooseLevelScene");
    });
}

} // namespace zovav
