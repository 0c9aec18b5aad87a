#include "events/EventsClasses.h"

#include "events/birdtree/BirdTreeFeature.h"
#include "events/birdtree/BirdTreePopUps.h"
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
    templates.registerClass<BirdTreePrize>("BirdTreePrize");
    templates.registerClass<BirdTreeLevelPopupComponent>("BirdTreeLevelPopupComponent");
    templates.registerClass<BirdTreeLoseLevelPopUpComponent>("BirdTreeLoseLevelPopUpComponent");
    templates.registerClass<BirdTreeCongratulationPopUp>("BirdTreeCongratulationPopUp");
    templates.registerClass<BirdTreeEventPopUp>("BirdTreeEventPopUp");
}

} // namespace zovav
