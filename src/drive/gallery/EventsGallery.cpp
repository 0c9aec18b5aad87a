#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "events/league/MagicBallsFeature.h"
#include "events/league/MagicBallsRoutes.h"
#include "level/LevelManager.h"
#include "level/popups/LoseLevelPopUp.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

void addEventsGallery(Gallery& gallery) {
    // Offline there is no league table, so the end shows the variant without a place.
    gallery.add("events/EndMagicBallsPopUp", [](Driver& driver) { EndMagicBallsRoute::showPopUP(driver.scene(), {}); });
    gallery.add("events/MagicBallsTutorialPopUp",
                [](Driver& driver) { MagicBallsTutorialPopUpRoute::showPopUp(driver.scene(), {}); });
    // The lose pop-up of a level in the league, after the first attempt to give up with balls to lose.
    gallery.add("events/LoseLevelPopUp-league", [](Driver& driver) {
        driver.run("play-level 12\nwait-board");
        LoseLevelPopUp::Params params{.level = LevelManager::Instance().getMainLevelInfo(12)};
        LoseLevelPopUp::createPopUp(driver.scene(), params).then([](LoseLevelPopUp& popUp) {
            if (auto* balls = popUp.featureComponents().getComponent<MagicBallsLoseLevelPopUpComponent>()) {
                balls->showPopUp(popUp);
                balls->showMagicBallsRemainingBonuses();
            }
        });
    });
}

} // namespace zovav
