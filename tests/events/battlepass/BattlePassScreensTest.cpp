/*
 * Drives the battle pass pop-ups in a running game and checks their texts, the state of reward
 * buttons and what reaches the player and the action queue. Routes open the pop-ups, scripts press
 * the buttons and wait, and the typed component is then read from the screen. The season is
 * switched on through the manager where a test needs it. A reward passes through three places: the
 * button changes at once, while the stored flag and the payment follow when the reward pop-up is
 * collected.
 */
#include "autoplay/Screen.h"
#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "events/battlepass/BattlePassPopUps.h"
#include "events/battlepass/BattlePassRoutes.h"
#include "shell/routes/Route.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

class BattlePassScreensTest : public testing::Test {
protected:
    void SetUp() override { driver.run("profile regular"); }
    void TearDown() override { driver.finish(); }

    static BattlePassManager& pass() { return BattlePassManager::Instance(); }
    static Player& player() { return Api::Instance().currentPlayer(); }
    static size_t actionCount() { return ApiPendingActions::Instance().getPendingActions().size(); }

    template <class T>
    static T& popUp(const char* name) {
        // Takes the newest node of that name and dereferences it unchecked, so the pop-up has to
        // be on screen. Scripts therefore expect the screen first. The reference is good only
        // while the pop-up lives.
        return *Screen::find(name).back()->component<T>();
    }

    Camera camera;
    Driver driver{{.profileDir = sourceDir() / "tests/game/profiles"}, camera};
};

TEST_F(BattlePassScreensTest, SwitchedOffTheEnterStepPassesAndTheStickerHides) {
    MiniRouteParams args;
    int called = 0;
    BattlePassEnterEventRoute::miniRoute(driver.scene(), args, [&called] { ++called; });
    // Checked before any frame runs: with the switch off, the callback is called within the route
    // itself, so the chain of start steps is not held up.
    EXPECT_EQ(called, 1);
    // Passing while switched off must not use up the single showing, or the pop-up would be
    // missing once the season starts.
    EXPECT_FALSE(BattlePassManager::isEnterPopUpAlreadyShown());
    driver.run("wait 1\nexpect-no BattlePassEnterEventPopUp");
    for (Node* sticker : Screen::find("battle-pass-sticker")) {
        EXPECT_FALSE(sticker->isActiveInTree());
    }

    // Switched on, it tells of the season once a device.
    pass().overrideSwitchForTesting(true);
    BattlePassEnterEventRoute::miniRoute(driver.scene(), args, [&called] { ++called; });
    driver.run("expect-screen BattlePassEnterEventPopUp");
    EXPECT_EQ(popUp<BattlePassEnterEventPopUp>("BattlePassEnterEventPopUp").timeText(), "30 days");
    driver.run("tap BattlePassEnterEventPopUp/continueButton\nwait 1");
    // The second call ends when the button is pressed. The third, below, returns at once because
    // the pop-up has been shown.
    EXPECT_EQ(called, 2);
    BattlePassEnterEventRoute::miniRoute(driver.scene(), args, [&called] { ++called; });
    EXPECT_EQ(called, 3);
}

