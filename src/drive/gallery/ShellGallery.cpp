#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "framework/loading/LoadingTasks.h"
#include "shell/popups/InfoPopUp.h"
#include "shell/popups/MessagePopUp.h"
#include "shell/scenes/LoadingOverlay.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/tutorial/Tutorial.h"

namespace zovav {
namespace {

void showLoading(Driver& driver, LoadingStyle style) {
    driver.waitUntilLoaded();
    LoadingScene::executeLoadingTaskInteractive("Gallery", style, WaitLoadingTask::create(2));
}

void showTutorial(Driver& driver, const TutorialConfig& config) {
    Tutorial* tutorial = Tutorial::createWithConfig(driver.scene(), Tutorial::kPlain, config);
    if (tutorial != nullptr) {
        tutorial->setTutorialText("Tap here to go on. There is a lot to do in the garden!");
        tutorial->overlay->setHole({0, 0}, {380, 380});
    }
}

} // namespace

void addShellGallery(Gallery& gallery) {
    gallery.add("shell/Loading", [](Driver& driver) { showLoading(driver, LoadingStyle::Loading); });
    gallery.add("shell/LoadingLevel", [](Driver& driver) { showLoading(driver, LoadingStyle::LoadingLevel); });
    gallery.add("shell/LoadingOverlay", [](Driver& driver) { driver.scene().loading().show(); });
    gallery.add("shell/Toast", [](Driver& driver) { driver.scene().showToast("Not enough coins"); }).seconds = 0.5f;

    gallery.add("shell/InfoPopUp", [](Driver& driver) { InfoPopUp::createPopUp(driver.scene(), "1234567"); });
    gallery.add("shell/InWorkPopUp", [](Driver& driver) { InWorkPopUp::create(driver.scene()); });
    gallery.add("shell/NoInternetPopUp", [](Driver& driver) { NoInternetPopUp::createWithCancel(driver.scene()); });
    gallery.add("shell/NoInternetPopUp-retry",
                [](Driver& driver) { NoInternetPopUp::createWithRetry(driver.scene(), {}, {}); });

    gallery.add("shell/Tutorial-arrow", [](Driver& driver) {
        showTutorial(driver, {.tutorialArrow = TutorialArrowConfig{.arrowSize = 160, .arrowPosition = {300, 0}}});
    });
    gallery.add("shell/Tutorial-hand", [](Driver& driver) {
        showTutorial(driver, {.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                              .tutorialArrow = TutorialArrowConfig{.type = TutorialArrowType::Hand, .arrowSize = 160},
                              .showSkip = false});
    });
}

} // namespace zovav
