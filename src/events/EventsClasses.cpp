#include "events/EventsClasses.h"

#include "events/league/MagicBallsFeature.h"
#include "stage/templates/Templates.h"

namespace zovav {

void registerEventsClasses() {
    Templates::Instance().registerClass<MagicBallsLoseLevelPopUpComponent>("MagicBallsLoseLevelPopUpComponent");
}

} // namespace zovav