TEST_F(BattlePassScreensTest, ARewardIsTakenOnceFromAReachedStageAndStoredWhenPaid) {
    pass().overrideSwitchForTesting(true);
    // The first stages cost 1, 2 and 3 points, so 7 points reach stage 3 with 1 left over. The
    // next stage costs 5, hence the fraction 1/5, and the label shows 4.
    pass().setActivePointProgressBar(7);
    BattlePassRouteMainPopUp::openPopUp({});
    driver.run("expect-screen BattlePassMainPopUp");
    auto& main = popUp<BattlePassMainPopUp>("BattlePassMainPopUp");
    ASSERT_EQ(main.rows().size(), 44u);
    EXPECT_EQ(main.rows()[0]->pointText(), "0");
    EXPECT_EQ(main.stageText(), "4");
    EXPECT_EQ(main.fractionText(), "1/5");
    // The separator stands at the stage reached, index 3, and not on the row before it.
    EXPECT_TRUE(main.rows()[3]->hasSeparator());
    EXPECT_FALSE(main.rows()[2]->hasSeparator());

    // A stage not yet reached gives nothing.
    BattlePassMainPopUpOneRow& locked = *main.rows()[5];
    EXPECT_EQ(locked.passFreeItem().state(), BattlePassState::Available);
    locked.onRewardButtonClickedPassFree();
    EXPECT_EQ(locked.passRoyaleItem().state(), BattlePassState::Available);
    locked.onRewardButtonClickedPassRoyale();
    driver.run("wait 1\nexpect-no BattlePassRewardPopUp");

    // Stage 2 pays 100 coins once, however often it is tapped, and is stored as taken once paid.
    BattlePassMainPopUpOneRow& row = *main.rows()[2];
    ASSERT_EQ(row.passFreeItem().state(), BattlePassState::ReadyToTake);
    const int coins = player().coins;
    const size_t actions = actionCount();
    row.onRewardButtonClickedPassFree();
    // The second press comes before any frame has run, so the button must already refuse it. The
    // coin and action counts below show that one payment was made.
    row.onRewardButtonClickedPassFree();
    EXPECT_EQ(row.passFreeItem().state(), BattlePassState::Taken);
    driver.run("expect-screen BattlePassRewardPopUp");
    // The button already reads as taken, but the stored flag stays 0 until the reward pop-up is
    // collected.
    EXPECT_EQ(pass().stateContainer().battlePassButtonStatePassFree[2], 0);
    driver.run("tap BattlePassRewardPopUp/getButton\nwait 2\nexpect-no BattlePassRewardPopUp");
    EXPECT_EQ(pass().stateContainer().battlePassButtonStatePassFree[2], 1);
    EXPECT_EQ(player().coins, coins + 100);
    ASSERT_EQ(actionCount(), actions + 1);
    // The gift number is left open, as it comes from a running counter.
    EXPECT_THAT(ApiPendingActions::Instance().getPendingActions().back()->toJSON().ToString(),
                testing::AllOf(testing::HasSubstr(R"("type":66,"data":{"eventId":66,"giftId":)"),
                               testing::HasSubstr(R"("gift":{"coins":100})")));
}

TEST_F(BattlePassScreensTest, ThePetIsKeptOnTheRecordWithoutAnAction) {
    pass().overrideSwitchForTesting(true);
    // The image name decides the type here: the gift is empty, and NewPet makes it a pet reward.
    const auto params = BattlePassMainPopUpOneRow::getBattlePassRewardPopUpParams({}, "NewPet");
    EXPECT_EQ(params.type, BattlePassRewardType::Pet);
    const size_t actions = actionCount();
    int paid = 0;
    BattlePassGiftRoute::battlePassRewardPopUp(driver.scene(), params, [&paid] { ++paid; });
    driver.run("expect-screen BattlePassRewardPopUp\ntap BattlePassRewardPopUp/closeButton\nwait 1");
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(player().isBattlePassPetBought);
    // The pet is noted as a flag on the player alone, so the queue must be as long as before.
    EXPECT_EQ(actionCount(), actions);
}

TEST_F(BattlePassScreensTest, TheTicketIsPricedInDollarsAndADayIsOne) {
    BattlePassRoyaleTicketPopUp::createPopUp(driver.scene(), {.priceString = "6.99"});
    driver.run("expect-screen BattlePassRoyaleTicketPopUp");
    EXPECT_EQ(popUp<BattlePassRoyaleTicketPopUp>("BattlePassRoyaleTicketPopUp").buyCaption(), "6.99$");
    // Closed before the next pop-up opens, so the two do not overlap.
    driver.run("tap BattlePassRoyaleTicketPopUp/closeButton\nwait 1");
    BattlePassEnterEventPopUp::createPopUp(driver.scene(), {.daysLeft = 1});
    driver.run("expect-screen BattlePassEnterEventPopUp");
    // One day takes the singular, unlike the 30 days in the first test.
    EXPECT_EQ(popUp<BattlePassEnterEventPopUp>("BattlePassEnterEventPopUp").timeText(), "1 day");
}

} // namespace
} // namespace zovav
