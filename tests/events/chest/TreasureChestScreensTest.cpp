/*
 * Opens the level pop-up at several points of a treasure chest event and checks the chest's icon:
 * whether it shows, its text and its progress. The event starts once, and the cases then pass more
 * levels, so their order must keep the levels rising.
 */
#include "autoplay/Screen.h"
#include "backend/progress/PlayerProgress.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "events/chest/TreasureChestEventManager.h"
#include "events/chest/TreasureChestLevelFeature.h"
#include "level/LevelManager.h"
#include "level/popups/LevelPopUp.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

TEST(TreasureChestScreensTest, TheIconCountsTheWinsUpToTenAndShowsOnlyForANewAttempt) {
    Camera camera;
    Driver driver({.profileDir = sourceDir() / "tests/game/profiles"}, camera);
    // With 39 levels passed the chest counts from level 40, so wins are the passed levels less 39.
    driver.run("profile regular\npass-levels 39");
    TreasureChestEventManager::Instance().startEvent();

    struct Case {
        int lastPassed;
        LevelPopUp::Mode mode;
        const char* shows; ///< Empty for a hidden icon.
        float progress;
    };
    // 42 passed gives 3 wins and 0.3; 51 gives 12, held at 10. In Quit mode the icon is hidden
    // despite the same 3 wins.
    for (const Case& c :
         {Case{39, LevelPopUp::Mode::OpenLevel, "0/10", 0}, Case{42, LevelPopUp::Mode::OpenLevel, "3/10", 0.3f},
          Case{42, LevelPopUp::Mode::Quit, "", 0}, Case{51, LevelPopUp::Mode::OpenLevel, "10/10", 1}}) {
        SCOPED_TRACE(c.shows);
        driver.run(fmt::format("pass-levels {}", c.lastPassed));
        LevelPopUp::createPopUp(
            driver.scene(), {.level = LevelManager::Instance().getMainLevelInfo(playerNextLevel()), .mode = c.mode});
        driver.run("expect-screen LevelPopUp");
        auto& popUp = *Screen::find("LevelPopUp").back()->component<LevelPopUp>();
        const TreasureChestIcon& icon =
            popUp.featureComponents().getComponent<TreasureChestLevelPopupComponent>()->icon();
        EXPECT_EQ(icon.node().isActiveInTree(), *c.shows != '\0');
        if (*c.shows) {
            EXPECT_EQ(icon.progressText(), c.shows);
            EXPECT_FLOAT_EQ(icon.progress(), c.progress);
        }
        // Closes the pop-up so that the next case finds only its own.
        driver.run("tap LevelPopUp/closeButton\nwait 1");
    }
}

} // namespace
} // namespace zovav
