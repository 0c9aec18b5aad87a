/*
 * Ties the class names that templates use to the store's C++ widgets and pop-ups, so
 * registerStoreClasses() has to run before a template that names one of them is built.
 */
#include "economy/store/Store.h"

#include "economy/store/offers/DecorDailyBonusOffer.h"
#include "economy/store/offers/OfferPopUps.h"
#include "economy/store/offers/TurnOffAdsRoute.h"
#include "economy/store/payments/PurchasePopUp.h"
#include "economy/store/sales/SaleIcon.h"
#include "economy/store/sales/SalePopUps.h"
#include "economy/store/widgets/ItemFlyAnimation.h"
#include "stage/templates/Templates.h"

namespace zovav {

void registerStoreClasses() {
    Templates& templates = Templates::Instance();
    // The string is the key and the template argument is the class it stands for. The two are
    // independent: renaming the C++ class does not change its string, and changing the string
    // breaks the templates that still use it. A new store class that templates name needs its own
    // line here.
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
    templates.registerClass<DecorDailyBonusOfferPopUp>("DecorDailyBonusOfferPopUp");
}

} // namespace zovav
