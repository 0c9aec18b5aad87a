#include "economy/store/Store.h"

#include "backend/client/ApiAuth.h"
#include "backend/client/OnlineTroubleshoot.h"
#include "economy/store/AssistanceLevelManager.h"
#include "economy/store/experiments/AbTests.h"
#include "economy/store/experiments/AbTestsManager.h"
#include "economy/store/offers/OfferPopUps.h"
#include "economy/store/offers/TurnOffAdsRoute.h"
#include "economy/store/payments/PaymentProvider.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/store/payments/PurchasePopUp.h"
#include "economy/store/prices/PricelistManager.h"
#include "economy/store/sales/SaleIcon.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/store/sales/SalePopUps.h"
#include "economy/store/widgets/ItemFlyAnimation.h"
#include "services/analytics/AnalyticsLinks.h"
#include "stage/templates/Templates.h"

namespace zovav::Store {
namespace {

void registerClasses() {
    Templates& templates = Templates::Instance();
    templates.registerClass<BackwardTimer>("BackwardTimer");
    templates.registerClass<PopUpPurchaseItem>("PopUpPurchaseItem");
    templates.registerClass<SaleItemsView>("SaleItemsView");
    templates.registerClass<ItemsViewFlyAnimation>("ItemsViewFlyAnimation");
    templates.registerClass<SaleIcon>("SaleIcon");
    templates.registerClass<SaleSlot>("SaleSlot");
    templates.registerClass<TurnOffAdsButton>("TurnOffAdsButton");

    templates.registerClass<PurchasePopUp>("PurchasePopUp");
    templates.registerClass<SaleWithBoostersPopUp>("SaleWithBoostersPopUp");
    templates.registerClass<SaleWithCoinsPopUp>("SaleWithCoinsPopUp");
    templates.registerClass<HolidaySalePopUp>("HolidaySalePopUp");
    templates.registerClass<StarterPackPopUp>("StarterPackPopUp");
    templates.registerClass<PaywallPopUp>("PaywallPopUp");
    templates.registerClass<TurnOffAdsPopUp>("TurnOffAdsPopUp");
}

void connectBackend() {
    ApiAuth::Instance().signalOnPricelist.add(
        nullptr, [](const JSONObject& prices) { PricelistManager::Instance().readNewPricesFromBackend(prices); });
    OnlineTroubleshoot::Instance().store = {
        .isSupported = [] { return PaymentProvider::Instance().isSupported(); },
        .init = [](CallbackSuccess callback) { PaymentProvider::Instance().init(std::move(callback)); }};
}

void connectAnalytics() {
    AnalyticsLinks& links = AnalyticsLinks::Instance();
    links.priceOf = [](const std::string& productId) {
        return PricelistManager::Instance().getPriceById(productId, PricelistManager::Type::Payments);
    };
    links.playerAssistance = [] { return AssistanceLevelManager::Instance().getPlayerAssistance(); };
    links.signalOnLevelPassed.add(nullptr, AbTestRunner::onLevelPassed);
    links.signalOnPurchaseFinished.add(nullptr, [](RefererCategory category, const std::string& productId) {
        if (const auto product = ProductId::getInAppProduct(productId)) {
            AbTestRunner::onPurchaseFinished(category, *product);
        }
    });
}

} // namespace

void registerFolder() {
    registerClasses();
    connectBackend();
    connectAnalytics();
}

void initManagers() {
    ProductId::init();
    // The variants decide what the shops' entries give.
    AbTestsManager::Instance().init();
    PaymentsManager::Instance().init();
    AssistanceLevelManager::Instance().init();
}

void dropManagers() {
    PricelistManager::relogin();
    PaymentsManager::relogin();
    SaleManager::relogin();
    AssistanceLevelManager::relogin();
}

} // namespace zovav::Store
