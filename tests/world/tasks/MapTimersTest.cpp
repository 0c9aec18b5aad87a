/*
 * Checks which tasks put a timer over the map, where it stands, and what a tap on it does. SetUp()
 * puts in a small book; a test then sets the player's progress and usually draws the map again, in
 * that order, because the drawn timers follow from the progress. One test lets a scene put the
 * timer up instead. Timers are looked up through the state group that the task belongs to.
 */
#include "framework/loading/LoadingTask.h"
#include "framework/util/TimeUtilsMS.h"
#include "world/map/Isometric.h"
#include "world/map/WorldRenderer.h"
#include "world/map/WorldStateInfo.h"
#include "world/map/buildings/BuildingWidgets.h"
#include "world/tasks/TasksActionViewer.h"
#include "world/tasks/TasksFixture.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int64_t kMinute = TimeUtilsMS::kMinute;

// The fountain is mended over an hour, its timer standing over the mended fountain, while a little scene plays; the
// litter's task has no timer of its own.
constexpr std::string_view kBook = R"({"d": [{"di": 1, "t": [
    {"ti": 5, "s": 1, "gi": "fountain", "tca": "timer-fountain",
     "si": [{"st": "mended", "se": 1}, {"st": "working", "se": 10}],
     "a": [{"t": 11, "i3": 3600, "s1": "fountain-mended"}, {"t": 14}]},
    {"ti": 6, "s": 1, "gi": "fountain-litter", "si": [{"st": "cleared", "se": 1}, {"st": "cleared", "se": 10}]}]}],
  "cd": [{"t": [{"ti": "timer-fountain", "a": [{"t": 4, "f1": 1}]}]}]})";

class MapTimersTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        useBook(kBook);
    }

    // Gives null when the group has no timer, but the group itself must exist. The group keeps
    // ownership, so ask again after a step that may take the timer away.
    BuildingTimer* timerOver(const std::string& groupId) { return map().getStateGroup(groupId)->timer.get(); }

    /// Draws the map again, as the hub does when it opens.
    void redraw(std::shared_ptr<const IWorldStateInfo> whose) {
        map().destroyWorld();
        LoadingTaskExecutor::execute(map().getDrawAllWorldLoadingTask(std::move(whose)), {}, {});
        driver.runSeconds(2);
        ASSERT_TRUE(map().drawn());
    }

    // The time left is in milliseconds from now; a negative value gives a timer that has already
    // run out.
    static CompletedTask onTimer(int taskId, int64_t left) {
        return {.taskId = taskId, .serverId = TaskManager::ServerID_Timer, .endTime = TimeUtilsMS::Now() + left};
    }
};

TEST_F(MapTimersTest, OnlyTasksOnTheirTimersOfTheOrdinaryBookGiveTheirGroupsTimers) {
    // Three cases at once: task 5 is on its timer, task 6 carries a plain server id, and task 99
    // is not in the book. Only the first gives a timer.
    setProgress(10, {onTimer(5, 20 * kMinute), {.taskId = 6, .serverId = 10}, onTimer(99, kMinute)});
    const auto timers = WorldHolder::Instance().getTimerGroups(player().completedTasks);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers.begin()->first, "fountain");
    EXPECT_EQ(timers.begin()->second.task->taskId, 5);
    EXPECT_EQ(timers.begin()->second.finishedAtTime, TimeUtilsMS::Now() + 20 * kMinute);
    // The 3600 in the book's action comes back as 60 minutes in milliseconds.
    EXPECT_EQ(timers.begin()->second.duration, 60 * kMinute);

    // A timer that ran out a second ago still has its group listed, marked as finished, even
    // though the book gives task 6 no timed action.
    setProgress(10, {{.taskId = 5, .serverId = 10}, onTimer(6, -1000)});
    const auto ended = WorldHolder::Instance().getTimerGroups(player().completedTasks);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended.begin()->first, "fountain-litter");
    EXPECT_TRUE(ended.begin()->second.finished);
}

