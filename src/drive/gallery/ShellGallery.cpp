#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/gallery/FilmStrip.h"
#include "framework/device/IsPackageInstalled.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/text/Translation.h"
#include "level/scene/LevelScene.h"
#include "platform/Environment.h"
#include "shell/popups/MessagePopUp.h"
#include "shell/routes/ExternalPages.h"
#include "shell/scenes/LoadingOverlay.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/tutorial/Tutorial.h"
#include "tutorials/level/GuidePlacement.h"

namespace zovav {
namespace {

void showLoading(Driver& driver, LoadingStyle style) {
    driver.waitUntilLoaded();
    LoadingScene::executeLoadingTaskInteractive("Gallery", style, WaitLoadingTask::create(2));
}

Tutorial* openTutorial(GameScene& scene, const TutorialConfig& config, std::string_view text, const Rect& hole) {
    Tutorial* tutorial = Tutorial::createWithConfig(scene, Tutorial::kPlain, config);
    if (tutorial != nullptr) {
        tutorial->setTutorialText(text);
        tutorial->overlay->setHole(hole.center(), hole.size());
    }
    return tutorial;
}

/// Over a level, as players meet most tutorials: placed as a level's lessons place their guide, clear of the panels
/// and of what the hole shows, over the darkened board if need be.
void showTutorial(Driver& driver, const TutorialConfig& config) {
    driver.run("play-level 30\nwait-board");
    auto& scene = dynamic_cast<LevelScene&>(driver.scene());
    const Rect hole = Rect::centered({0, 0}, {380, 380});
    const std::string text = Translation::_("Tap 2 or more same color cubes to collect them!");
    if (Tutorial* tutorial = openTutorial(scene, config, text, hole)) {
        tutorial->node().add<GuidePlacement>(
            *tutorial, scene, [hole] { return std::vector{hole}; }, false);
    }
}

/// Over the hub, where the guide stands at the height that the step names.
void showHubTutorial(Driver& driver, const TutorialConfig& config) {
    driver.run("wait-loaded");
    openTutorial(driver.scene(), config, Translation::_("Let's click here to view active tasks!"),
                 Rect::centered({0, 0}, {380, 380}));
}

} // namespace

void addShellGallery(Gallery& gallery) {
    gallery.add("shell/Loading", [](Driver& driver) { showLoading(driver, LoadingStyle::Loading); });
    gallery.add("shell/LoadingLevel", [](Driver& driver) { showLoading(driver, LoadingStyle::LoadingLevel); });
    gallery.add("shell/LoadingOverlay", [](Driver& driver) { driver.scene().loading().show(); });
    gallery
        .add("shell/Toast",
             [](Driver& driver) {
                 driver.scene();
                 ExternalPages::open("");
             })
        .seconds = 0.5f;
    // A toast's whole life, to see how long it can be read.
    gallery.add("shell/Toast-film", [](Driver& driver) {
        driver.run("open social/InviteForCoinsPopUp\ntap continueButton");
        FilmStrip::record(driver, Rect::centered({0, 60}, {1600, 900}), 0.05f, 0.125f);
    });

    // With the player's own number, which is as long as they come.
    gallery.add("shell/InfoPopUp", "open hub/SettingsPopUp\ntap infoButton");
    gallery.add("shell/InWorkPopUp", [](Driver& driver) { InWorkPopUp::create(driver.scene()); });
    gallery.add("shell/CannotSavePopUp", [](Driver& driver) { CannotSavePopUp::create(driver.scene()); });
    gallery.add("shell/NoInternetPopUp", [](Driver& driver) { NoInternetPopUp::createWithCancel(driver.scene()); });
    // A page that comes with the game, whose address is as long as they come, and a store's link, which has none.
    gallery.add("shell/UnopenedLinkPopUp", [](Driver& driver) {
        UnopenedLinkPopUp::create(driver.scene(),
                                  IsPackageInstalled::shippedFileUrl(environment().resourceDir / "pages/privacy.html"));
    });
    // Installed deep in a home folder: too wide for one line.
    gallery.add("shell/UnopenedLinkPopUp-long", [](Driver& driver) {
        UnopenedLinkPopUp::create(driver.scene(), IsPackageInstalled::shippedFileUrl(
                                                      "/home/alexandra-whitfield/.local/share/games/zovav-1.4.2/"
                                                      "share/zovav/pages/privacy.de.html"));
    });
    gallery.add("shell/UnopenedLinkPopUp-store", [](Driver& driver) { UnopenedLinkPopUp::create(driver.scene(), ""); });
    gallery.add("shell/NoInternetPopUp-retry",
                [](Driver& driver) { NoInternetPopUp::createWithRetry(driver.scene(), {}, {}); });

    gallery.add("shell/Tutorial-arrow", [](Driver& driver) {
        showTutorial(driver, {.tutorialArrow = TutorialArrowConfig{.arrowSize = 160, .arrowPosition = {300, 0}}});
    });
    gallery.add("shell/Tutorial-top", [](Driver& driver) {
        showHubTutorial(driver, {.hintPosition = TutorialHintPosition::Top,
                                 .textBlockDesign = TutorialTextBlockDesign::WithContinueButtonRight});
    });
    gallery.add("shell/Tutorial-bottom", [](Driver& driver) {
        showHubTutorial(driver, {.flipTutorialImage = true, .hintPosition = TutorialHintPosition::Bottom});
    });
    gallery.add("shell/Tutorial-hand", [](Driver& driver) {
        showTutorial(driver, {.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                              .tutorialArrow = TutorialArrowConfig{.type = TutorialArrowType::Hand, .arrowSize = 160},
                              .showSkip = false});
    });
}

} // namespace zovav
