/*
 * Drives the campaign's scene and pop-ups in a running game. Text scripts tap, wait and expect
 * screens, while the code between them sets up the campaign and reads the manager, the player and
 * single widgets. Most tests first run a profile, which the later steps need, then build a
 * campaign without a server from a hand-made schedule entry and queued actions, and only then open
 * a scene or pop-up. Coins are compared before and after, to show that a prize is paid once or not
 * at all.
 */
#include "autoplay/Screen.h"
#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "events/OpenGiftPopUp.h"
#include "events/backend/BackendEventsManager.h"
#include "events/campaign/BonusCollectionActions.h"
#include "events/campaign/BonusCollectionLevel.h"
#include "events/campaign/BonusCollectionManager.h"
#include "events/campaign/BonusCollectionPopUps.h"
#include "events/campaign/BonusCollectionScene.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"
#include "level/popups/LevelPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/ProgressBar.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

BonusCollectionManager& campaign() {
    return BonusCollectionManager::Instance();
}

class CampaignSceneTest : public testing::Test {
protected:
    /// A campaign on the device alone with these prizes, at `passed` levels and `gifts` prizes taken.
    void runCampaign(const std::string& prizes, int passed, int gifts) {
        // Needs a profile that is already running, since it reads and changes the current player's
        // campaign record.
        const int64_t now = TimeUtilsMS::Now();
        auto entry = std::make_shared<BackendEventData>();
        // An entry that was already started does not start again, so the id is one above the
        // recorded one.
        entry->id = campaign().getBonusCollection().eventId + 1;
        entry->type = BackendEventsTypes::BonusCollection;
        // Begun an hour ago and lasting a day, the entry has 23 hours left, well over the four
        // that a start asks for.
        entry->startDate = now - TimeUtilsMS::kHour;
        entry->duration = TimeUtilsMS::kDay;
        // Eight levels give the trail its length, as in "Level 4/8". The prizes are spliced in as
        // a JSON array, so a test can list fewer than the trail has places for.
        entry->data = JSONObject(R"({"refillPrice":900,"refillDuration":1800000,"levels":[12,25,38,47,59,66,78,91],)"
                                 R"("prizes":)" +
                                 prizes + "}");
        // The order matters: the entry must be active before updateEventInfo reads it, and
        // startEvent works on what was read.
        BackendEventsManager::Instance().updateActiveEvents({entry}, now, now);
        campaign().updateEventInfo();
        campaign().startEvent();
        campaign().setShouldShowTutorial(false);
        // Wins are queued in trail order, because a win counts only for a level not yet passed.
        // Each adds its score of 10 to the coins, so tests read their starting coins after this
        // helper.
        for (int level = 1; level <= passed; ++level) {
            ApiPendingActions::Instance().addAction(BonusCollectionLevelWin(entry->id, level, 10));
        }
        // One action with the highest number covers the earlier prizes too: with `gifts` at 2 the
        // current gift id becomes 2.
        if (gifts > 0) {
            ApiPendingActions::Instance().addAction(BonusCollectionOpenGift(entry->id, gifts, {}));
        }
        // This is the last win that the scene has already shown. Equal to `passed`, it leaves no
        // fresh win to play; a test that wants one lowers it afterwards.
        BonusCollectionManager::saveLastPassedLevelId(passed);
    }