TEST_F(MapTimersTest, TheDrawnMapShowsTheTimerOverItsObjectAndATapOffersToFinishIt) {
    run("give coins 3000");
    setProgress(10, {onTimer(5, 15 * kMinute)});
    redraw(std::make_shared<PlayersWorldStateInfo>());
    BuildingTimer* timer = timerOver("fountain");
    ASSERT_NE(timer, nullptr);
    // With 15 of 60 minutes left, 45 have passed, which makes 0.75.
    EXPECT_NEAR(timer->fraction(), 0.75f, 0.01f);
    EXPECT_FALSE(timerOver("fountain-litter"));

    // Over the object that the task names, a little above its top.
    const SerObject& fountain = *map().getIsoById("fountain-mended");
    const glm::vec3 above = Isometric::IsoToScreen(fountain.position + glm::vec3(0, fountain.size.y * 0.8f, 0));
    EXPECT_FLOAT_EQ(timer->node().position().x, above.x);
    EXPECT_FLOAT_EQ(timer->node().position().y, above.y);
    EXPECT_EQ(timer->node().parent(), &map().worldUIRoot());

    timer->get<Button>("timerBtn").signalOnClick.raise();
    run("expect-screen SpeedUpPopUp\n tap SpeedUpPopUp/speedUpButton\n wait 3");
    // The rest of the scene has played, and the timer is gone.
    EXPECT_EQ(player().getCompletedTaskById(5, false)->serverId, TaskManager::ServerID_Done);
    EXPECT_EQ(timerOver("fountain"), nullptr);
}

TEST_F(MapTimersTest, ATimerUpOnTheMapGoesOnWithTheSceneForNothing) {
    setProgress(10, {onTimer(5, 2000)});
    redraw(std::make_shared<PlayersWorldStateInfo>());
    BuildingTimer* timer = timerOver("fountain");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->finished());
    // Read before the tap, so that the last check can show that going on after the timer has run
    // out costs no coins.
    const int coins = player().coins;
    driver.runSeconds(3);
    EXPECT_TRUE(timer->finished());
    timer->get<Button>("timerBtn").signalOnClick.raise();
    driver.runSeconds(3);
    EXPECT_EQ(player().getCompletedTaskById(5, false)->serverId, TaskManager::ServerID_Done);
    EXPECT_EQ(player().coins, coins);
}

TEST_F(MapTimersTest, AScenePuttingATaskOnItsTimerShowsItThere) {
    setProgress(10, {});
    ASSERT_NE(TasksActionViewer::Instance(), nullptr);
    bool ended = false;
    TasksActionViewer::Instance()->showTaskActions(*manager().getTaskById(5), [&ended](bool) { ended = true; });
    driver.runSeconds(5);
    EXPECT_TRUE(ended);
    BuildingTimer* timer = timerOver("fountain");
    ASSERT_NE(timer, nullptr);
    // Some 5 s of an hour are about 0.0014, well within the tolerance. The scene has already
    // reported its end although the timer has only just begun.
    EXPECT_NEAR(timer->fraction(), 0, 0.01f);
    EXPECT_EQ(timer->info()->task->taskId, 5);
}

TEST_F(MapTimersTest, AFriendsMapShowsNoTimers) {
    setProgress(10, {onTimer(5, 15 * kMinute)});
    // The player and the friend both have task 5 on a running timer, so the lack of one on the map
    // must come from whose state is drawn.
    PlayerShort friendRecord;
    friendRecord.completedTasks = {onTimer(5, 15 * kMinute)};
    redraw(std::make_shared<FriendWorldStateInfo>(friendRecord));
    EXPECT_EQ(timerOver("fountain"), nullptr);
    EXPECT_TRUE(map().worldUIRoot().children().empty());
}

} // namespace
} // namespace zovav
