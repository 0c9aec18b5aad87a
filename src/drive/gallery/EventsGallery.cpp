#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "events/league/MagicBallsRoutes.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

void addEventsGallery(Gallery& gallery) {
    // Offline there is no league table, so the end shows the variant without a place.
    gallery.add("events/EndMagicBallsPopUp", [](Driver& driver) { EndMagicBallsRoute::showPopUP(driver.scene(), {}); });
    gallery.add("events/MagicBallsTutorialPopUp",
                [](Driver& driver) { MagicBallsTutorialPopUpRoute::showPopUp(driver.scene(), {}); });
}

} // namespace zovav
