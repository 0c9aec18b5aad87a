/*
 * Runs text scripts through a Driver against the game and checks taps, error messages, films,
 * pausing and saving by their effects. The driver starts from player profiles kept with the tests,
 * and a line such as "profile regular" brings the game up. The show() helper lays a panel over
 * that game, and expectFailure() checks the text of the exception that a bad script throws. State
 * carries over between runs, so a later script acts on the scene that the earlier one left.
 */
#include "drive/Driver.h"
#include "autoplay/Screen.h"
#include "drive/Camera.h"
#include "drive/gallery/FilmStrip.h"
#include "framework/core/EachSecond.h"
#include "framework/storage/KeyValue.h"
#include "platform/Environment.h"
#include "stage/Stage.h"
#include "stage/input/Collider.h"
#include "stage/templates/Templates.h"
#include "support/SourceDir.h"
#include "world/map/SnapshotPanel.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public testing::Test {
protected:
    /// Puts a template above the whole game.
    Node& show(std::string_view content) {
        Templates::Instance().define("test", fmt::format(R"(<panel above="9000" fill="screen">{}</panel>)", content));
        Node* root = Templates::Instance().instantiate("test", Stage::Instance().root());
        driver_.run("expect test");
        return *root;
    }

    void expectFailure(const std::string& script, const std::string& message) {
        EXPECT_THAT([&] { driver_.run(script); }, ThrowsMessage<ScriptFailure>(HasSubstr(message))) << script;
    }

    // Stands above driver_, which takes it in its constructor: members are built in the order of
    // their declaration.
    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(DriverTest, TapsOnlyWhatThePlayerCouldReach) {
    driver_.run("profile regular");
    Node& screen = show(R"(
        <collider id="covered" size="100"/><collider id="cover" size="200"/>
        <collider id="outside" x="3000" size="100"/><collider id="clear" x="300" size="100" alpha="0"/>
        <node id="row" y="300"><collider id="buy" size="100"/></node>
        <node id="copy" y="-300"><collider id="buy" size="100"><label text="Buy &quot;it&quot;"/></collider></node>)");
    // The rename gives two siblings called "row", so row[1] is the second, counted from 0, and
    // row[2] finds nothing.
    screen.findNode("copy")->setName("row");
    int clicks = 0;
    // The last collider is the buy button of the second row, and only its clicks count: none from
    // "tap buy", one from row[1] and two from the repeat make 3.
    screen.findAll<Collider>().back()->signalOnClick.add(&driver_, [&clicks] { ++clicks; });

    driver_.run(R"(tap buy
                   tap test/row[1]/buy  # the second row
                   repeat 2 tap-text "Buy \"it\"")");
    EXPECT_EQ(clicks, 3);
    // In order: under another collider, off the screen, fully transparent, an index past the two
    // rows, and a buy that is not inside cover.
    for (const char* name : {"covered", "outside", "clear", "row[2]/buy", "cover/buy"}) {
        EXPECT_FALSE(Screen::tapPoint(name)) << name;
    }
    expectFailure("tap covered", "cover buy buy");
}

TEST_F(DriverTest, ReportsWrongScripts) {
    expectFailure("jump", "unknown command 'jump'");
    expectFailure("tap", "usage: tap NAME");
    expectFailure("tap one two", "usage: tap NAME");
    expectFailure("skip soon", "'soon' is not a number");
    expectFailure("type \"open", "quote is not closed");
    expectFailure("profile nobody", "can't read");
}

TEST_F(DriverTest, ALoggedErrorFailsUnlessExpectedAndAnExpectedOneMustCome) {
    driver_.run("expect-error foreseen\nexpect-error absent");
    Log::error("a foreseen fault");
    driver_.run("wait 0.1");
    // Logged during the next frame, so the fault arises while the wait runs and makes that command
    // fail.
    EachSecond::onNextFrame([] { Log::error("a surprise"); });
    expectFailure("wait 0.1", "a surprise");
    EXPECT_THAT([&] { driver_.finish(); }, ThrowsMessage<ScriptFailure>(HasSubstr("\"absent\" was never logged")));
}

TEST_F(DriverTest, AFilmOfAClosingPopUpOutlivesTheMapsPictureBehindIt) {
    driver_.run("profile regular\nopen social/InviteForCoinsPopUp\ntap continueButton");
    // The map's frozen picture is freed while the film records, 0.3 s after the pop-up has gone.
    FilmStrip::record(driver_, Rect::centered({0, 60}, {1600, 900}), 0.05f, 0.25f);
    // The first frame's middle shows the game, not the bare board under it.
    const Image sheet = driver_.capture();
    // An eighth of the width and a quarter of the height is the middle of the first cell when
    // frames lie four across and two down.
    EXPECT_NE(sheet.at(sheet.size().x / 8, sheet.size().y / 4), (Rgba{0x41, 0x35, 0x72, 255}));
}

// A picture brings the map's pages in; frozen behind a pop-up, the map lets them go, and gets them back between frames
// that are not drawn, as in the game, rather than after a second of the machine's time.
TEST_F(DriverTest, TheMapFrozenBehindAPopUpComesBackSoonAfterItClosesAsInTheGame) {
    driver_.run("profile regular\nwait-loaded\nwait 3\ndismiss-until ChooseLevelScene");
    driver_.capture();
    driver_.run("tap settingsButton\nwait 1");
    const auto isFrozen = [] {
        const SnapshotPanel* still = Stage::Instance().root().findFirst<SnapshotPanel>();
        return still && still->isSnapshotCreated();
    };
    ASSERT_TRUE(isFrozen());
    driver_.run("tap closeButton");
    driver_.waitUntil(
        "the map to come back", [&] { return !isFrozen(); }, 1);
}

TEST_F(DriverTest, ClosingRunsThePausePathOnceAndTheSaveOutlivesARestart) {
    driver_.run("store-int pauses 10\nprofile regular");
    EachSecond::Instance().signalOnPause.add(&driver_,
                                             [] { KeyValue::writeInt("pauses", KeyValue::readInt("pauses") + 1); });
    const std::int64_t start = environment().clock();
    driver_.run("minimise 2h");
    EXPECT_NEAR(environment().clock() - start, 7'200'000, 20);

    driver_.game().setPaused(true);
    driver_.run("restart\nwait-loaded");
    // 10 were stored, minimising adds 1, and setPaused and the restart together add 1: closing a
    // game that is already paused must not run the handler again.
    EXPECT_EQ(KeyValue::readInt("pauses"), 12);
    driver_.finish();
}

} // namespace
} // namespace zovav
