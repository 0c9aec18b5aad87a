#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "events/backend/BackendEventsManager.h"
#include "events/campaign/BonusCollectionActions.h"
#include "events/campaign/BonusCollectionManager.h"
#include "events/campaign/BonusCollectionPopUps.h"
#include "events/campaign/BonusCollectionScene.h"
#include "framework/util/TimeUtilsMS.h"
#include "stage/templates/Templates.h"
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
        const int64_t now = TimeUtilsMS::Now();
        auto entry = std::make_shared<BackendEventData>();
        entry->id = campaign().getBonusCollection().eventId + 1;
        entry->type = BackendEventsTypes::BonusCollection;
        entry->startDate = now - TimeUtilsMS::kHour;
        entry->duration = TimeUtilsMS::kDay;
        entry->data = JSONObject(R"({"refillPrice":900,"refillDuration":1800000,"levels":[12,25,38,47,59,66,78,91],)"
                                 R"("prizes":)" +
                                 prizes + "}");
        BackendEventsManager::Instance().updateActiveEvents({entry}, now, now);
        campaign().updateEventInfo();
        campaign().startEvent();
        campaign().setShouldShowTutorial(false);
        for (int level = 1; level <= passed; ++level) {
            ApiPendingActions::Instance().addAction(BonusCollectionLevelWin(entry->id, level, 10));
        }
        if (gifts > 0) {
            ApiPendingActions::Instance().addAction(BonusCollectionOpenGift(entry->id, gifts, {}));
        }
        BonusCollectionManager::saveLastPassedLevelId(passed);
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(CampaignSceneTest, OfflineTheHubShowsNoCampaignAndItsChainEnds) {
    driver_.run(R"(profile regular
                   pass-levels 25
                   restart
                   wait-loaded
                   wait 2
                   dismiss-until ChooseLevelScene
                   expect-no bonus-event-sticker
                   expect-no-text "Look what I found in the attic")");
    EXPECT_FALSE(campaign().isEventActive());
    EXPECT_EQ(campaign().getBonusCollection().eventId, 0);
}

TEST_F(CampaignSceneTest, APrizeThatTheScheduleLacksIsSkippedAndTheFinishedTrailGoesBackToTheHub) {
    driver_.run("profile regular");
    runCampaign(R"([{"coins":300},{"coins":500}])", 8, 2);
    const int coins = Api::Instance().currentPlayer().coins;
    ASSERT_EQ(campaign().getNextAvailableGiftId(), 3);
    campaign().openBonusCollectionScene({});
    driver_.run(R"(expect-screen BonusCollectionScene
                   expect-screen ChooseLevelScene
                   wait-loaded)");
    EXPECT_EQ(Api::Instance().currentPlayer().coins, coins);
    EXPECT_EQ(campaign().getCurrentGiftId(), 2) << "nothing was paid for the prize that is not there";
}

TEST_F(CampaignSceneTest, TheThirdWinOpensTheFirstPrizeOncePaidThenTheNextLevel) {
    driver_.run("profile regular");
    runCampaign(R"([{"coins":300},{"coins":500},{"coins":1000}])", 3, 0);
    BonusCollectionManager::saveLastPassedLevelId(2);
    const int coins = Api::Instance().currentPlayer().coins;
    campaign().openBonusCollectionScene({.openNextScene = true});
    driver_.run(R"(expect-screen BonusCollectionScene
                   expect-screen BonusCollectionGiftPopUp
                   expect-text "Prize 1!"
                   expect-text "x300"
                   tap BonusCollectionGiftPopUp/collectButton
                   expect-screen LevelPopUp
                   expect-text "Level 4/8")");
    EXPECT_EQ(Api::Instance().currentPlayer().coins, coins + 300);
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
    templates.define("prize-without-clip", R"(<BonusEventPrize openClip="" size="190">
                                                <node id="animationPlace"/><tap id="icon" size="190"/>
                                                <node id="infoPosition"/>
                                              </BonusEventPrize>)");
    int opened = 0;
    templates.create<BonusEventPrize>("prize-without-clip", driver_.scene().node())->showPrizeOpenAnimation([&] {
        ++opened;
    });
    EXPECT_EQ(opened, 1) << "the prize step must not wait for a clip that never ends";

    auto* chest = templates.create<BonusEventPrize>("bonus-prize", driver_.scene().node());
    chest->showPrizeOpenAnimation([&] { ++opened; });
    EXPECT_EQ(opened, 1);
    driver_.runSeconds(2);
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(chest->node().isActive()) << "the opened chest goes";
}

TEST_F(CampaignSceneTest, APrizePopUpWithNothingInItStillCloses) {
    driver_.run("profile regular");
    BonusCollectionGiftPopUp::createPopUp(driver_.scene(), {.giftId = 2});
    driver_.run(R"(expect-screen BonusCollectionGiftPopUp
                   tap BonusCollectionGiftPopUp/collectButton
                   expect-no BonusCollectionGiftPopUp)");
}

} // namespace
} // namespace zovav