    // Declared before the driver, which is built with it, and therefore also destroyed after it.
    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(CampaignSceneTest, OfflineTheHubShowsNoCampaignAndItsChainEnds) {
    // With 25 levels passed the player is beyond the twentieth level that a campaign asks for, so
    // only the absent schedule can keep it away.
    driver_.run(R"(profile regular
                   pass-levels 25
                   restart
                   wait-loaded
                   wait 2
                   dismiss-until ChooseLevelScene
                   expect-no bonus-event-sticker
                   expect-no-text "Look what I found in the cupboard under the stairs")");
    EXPECT_FALSE(campaign().isEventActive());
    EXPECT_EQ(campaign().getBonusCollection().eventId, 0);
}

TEST_F(CampaignSceneTest, APrizeThatTheScheduleLacksIsSkippedAndTheFinishedTrailGoesBackToTheHub) {
    driver_.run("profile regular");
    // Prizes fall due at levels 3, 6 and 8. With eight levels passed and two prizes taken the
    // third is due, but the schedule lists only two.
    runCampaign(R"([{"coins":300},{"coins":500}])", 8, 2);
    const int coins = Api::Instance().currentPlayer().coins;
    ASSERT_EQ(campaign().getNextAvailableGiftId(), 3);
    campaign().openBonusCollectionScene({});
    // No tap stands between the two screens: the scene has to leave for the hub by itself.
    driver_.run(R"(expect-screen BonusCollectionScene
                   expect-screen ChooseLevelScene
                   wait-loaded)");
    EXPECT_EQ(Api::Instance().currentPlayer().coins, coins);
    EXPECT_EQ(campaign().getCurrentGiftId(), 2) << "nothing was paid for the prize that is not there";
}

TEST_F(CampaignSceneTest, TheExitTappedWhileTheSceneIsStillOpeningIsIgnoredAndWorksAfterwards) {
    driver_.run("profile regular");
    runCampaign(R"([{"coins":300}])", 0, 0);
    campaign().openBonusCollectionScene({});
    // Looks the button up afresh at each call and gives null until it exists, so it serves both as
    // the wait's condition and for the click.
    const auto exit = [] {
        const std::vector<Node*> found = Screen::find("BonusCollectionScene/exitButton");
        return found.empty() ? nullptr : found.front()->component<GGButton>();
    };
    driver_.waitUntil("the campaign's exit before its opening has ended", [&] { return exit() != nullptr; });
    // Without this the click below could come after the opening has ended, and the test would pass
    // without trying the case it is for.
    ASSERT_TRUE(LoadingScene::IsInteractiveLoadingActive());
    // The click is raised on the button's signal itself, so it is the handler that must ignore it.
    // The second of waiting in the script gives a wrongly accepted click time to change the scene.
    exit()->signalOnClick.raise();
    driver_.run(R"(wait-loaded
                   wait 1
                   expect-screen BonusCollectionScene
                   tap BonusCollectionScene/exitButton
                   expect-screen ChooseLevelScene)");
}

TEST_F(CampaignSceneTest, TheThirdWinOpensTheFirstPrizeOncePaidThenTheNextLevel) {
    driver_.run("profile regular");
    runCampaign(R"([{"coins":300},{"coins":500},{"coins":1000}])", 3, 0);
    // The record has three wins but the last one shown is the second, so the scene has the third
    // win to play and its prize to open.
    BonusCollectionManager::saveLastPassedLevelId(2);
    const int coins = Api::Instance().currentPlayer().coins;
    campaign().openBonusCollectionScene({.openNextScene = true});
    driver_.run(R"(expect-screen BonusCollectionScene
                   expect-screen OpenGiftPopUp
                   expect-text "x300"
                   tap OpenGiftPopUp/getButton
                   expect-screen LevelPopUp
                   expect-text "Level 4/8")");
    EXPECT_EQ(Api::Instance().currentPlayer().coins, coins + 300);
    // The scene has stored the win as shown, which is why the second opening has nothing to play.
    EXPECT_EQ(BonusCollectionManager::getLastPassedLevelId(), 3);

    // Opened again, the paid prize stays shut: no pop-up, and the pre-level pop-up at once.
    campaign().openBonusCollectionScene({.openNextScene = true});
    driver_.run(R"(expect-screen BonusCollectionScene
                   expect-screen LevelPopUp)");
    EXPECT_EQ(Api::Instance().currentPlayer().coins, coins + 300);
}

TEST_F(CampaignSceneTest, APrizeOpensAtTheEndOfItsClipOrAtOnceWithoutOne) {
    driver_.run("profile regular");
    Templates& templates = Templates::Instance();
    // An empty openClip stands for a prize without an animation; the nodes are those that the
    // prize looks for in its template.
    templates.define("prize-without-clip", R"(<BonusEventPrize openClip="" size="190">
                                                <node id="animationPlace"/><tap id="icon" size="190"/>
                                                <node id="infoPosition"/>
                                              </BonusEventPrize>)");
    int opened = 0;
    templates.create<BonusEventPrize>("prize-without-clip", driver_.scene().node())->showPrizeOpenAnimation([&] {
        ++opened;
    });
    // No frame has run since the call, so the callback must have come from inside it.
    EXPECT_EQ(opened, 1) << "the prize step must not wait for a clip that never ends";

    auto* chest = templates.create<BonusEventPrize>("bonus-prize", driver_.scene().node());
    chest->showPrizeOpenAnimation([&] { ++opened; });
    // With a clip the callback waits for the animation, which needs frames; the two seconds below
    // are enough for it to end.
    EXPECT_EQ(opened, 1);
    driver_.runSeconds(2);
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(chest->node().isActive()) << "the opened chest goes";
}

TEST_F(CampaignSceneTest, TheBonusLevelsPopUpsShowTheTrailsProgressAndLives) {
    driver_.run("profile regular");
    runCampaign(R"([{"coins":300},{"coins":500},{"coins":1000}])", 5, 1);
    // Level 59 only supplies the level itself. The title and displayed number follow the bonus
    // number, and the result does not count as a main level.
    const auto level = [](int bonusLevel) {
        return std::make_shared<BonusCollectionLevelInfoExtra>(bonusLevel, LevelManager::Instance().getLevelById(59));
    };
    // The numbers 9 and 0 lie outside the trail's eight levels, and both are shown as level 1.
    EXPECT_EQ(level(9)->getLevelPopUpTitle(), "Level 1/8");
    EXPECT_EQ(level(0)->getDisplayedLevelId(), 1);
    EXPECT_FALSE(level(6)->isMainLevel());

    // The handle is filled when the pop-up has been created, which may be later than this call.
    // The script therefore waits for the screen before the handle is tested.
    Handle<LevelPopUp> shown;
    LevelPopUp::createPopUp(driver_.scene(), {.level = level(6)}).then([&](LevelPopUp& popUp) { shown = &popUp; });
    driver_.run("expect-screen LevelPopUp\nexpect-text \"Level 6/8\"");
    ASSERT_TRUE(shown);
    LevelPopUp& popUp = *shown;
    // Five of eight levels passed are 5 / 8 = 0.625; the level being opened, the sixth, does not
    // count yet.
    EXPECT_FLOAT_EQ(popUp.find<ProgressBar>("bonusCollectionProgressBar")->value(), 0.625f);
    EXPECT_EQ(popUp.find<StateLayout>("gift1")->activeState(), "Received");
    EXPECT_EQ(popUp.find<StateLayout>("gift2")->activeState(), "ToReceive");
    EXPECT_EQ(popUp.find<StateLayout>("gift3")->activeState(), "ToReceive");
    driver_.run("tap LevelPopUp/closeButton\nexpect-no LevelPopUp");

    // With two lives left, the first attempt to give up shows two lives and one lost, and keeps the pop-up.
    campaign().markLevelAsLost();
    driver_.run("play-level 12\nwait-board");
    Handle<LoseLevelPopUp> offer;
    LoseLevelPopUp::createPopUp(driver_.scene(), {.level = level(6)}).then([&](LoseLevelPopUp& popUp) {
        offer = &popUp;
    });
    driver_.run("expect-screen LoseLevelPopUp\ntap LoseLevelPopUp/closePopUpButton");
    ASSERT_TRUE(offer);
    LoseLevelPopUp& lose = *offer;
    driver_.run("expect-text \"Give up and the trail loses a life!\"");
    EXPECT_EQ(lose.find<StateLayout>("plate1")->activeState(), "Active");
    EXPECT_EQ(lose.find<StateLayout>("plate2")->activeState(), "Active");
    EXPECT_EQ(lose.find<StateLayout>("plate3")->activeState(), "Unactive");
    // The warning is on show now, so the same button closes the pop-up this time.
    driver_.run("tap LoseLevelPopUp/closePopUpButton\nexpect-no LoseLevelPopUp");
}

TEST_F(CampaignSceneTest, APrizePopUpWithNothingInItStillCloses) {
    // The error is announced before the pop-up is created, because creating it without a gift logs
    // it.
    driver_.run("profile regular\nexpect-error \"BonusGift is missing\"");
    OpenGiftPopUp::createPopUp(driver_.scene(), {.giftId = 2});
    driver_.run(R"(expect-screen OpenGiftPopUp
                   tap OpenGiftPopUp/getButton
                   expect-no OpenGiftPopUp)");
}

} // namespace
} // namespace zovav
