/*
 * Runs the game through a scripted driver, taps entries of the test panel and then checks both
 * what the panel shows and what reached the game's singletons. The fixture turns debugging on,
 * loads a profile and opens the panel, so a test begins at the page list. State in the singletons
 * is read directly, and messages to the advert network are caught by a receiver attached
 * beforehand. The last test uses its own driver with the panel switched off.
 */
#include "devtools/GameTestDevice.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/Api.h"
#include "devtools/FPSDisplay.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "events/backend/BackendEventsManager.h"
#include "framework/native/SdkParcel.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/popups/LevelPopUp.h"
#include "platform/Environment.h"
#include "stage/Stage.h"
#include "support/RecordingReceiver.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

/// The whole game as a debug build, on the hub with the test panel open.
class TestPanelTest : public testing::Test {
protected:
    TestPanelTest() { driver_.run("debug on\nprofile regular\ntap-panel Test\ntap-panel \"--Not Selected--\""); }
    // The flag is set through a global accessor and would otherwise stay on for tests that run
    // later in the same process.
    ~TestPanelTest() override { environment().debugBuild = false; }

    // Declared before driver_, which is handed it on construction and is destroyed first.
    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(TestPanelTest, SendingLevelOneQueuesTheScoreOfIndexMinusOneWhichChangesNothing) {
    // A copy, so that it still holds the old scores when compared after the tap.
    const std::vector<int> levels = Api::Instance().currentPlayer().level;
    driver_.run("tap-panel Levels\nexpect-panel 0/0/1\ntap-panel \"Send to backend\"");

    const PendingActionList actions = ApiPendingActions::Instance().getPendingActions();
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(actions.empty());
    const auto* passed = dynamic_cast<const LevelPassedAction*>(actions.back().get());
    ASSERT_NE(passed, nullptr);
    // The action carries -1, which is no index into the player's level list, and that list must
    // equal the copy taken before.
    EXPECT_EQ(passed->scoreData.level, -1);
    EXPECT_EQ(passed->scoreData.score, 100);
    EXPECT_TRUE(passed->scoreData.sign.has_value());
    EXPECT_EQ(Api::Instance().currentPlayer().level, levels);
}

TEST_F(TestPanelTest, TheSalesPageListsTheScheduledEventsThatRunNow) {
    driver_.run("tap-panel Sales\nexpect-panel \"No sale\"");
    const std::int64_t now = TimeUtilsMS::Now();
    auto running = std::make_shared<BackendEventData>();
    running->id = 3;
    running->type = BackendEventsTypes::BirdTreeEvent;
    running->startDate = now;
    // Two days in milliseconds, 2 × 86,400,000; the end date checked below is the start plus this.
    running->duration = 172'800'000;
    // Copies the first event, so both share the id 3 and the duration; the changes below leave the
    // first one as it was.
    auto later = std::make_shared<BackendEventData>(*running);
    later->type = BackendEventsTypes::BonusCollection;
    later->startDate = now + 3'600'000;
    BackendEventsManager::Instance().updateActiveEvents({running, later}, now, now);

    driver_.run("expect-panel \"Type: bird-tree-event\"\nexpect-panel \"Id: 3\"");
    const auto* panel = Stage::Instance().root().findFirst<UGameTestDeviceUi>();
    EXPECT_FALSE(panel->placeOf("Type: bonus-collection-3")) << "not yet begun";
    EXPECT_TRUE(panel->placeOf("End date: " + TimeUtilsMS::getDateAndTimeString(now + 172'800'000)));
}

TEST_F(TestPanelTest, TheCampaignStartsNowHoweverOldThePlayersRecordIs) {
    Player player = Api::Instance().currentPlayer();
    // Puts the record two days back, so a start time taken from it instead of the clock would
    // already lie in the past.
    player.lastUpdateTime = TimeUtilsMS::Now() - 2LL * 86'400'000;
    Api::Instance().updatePlayer(std::move(player));
    driver_.run("tap-panel \"Bonus Collection\"\nexpect-panel \"Is active: false\"\ntap-panel \"Start event\"\n"
                "expect-screen ChooseLevelScene\nexpect-panel \"Is active: true\"");
}

TEST_F(TestPanelTest, OpeningALevelAsABonusLevelTwiceOpensOnePopUp) {
    driver_.run("tap-panel Levels\ntap-panel \"Open as BonusCollection\"\ntap-panel \"Open as BonusCollection\"\n"
                "tap-panel x\nexpect-screen LevelPopUp\nwait 2");
    // Counts the pop-ups, because the screen check above would pass with two of them as well. The
    // wait before it gives a second one time to appear.
    EXPECT_EQ(Stage::Instance().root().findAll<LevelPopUp>().size(), 1U);
}

TEST_F(TestPanelTest, HideMeHidesTheButtonUntilTheGameComesBack) {
    driver_.run("tap-panel X\ntap-panel \"Hide me\"\nwait 1");
    const auto* panel = Stage::Instance().root().findFirst<UGameTestDeviceUi>();
    EXPECT_FALSE(panel->isWindowOpened());
    EXPECT_FALSE(panel->placeOf(UGameTestDeviceUi::FEATURE_NAME));
    const Viewport& viewport = Stage::Instance().viewport();
    // The point is 4 pixels in from the right edge and 4 along the other axis, converted from
    // pixels to the stage's units.
    EXPECT_FALSE(panel->takesPressAt(viewport.toUnits({static_cast<float>(viewport.pixelSize().x) - 4, 4})))
        << "a tap on its corner goes to the game";
    driver_.run("minimise 1s\ntap-panel Test\nexpect-panel \"Hide me\"");
}

TEST_F(TestPanelTest, TheAdvertsPageAsksTheAdvertNetworkForItsDebuggingView) {
    // Attached before the taps, so the message is recorded when the panel sends it.
    const auto network = RecordingReceiver::attach(NativeTransport::kAdverts);
    driver_.run("tap-panel \"AppLovin MAX\"\ntap-panel \"Show MAX Debugger\"");
    ASSERT_EQ(network->received.size(), 1U);
    EXPECT_EQ(SdkParcel::readFromString(network->received.front()).methodName, "enableDebug");
}

// The gallery's pictures are of the game a player sees, even where a debug build's server is wanted.
TEST(TestPanelHiddenTest, ADebugBuildDrivenWithoutThePanelHasNeitherItNorTheFrameTime) {
    Camera camera;
    Driver driver({.profileDir = sourceDir() / "tests/game/profiles", .testPanel = false}, camera);
    driver.run("debug on\nprofile regular\nexpect-no-panel");
    EXPECT_EQ(Stage::Instance().root().findFirst<FPSDisplay>(), nullptr);
    // There is no fixture here to switch the flag off. The checks on the line above do not end the
    // test when they fail, so this is still reached.
    environment().debugBuild = false;
}

} // namespace
} // namespace zovav
