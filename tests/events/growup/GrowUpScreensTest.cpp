/*
 * Drives the grow-up event's widgets through a scripted game: the level bar in the pre-level
 * pop-up, the reward, and the win scene's step. Progress is made with pass-levels, whose number is
 * the total of levels passed, so the event's wins are that total less the 40 passed at its start.
 * The bar is read from a newly opened pop-up after each change, and the pop-up is closed before
 * more levels are passed.
 */
#include "autoplay/Screen.h"
#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "events/growup/GrowUpEventManager.h"
#include "events/growup/GrowUpLevelFeature.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"
#include "level/popups/LevelPopUp.h"
#include "stage/templates/Templates.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

/// A player at the hub whose grow-up event started at level 41.
class GrowUpScreensTest : public testing::Test {
protected:
    GrowUpScreensTest() {
        // The levels must be passed before the event starts, because the start takes the passed
        // count as its base: 47 passed later on means 47 - 40 = 7 wins.
        driver_.run("profile regular\npass-levels 40");
        GrowUpEventManager::Instance().startGrowUpEvent();
    }

    static GrowUpEventManager& event() { return GrowUpEventManager::Instance(); }

    LevelPopUp& openNextLevelPopUp() {
        LevelPopUp::createPopUp(driver_.scene(),
                                {.level = LevelManager::Instance().getMainLevelInfo(playerNextLevel())});
        driver_.run("expect-screen LevelPopUp");
        return *Screen::find("LevelPopUp").back()->component<LevelPopUp>();
    }

    static std::vector<std::string> giftStates(const GrowUpEventBar& bar) {
        std::vector<std::string> states;
        for (const GrowUpEventGift* gift : bar.gifts()) {
            states.push_back(gift->state());
        }
        return states;
    }

    // Declared before the driver, which is constructed with a reference to it; members are built
    // in order of declaration and destroyed in reverse.
    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(GrowUpScreensTest, ThePreLevelBarShowsTheWinsSoFarWithinItsTwelveDivisions) {
    using testing::ElementsAre;
    {
        GrowUpEventBar& bar = openNextLevelPopUp().featureComponents().getComponent<GrowUpLevelPopupComponent>()->bar();
        EXPECT_EQ(bar.barLevel(), 0);
        EXPECT_EQ(bar.plantState(), "PlantLevel0");
        EXPECT_FLOAT_EQ(bar.progress(), 0);
        EXPECT_THAT(giftStates(bar), ElementsAre("ToReceive", "ToReceive", "ToReceive"));
        driver_.run("tap LevelPopUp/closeButton\nwait 1");
    }

    // Seven wins with the first gift taken and the second missed; then fourteen, past the bar's end.
    driver_.run("pass-levels 47");
    // The 2 is the bar level at which gift 0 falls due. Only that gift turns to Received; the
    // second, due at 6, still reads ToReceive after seven wins.
    event().scoreUpGrowUpEventGift(*GrowUpEventManager::getGrowUpEventGift(0), 2);
    {
        GrowUpEventBar& bar = openNextLevelPopUp().featureComponents().getComponent<GrowUpLevelPopupComponent>()->bar();
        EXPECT_EQ(bar.barLevel(), 7);
        EXPECT_EQ(bar.plantState(), "PlantLevel7");
        EXPECT_THAT(giftStates(bar), ElementsAre("Received", "ToReceive", "ToReceive"));
        driver_.run("tap LevelPopUp/closeButton\nwait 1");
    }
    driver_.run("pass-levels 54");
    GrowUpEventBar& bar = openNextLevelPopUp().featureComponents().getComponent<GrowUpLevelPopupComponent>()->bar();
    // 54 - 40 = 14 wins, held at the bar's 12 divisions, so the progress is exactly 1 and not 14 /
    // 12.
    EXPECT_EQ(bar.barLevel(), 12);
    EXPECT_EQ(bar.barLevelToUpdate(), 12) << "an advance never runs past the last division";
    EXPECT_EQ(bar.plantState(), "PlantLevel12");
    EXPECT_FLOAT_EQ(bar.progress(), 1);
}

TEST_F(GrowUpScreensTest, TheRewardPaysOnlyAGiftThatIsStillDueAndAMissingPartLetsTheWinSceneGoOn) {
    // Two wins, 42 - 40, are just enough to make gift 0 due.
    driver_.run("pass-levels 42");
    Node* made = Templates::Instance().instantiate("grow-up-reward", driver_.scene().node());
    ASSERT_TRUE(made);
    GrowUpEventReward& reward = *made->component<GrowUpEventReward>();
    const auto lives = [] { return Api::Instance().currentPlayer().unlimitedLifesDuration; };

    driver_.expectError("No gift for number: 5");
    // A number outside the gift table makes init return false and leaves the lives as they were.
    EXPECT_FALSE(reward.init(5, 2));
    EXPECT_EQ(lives(), 0);

    // init itself pays: the hour is in the player's record as soon as it returns, before any
    // button is tapped.
    EXPECT_TRUE(reward.init(0, 2));
    EXPECT_EQ(reward.mode(), "UnlimLives");
    EXPECT_EQ(lives(), TimeUtilsMS::kHour);
    EXPECT_FALSE(reward.init(0, 2)) << "paid already";
    EXPECT_EQ(lives(), TimeUtilsMS::kHour);

    // A win scene without the event's part logs it, and its step after the coins goes on at once.
    LevelPopUp& screen = openNextLevelPopUp();
    GrowUpWinLevelSceneDecorator decorator(*LevelManager::Instance().getMainLevelInfo(43));
    driver_.expectError("The win scene has no GrowUpWinLevelSceneComponent");
    decorator.initScene(screen);
    bool continued = false;
    // The step is called with its continuation, which has to run within the call, as no frame is
    // driven before the check.
    decorator.getAfterCoinsAndStarsAnimation()([&continued] { continued = true; });
    EXPECT_TRUE(continued);
}

} // namespace
} // namespace zovav
