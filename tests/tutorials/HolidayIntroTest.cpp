/*
 * Follows the holiday intro along its two ways out: skipped at the sticker, or played through the
 * sticker and the currency counter. The fixture switches the event on with a test holiday, starts
 * the intro on the hub and keeps a handle to it. Both tests end in the same release check, because
 * the intro holds shared state while it runs: the map's input, static pop-up hooks and a static
 * flag. Only the skip is expected to call the continuation.
 */
#include "autoplay/Screen.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "events/holiday/HolidayDecorPopUp.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/holiday/HolidayHub.h"
#include "events/holiday/HolidayPopUps.h"
#include "framework/util/TimeUtilsMS.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPieces.h"
#include "support/SourceDir.h"
#include "tutorials/hub/Tutorial_HolidayEventIntro.h"
#include "world/map/IsoInput.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

class HolidayIntroTest : public testing::Test {
protected:
    void SetUp() override {
        driver.run("profile regular");
        HolidayEventManager& manager = HolidayEventManager::Instance();
        manager.overrideSwitchForTesting(true);
        // In its second day, so that the sticker's countdown runs.
        manager.setHoliday(&summer);
        // The holiday is set after the hub has been built, so its container is refreshed before
        // the intro starts; the tests need the sticker in it.
        driver.scene().node().findFirst<HolidayEventGuiContainer>()->refresh();
        Tutorial_HolidayEventIntro::startTutorial(driver.scene(), [this] { ++handedBack; });
        driver.run("wait 0.5");
        intro = driver.scene().node().findFirst<Tutorial_HolidayEventIntro>();
    }
    void TearDown() override { driver.finish(); }

    IsoInput& map() { return *driver.scene().node().findFirst<IsoInput>(); }
    Collider& sticker() {
        return *driver.scene().node().findFirst<HolidayEventSticker>()->node().findFirst<Collider>();
    }

    /// The intro has let go of the hub and of the holiday's pop-ups.
    void expectReleased() {
        // Nothing in the fixture resets the handle, so it reads false only when the intro itself
        // has gone.
        EXPECT_FALSE(intro);
        EXPECT_FALSE(map().ignoreInput);
        EXPECT_FALSE(HolidayDecorPopUp::hookOnPopUpCreated);
        EXPECT_FALSE(HolidayDecorCurrencyPopUp::hookOnPopUpCreated);
        EXPECT_TRUE(HolidayDecorCurrencyPopUp::isLevelPopUpAfterClose);
        EXPECT_TRUE(sticker().isEnabled());
    }

    // Follows the intro and its overlay without checks, so a test asserts that both exist before
    // calling it.
    std::string guideText() const { return intro->activeOverlay()->content->girl()->label->text(); }

    Camera camera;
    Driver driver{{.profileDir = sourceDir() / "tests/game/profiles"}, camera};
    TestSummerInfo summer{TimeUtilsMS::Now() - TimeUtilsMS::kDay};
    int handedBack = 0;
    Handle<Tutorial_HolidayEventIntro> intro;
};

TEST_F(HolidayIntroTest, SkippingAtTheStickerHandsControlBack) {
    ASSERT_TRUE(intro);
    ASSERT_NE(intro->activeOverlay(), nullptr);
    EXPECT_TRUE(map().ignoreInput);
    EXPECT_THAT(guideText(), testing::HasSubstr("the Summer Festival"));
    intro->activeOverlay()->signalSkipTutorialClick.raise();
    driver.run("wait 1");
    EXPECT_EQ(handedBack, 1);
    expectReleased();
}

TEST_F(HolidayIntroTest, TheStickerThenTheCounterLeaveThePlayerWithTheHoliday) {
    ASSERT_TRUE(intro);
    sticker().click();
    driver.run("expect-screen HolidayDecorPopUp\nwait 1");
    ASSERT_TRUE(intro);
    ASSERT_NE(intro->activeOverlay(), nullptr);
    EXPECT_THAT(guideText(), testing::HasSubstr("flowers"));
    // Turned off for this stage of the intro; expectReleased wants it true again at the end.
    EXPECT_FALSE(HolidayDecorCurrencyPopUp::isLevelPopUpAfterClose);

    auto* popUp = Screen::find("HolidayDecorPopUp").back()->component<HolidayDecorPopUp>();
    popUp->currencyGUI()->node().findFirst<Collider>()->click();
    driver.run("expect-screen HolidayDecorCurrencyPopUp\nwait 0.5");
    // Runs while the currency's pop-up is still open. The static flag is therefore already true
    // again before the close below, and that close must still not open LevelPopUp.
    expectReleased();
    // Closed, the currency's pop-up leaves the player with the decorations rather than sending her to a level.
    driver.run("tap HolidayDecorCurrencyPopUp/closeButton\nwait 1\nexpect-no HolidayDecorCurrencyPopUp\n"
               "expect-no LevelPopUp\nexpect-screen HolidayDecorPopUp");
    // Playing the intro to its end never calls the continuation, whereas a skip calls it once.
    EXPECT_EQ(handedBack, 0);
}

} // namespace
} // namespace zovav
