/*
 * Puts adverts, pushes and cross-promotion into slots of the hub and the lives pop-up. Entries are
 * written key by key, so those that other wiring has added to the same maps under other keys stay.
 */
#include "app/ServicesWiring.h"

#include "economy/wallet/lives/LivesRoute.h"
#include "hub/HubLinks.h"
#include "services/adverts/InterstitialViewer.h"
#include "services/promotion/CrossPromoRoute.h"
#include "services/push/PushPermissionRoute.h"

namespace zovav {

void connectServices() {
    HubLinks& hub = HubLinks::Instance();
    hub.launchSteps[LaunchStep::Interstitial] = InterstitialMiniRoute::miniRoute;
    hub.launchSteps[LaunchStep::Push] = PushMiniRoute::miniRoute;
    hub.launchSteps[LaunchStep::CrossPromo] = CrossPromoRoute::miniRoute;
    hub.buttons[HubButton::Promo] = HubLinks::fromTemplate("promo-button");
    hub.showPromoIfHas = CrossPromoRoute::showPromo;
    LivesRouteLinks::Instance().crossPromo = CrossPromoRoute::showPromo;
    PromoGames::followBackend();
}

} // namespace zovav
