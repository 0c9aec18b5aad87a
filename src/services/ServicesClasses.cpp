/*
 * Makes six advert, promotion and picture components known to the shared `Templates` registry,
 * each under a string equal to its class name. A component absent from this list is not registered
 * here for templates to name.
 */
#include "services/ServicesClasses.h"

#include "services/pictures/WebSprite.h"
#include "services/promotion/CrossPromoPopUps.h"
#include "stage/templates/Templates.h"

namespace zovav {

void registerServicesClasses() {
    Templates& templates = Templates::Instance();
    templates.registerClass<CrossPromoIcon>("CrossPromoIcon");
    templates.registerClass<CrossPromoPopUp>("CrossPromoPopUp");
    templates.registerClass<CrossPromoViewer>("CrossPromoViewer");
    templates.registerClass<CustomCrossPromoPopUp>("CustomCrossPromoPopUp");
    templates.registerClass<PromoGamePanel>("PromoGamePanel");
    templates.registerClass<WebSprite>("WebSprite");
}

} // namespace zovav
