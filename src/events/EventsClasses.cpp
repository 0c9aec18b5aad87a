#include "events/EventsClasses.h"

#include "events/league/MagicBallsFeature.h"
#include "events/league/MagicBallsPopUps.h"
#include "stage/templates/Templates.h"

namespace zovav {

void registerEventsClasses() {
    Templates& templates = Templates::Instance();
    templates.registerClass<MagicBallsLoseLevelPopUpComponent>("MagicBallsLoseLevelPopUpComponent");
    templates.registerClass<HumanOneItem>("HumanOneItem");
    templates.registerClass<CollectMagicBallsPopUp>("CollectMagicBallsPopUp");
    templates.registerClass<EndMagicBallsPopUp>("EndMagicBallsPopUp");
    templates.registerClass<MagicBallsTutorialPopUp>("MagicBallsTutorialPopUp");
    templates.registerClass<CollectMagicBallsIcon>("CollectMagicBallsIcon");
}

} // namespace zovav
