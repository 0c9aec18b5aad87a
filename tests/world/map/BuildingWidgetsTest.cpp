#include "world/map/buildings/BuildingWidgets.h"

#include "framework/util/TimeUtilsMS.h"
#include "stage/StageFixture.h"
#include "stage/draw/Sprite.h"
#include "world/WorldClasses.h"

namespace zovav {
namespace {

constexpr std::string_view kTimer = R"(<node class="BuildingTimer" doneSprite="ui/booster-super">
  <sprite id="background" sprite="ui/booster-hammer"/>
  <button id="timerBtn" size="100"/>
  <progress id="progress" size="100 20"><sprite id="bar" sprite="ui/booster-hammer"/></progress>
  <sprite id="done" sprite="ui/booster-hammer" active="false"/>
</node>)";

class BuildingWidgetsTest : public StageFixture {
protected:
    BuildingWidgetsTest() { registerWorldClasses(); }

    BuildingTimer& timer() { return *show(kTimer).component<BuildingTimer>(); }
};

TEST_F(BuildingWidgetsTest, TheTimerFillsAndFinishesWithoutDividingByNothing) {
    BuildingTimer& bar = timer();
    const std::int64_t now = TimeUtilsMS::Now();
    bar.setTimeEnd(now - 10'000, now + 30'000);
    EXPECT_FLOAT_EQ(bar.fraction(), 0.25f);
    runSeconds(10.5f);
    EXPECT_FLOAT_EQ(bar.fraction(), 0.5f);

    // A clock set back before the start restarts the bar from empty.
    bar.setTimeEnd(now + 60'000, now + 120'000);
    EXPECT_FLOAT_EQ(bar.fraction(), 0);

    // No time to run: empty while the start is now, done once it has passed.
    const std::int64_t later = TimeUtilsMS::Now();
    bar.setTimeEnd(later, later);
    EXPECT_FLOAT_EQ(bar.fraction(), 0);
    EXPECT_FALSE(bar.finished());
    runSeconds(1.5f);
    EXPECT_TRUE(bar.finished());
    EXPECT_FLOAT_EQ(bar.fraction(), 1);
    EXPECT_FALSE(bar.get<ProgressBar>("progress").node().isActive());
    EXPECT_TRUE(bar.node().findNode("done")->isActive());
    EXPECT_EQ(bar.get<SpriteWidget>("background").sprite()->name, "ui/booster-super");

    int taps = 0;
    bar.onTimerClick = [&taps] { ++taps; };
    bar.get<Button>("timerBtn").signalOnClick.raise();
    EXPECT_EQ(taps, 1);
}

TEST_F(BuildingWidgetsTest, TheTimerStandsOverItsObjectUnlessAPanelWouldCoverIt) {
    Node& timerNode = timer().node();
    timerNode.setSize({100, 40});
    Node& topBar = stage().root().addChild("topBar");
    topBar.setSize({400, 100});
    topBar.setPosition({0, 300});
    Node& button = stage().root().addChild("button");
    button.setSize({100, 100});
    button.setPosition({300, -300});
    BuildingTimer& bar = *timerNode.component<BuildingTimer>();
    bar.standAt({0, 280}, {&topBar, &button});
    // Pushed out from under the bar, toward the side that its middle was on.
    EXPECT_FLOAT_EQ(timerNode.position().y, 230);

    bar.standAt({300, -260}, {&topBar, &button});
    EXPECT_FLOAT_EQ(timerNode.position().y, -230);

    // Where nothing covers it, or the panel has gone, it stands where it was put.
    bar.standAt({0, 100}, {&topBar, &button});
    EXPECT_FLOAT_EQ(timerNode.position().y, 100);
    bar.standAt({0, 280}, {&topBar, &button});
    topBar.setActive(false);
    runFrames();
    EXPECT_FLOAT_EQ(timerNode.position().y, 280);
}

TEST_F(BuildingWidgetsTest, TheTimerStaysOnTheScreenAndClearOfEveryPanel) {
    Node& timerNode = timer().node();
    timerNode.setSize({100, 40});
    const Rect screen = stage().root().worldRect();
    BuildingTimer& bar = *timerNode.component<BuildingTimer>();

    // Over an object at the right edge, it comes back whole, as high as it was put.
    bar.standAt({screen.max.x - 10, 0}, {});
    EXPECT_FLOAT_EQ(timerNode.worldRect().max.x, screen.max.x);
    EXPECT_FLOAT_EQ(timerNode.position().y, 0);

    // Under the counters, with the settings button just below them: pushed down past the button too, where moving
    // away from the counters alone left it under the button.
    Node& counters = stage().root().addChild("counters");
    counters.setSize({600, 100});
    counters.setPosition({0, screen.max.y - 50});
    Node& settings = stage().root().addChild("settings");
    settings.setSize({300, 100});
    settings.setPosition({0, screen.max.y - 150});
    bar.standAt({0, screen.max.y - 30}, {&counters, &settings});
    EXPECT_FLOAT_EQ(timerNode.worldRect().max.y, screen.max.y - 200);

    // Beside a column of buttons at the right edge that fills the screen's height, it stands to their left.
    Node& column = stage().root().addChild("column");
    column.setSize({150, screen.height()});
    column.setPosition({screen.max.x - 75, 0});
    bar.standAt({screen.max.x - 40, 0}, {&column});
    EXPECT_FLOAT_EQ(timerNode.worldRect().max.x, screen.max.x - 150);
    EXPECT_FLOAT_EQ(timerNode.position().y, 0);
}

TEST_F(BuildingWidgetsTest, TheCountdownStopsAtZeroOnlyWhenAskedTo) {
    Node& node = show(R"(<label class="TextTimer" size="300 60"/>)");
    TextTimer& countdown = *node.component<TextTimer>();
    int ups = 0;
    countdown.signalTimeIsUp.add(nullptr, [&ups] { ++ups; });
    countdown.autoFinish = false;
    countdown.setTimeEnd(TimeUtilsMS::Now() + 2'000);
    EXPECT_EQ(node.component<Label>()->text(), "2s");
    runSeconds(4);
    EXPECT_EQ(node.component<Label>()->text(), "0s");
    EXPECT_EQ(ups, 0);

    countdown.autoFinish = true;
    runSeconds(1.1f);
    EXPECT_EQ(ups, 1);
    runSeconds(2);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(node.component<Label>()->text(), "");
}

TEST_F(BuildingWidgetsTest, TheArrowIsOpaqueBeforeItIsFull) {
    Node& node = show(R"(<node class="EditingArrow" duration="0.5">
      <sprite id="background" sprite="ui/booster-hammer"/><sprite id="hover" sprite="ui/booster-hammer"/>
      <progress id="progress" size="100 20"><sprite id="bar" sprite="ui/booster-hammer"/></progress>
    </node>)");
    runSeconds(0.2f);
    EXPECT_NEAR(node.find("hover")->alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(node.component<EditingArrow>()->find<ProgressBar>("progress")->value(), 0.4f, 0.05f);
    runSeconds(0.21f);
    EXPECT_EQ(node.find("background")->alpha(), 1);
    EXPECT_LT(node.component<EditingArrow>()->find<ProgressBar>("progress")->value(), 1);
    runSeconds(0.1f);
    EXPECT_EQ(node.component<EditingArrow>()->find<ProgressBar>("progress")->value(), 1);
}

} // namespace
} // namespace zovav
