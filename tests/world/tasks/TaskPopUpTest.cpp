/*
 * Opens the tasks pop-up in a running scene, moves the driver's clock on and reads back its rows,
 * labels and saved state. Progress is written with setProgress before an opening, because the
 * pop-up works out what is new, unchanged or done from it and from the tasks it showed last time.
 * That is why several tests open, close and open again, and why the seconds run in between matter:
 * rows come in and leave one after another. Further tests cover the layout in the languages, the
 * first-session funnel and the row for the billboard's videos.
 */
#include "world/tasks/TaskPopUp.h"

#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "framework/json/Json.h"
#include "framework/loading/LoadingTask.h"
#include "framework/storage/KeyValue.h"
#include "framework/text/Languages.h"
#include "framework/text/Translation.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/analytics/FirstSession.h"
#include "shell/popups/TapShield.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/Stage.h"
#include "stage/draw/Rect.h"
#include "stage/widgets/Label.h"
#include "world/tasks/TasksFixture.h"

#include <fmt/format.h>

namespace zovav {
namespace {

using Mode = TaskPopUpOneRow::ButtonMode;

/// Day 1 of three tasks, the third on a timer of an hour; day 2 costs nothing.
constexpr std::string_view kBook = R"({"d": [
    {"di": 1, "t": [{"ti": 1, "s": 2, "t": "Pull the weeds"}, {"ti": 2, "s": 3, "t": "Mend the fence"},
                    {"ti": 3, "s": 1, "t": "Fill the fountain", "a": [{"t": 11, "i3": 3600}]}]},
    {"di": 2, "t": [{"ti": 4, "s": 0}]}]})";

/// One task on a timer of 30 days, so that its row can count down from days to seconds.
constexpr std::string_view kMonthBook = R"({"d": [
    {"di": 1, "t": [{"ti": 1, "s": 1, "t": "Build the barn", "a": [{"t": 11, "i3": 2592000}]}]}]})";

// Installs a known book for the tests and gives them short ways to open, read and close the
// pop-up.
class TaskPopUpTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        // Goes in after the fixture's own set-up. A test that wants other tasks calls useBook
        // again, and so does one that restarts the game.
        useBook(kBook);
    }

    // The pop-up is handed to a callback that writes to a local of this method, so it has to
    // arrive within the 0.1 s run here. That run is also short enough that new rows have not come
    // in yet: tests rely on an empty list straight after open().
    TaskPopUp& open() {
        TaskPopUp* shown = nullptr;
        TaskPopUp::createPopUp(scene(), {}).then([&shown](TaskPopUp& popUp) { shown = &popUp; });
        driver.runSeconds(0.1f);
        EXPECT_NE(shown, nullptr);
        return *shown;
    }

    // Lists the button modes in the order of rows(), so one ElementsAre checks the number of rows,
    // their order and their state together.
    static std::vector<Mode> modes(const TaskPopUp& popUp) {
        std::vector<Mode> found;
        for (const TaskPopUpOneRow* row : popUp.rows()) {
            found.push_back(row->buttonMode());
        }
        return found;
    }

    static std::string text(const TaskPopUp& popUp, std::string_view id) { return popUp.get<Label>(id).text(); }

    // Saves the code, resets the translation and loads it again, then waits for the load to be
    // done, so that the caller can build a row in the new language at once.
    void useLanguage(std::string_view code) {
        Translation::saveLanguage(code);
        Translation::resetLanguage();
        LoadingTaskExecutor::execute(Translation::Instance().getLoadingTask());
        driver.waitUntil("the language's texts", [] { return Translation::Instance().isInitDone(); });
    }

    // Runs a second after the hide, so that the next opening does not meet the old pop-up on its
    // way out.
    void close(TaskPopUp& popUp) {
        popUp.hide();
        driver.runSeconds(1);
    }
};

TEST_F(TaskPopUpTest, NewTasksArriveOneByOneAndADoneOneLeavesWhenShownAgain) {
    // Task 3 is recorded at step 1 with an end time of 0, so its timer is long over and its row
    // offers the free finish. Tasks 1 and 2 have no record and show "do it".
    setProgress(10, {{.taskId = 3, .serverId = 1, .endTime = 0}});
    TaskPopUp& first = open();
    EXPECT_EQ(text(first, "dayTitle"), "Day 1");
    EXPECT_TRUE(first.rows().empty());
    // With the 0.1 s of open() this is 0.4 s after the opening: one row is in, the other two are
    // still to come.
    driver.runSeconds(0.3f);
    EXPECT_EQ(first.rows().size(), 1u);
    driver.runSeconds(2);
    EXPECT_THAT(modes(first), testing::ElementsAre(Mode::DoIt, Mode::DoIt, Mode::FinishWithTimerFinished));
    close(first);

    // A serverId of 10 stands for a finished task. Task 1 was shown unfinished last time, which is
    // what gives it a ticked row now.
    setProgress(10, {{.taskId = 1, .serverId = 10}, {.taskId = 3, .serverId = 1, .endTime = 0}});
    TaskPopUp& again = open();
    // What was shown stands at once, the done task with its tick, until it leaves.
    EXPECT_THAT(modes(again), testing::ElementsAre(Mode::Done, Mode::DoIt, Mode::FinishWithTimerFinished));
    // 1.3 s after the opening the ticked row is gone, and the saved list of shown tasks has
    // dropped it too, so a third opening would not tick it again.
    driver.runSeconds(1.2f);
    EXPECT_THAT(modes(again), testing::ElementsAre(Mode::DoIt, Mode::FinishWithTimerFinished));
    EXPECT_THAT(manager().getShownTasksState().visibleTasks, testing::ElementsAre(2, 3));
    driver.runSeconds(3);
    EXPECT_EQ(text(again, "dayPercentage"), "33%"); // 2 of the day's 6 stars
}

TEST_F(TaskPopUpTest, ANewDayOpensWithItsOwnTasksAndNoneOfTheDayBefore) {
    TaskPopUp& first = open();
    driver.runSeconds(3);
    ASSERT_EQ(first.rows().size(), 3u);
    close(first);

    // Finishing all three tasks of day 1 makes day 2 the current one, with task 4 as its single
    // task.
    setProgress(10, {{.taskId = 1, .serverId = 10}, {.taskId = 2, .serverId = 10}, {.taskId = 3, .serverId = 10}});
    TaskPopUp& next = open();
    EXPECT_EQ(text(next, "dayTitle"), "Day 2");
    EXPECT_TRUE(next.rows().empty()) << "day 1's rows stand ticked under day 2's title";
    driver.runSeconds(3);
    EXPECT_THAT(modes(next), testing::ElementsAre(Mode::DoIt));
    // The saved list is replaced by the new day's, not added to: 1, 2 and 3 are no longer in it.
    EXPECT_THAT(manager().getShownTasksState().visibleTasks, testing::ElementsAre(4));
}

TEST_F(TaskPopUpTest, NoRowTakesATapWhileADoneRowLeavesAndTheRowsBelowMoveUp) {
    manager().setScenePlayer(nullptr, nullptr);
    // Records the scenes asked for instead of playing them, so a tap that gets through to a row
    // shows up in `played`.
    FakeScenePlayer scenes;
    manager().setScenePlayer(&scenes, &scenes);
    // This first opening makes the rows known. Without it the second would bring them in as new,
    // and there would be no done row to leave.
    setProgress(10, {{.taskId = 3, .serverId = 1, .endTime = 0}});
    TaskPopUp& first = open();
    driver.runSeconds(3);
    close(first);
    setProgress(10, {{.taskId = 1, .serverId = 10}, {.taskId = 3, .serverId = 1, .endTime = 0}});
    // Taken before open(), which itself runs 0.1 s, so the times below count from the opening
    // itself.
    const float opened = static_cast<float>(driver.clockSinceStart()) / 1000;
    TaskPopUp& popUp = open();
    ASSERT_THAT(modes(popUp), testing::ElementsAre(Mode::Done, Mode::DoIt, Mode::FinishWithTimerFinished));
    // Looks the row up afresh for each tap, as rows move. While the done row stands, index 1 is
    // the fence's row with "doItButton"; once it has gone, index 1 is the fountain's row with
    // "freeFinishButton".
    const auto button = [&popUp](std::string_view id) {
        return popUp.rows()[1]->get<CandyButton>(id).node().worldRect().center();
    };
    // The done row starts leaving 0.3 s after the opening, fades out and goes at 1.1 s; the fence's row below it
    // is about to move up into its place.
    for (const float at : {0.35f, 0.6f, 0.85f}) {
        // Runs just what is missing up to `at`, so the frames spent on earlier taps do not add up.
        // For 0.35 the first run is about 0.25 s, as open() has used 0.1.
        driver.runSeconds(at - (static_cast<float>(driver.clockSinceStart()) / 1000 - opened));
        // The done row must still be in the list, or the tap would fall outside the time this test
        // is about.
        ASSERT_EQ(popUp.rows().size(), 3u) << at;
        driver.tapAt(button("doItButton"));
        driver.runFrames(2);
        EXPECT_THAT(scenes.played, testing::IsEmpty()) << "a tap " << at << " s after the opening";
    }
    driver.waitUntil("the done row to go", [&] { return popUp.rows().size() == 2; });
    // Laid out again, a tap reaches the row that now stands there, once the quick taps before have settled.
    driver.runSeconds(TapShield::kSettleSeconds);
    EXPECT_FALSE(popUp.rowsMoving());
    driver.tapAt(button("freeFinishButton"));
    driver.runSeconds(0.5f);
    EXPECT_THAT(scenes.played, testing::ElementsAre("continue 3"));
}

/// Whether `inner` lies within `outer`, both on the screen.
testing::AssertionResult liesWithin(const Rect& inner, const Rect& outer) {
    // Edges count as inside: an inner rectangle equal to the outer one passes.
    if (inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
        inner.max.y <= outer.max.y) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "x " << inner.min.x << ".." << inner.max.x << " y " << inner.min.y << ".."
                                       << inner.max.y << " is not within x " << outer.min.x << ".." << outer.max.x
                                       << " y " << outer.min.y << ".." << outer.max.y;
}

TEST_F(TaskPopUpTest, ATimersRowHoldsEveryCountdownAndPriceInEveryLanguage) {
    using T = TimeUtilsMS;
    useBook(kMonthBook);
    // The longest text of each pair of units, and with them every price from the dearest down.
    const std::int64_t lefts[] = {29 * T::kDay + 23 * T::kHour + 59 * T::kMinute,
                                  23 * T::kHour + 59 * T::kMinute + 59 * T::kSecond, 59 * T::kMinute + 59 * T::kSecond,
                                  19 * T::kMinute + 59 * T::kSecond, 59 * T::kSecond};
    // Counts the end from the present moment, so the row shows `left` whatever time the test has
    // already used.
    const auto startTimer = [](std::int64_t left) {
        setProgress(10, {{.taskId = 1, .serverId = 1, .endTime = TimeUtilsMS::Now() + left}});
    };
    // Started before the opening, so that the pop-up builds the task's row with a running timer.
    // 29 days, 23 hours and 59 minutes is just under the book's 30 days.
    startTimer(lefts[0]);
    TaskPopUp& popUp = open();
    driver.waitUntil("the timer's row", [&popUp] { return !popUp.rows().empty(); });
    TaskPopUpOneRow& row = *popUp.rows()[0];
    constexpr float kReadable = 22;
    // One row is built again in place for every language and time, which spares an opening for
    // each pair.
    for (const Language& language : kLanguages) {
        useLanguage(language.code);
        for (const std::int64_t left : lefts) {
            // Set anew for each case, since loading a language and running frames take time off
            // the countdown.
            startTimer(left);
            row.createRow(*manager().getTaskById(1));
            // A frame for the new texts to be laid out before they are measured.
            driver.runFrames(1);
            // Makes sure the timer is still running: at zero the row would show the free finish,
            // and there would be no countdown to measure.
            ASSERT_EQ(row.buttonMode(), Mode::FinishWithTimer);
            auto& time = row.get<Label>("timer/time");
            auto& price = row.get<CandyButton>("finishButton");
            const std::string what =
                fmt::format("{}: \"{}\" and \"{}\"", language.code, time.text(), price.label->text());
            // The countdown is on its plate, whole and readable.
            EXPECT_FALSE(time.overflows()) << what;
            EXPECT_LE(time.textSize().x, time.node().width()) << what;
            EXPECT_GE(time.fittedFontSize(), kReadable) << what;
            EXPECT_TRUE(liesWithin(time.node().worldRect(), time.node().parent()->worldRect())) << what;
            // The price and its coin are on the button, which shrinks them no further than can be read.
            const Node& content = *price.label->node().parent();
            EXPECT_TRUE(liesWithin(content.worldRect(), price.node().worldRect())) << what;
            // The button scales label and coin together, so the size on the screen is the fitted
            // size times that scale: 30 at 0.8 gives 24 and passes, 30 at 0.7 gives 21 and fails.
            EXPECT_GE(price.label->fittedFontSize() * content.scale().x, kReadable) << what;
            // And the two keep clear of each other.
            const glm::vec2 shared = time.node().parent()->worldRect().intersected(price.node().worldRect()).size();
            // They overlap where the shared part has both width and height; plates that merely
            // touch along an edge are let through.
            EXPECT_FALSE(shared.x > 0 && shared.y > 0) << what;
        }
    }
}

TEST_F(TaskPopUpTest, ADayOfNoStarsShowsNothingSpentAndNoDayShowsComingSoon) {
    setProgress(10, {{.taskId = 1, .serverId = 10}, {.taskId = 2, .serverId = 10}, {.taskId = 3, .serverId = 10}});
    TaskPopUp& free = open();
    EXPECT_EQ(text(free, "dayTitle"), "Day 2");
    driver.runSeconds(2);
    // Task 4 costs 0 stars, so the day's total is 0 and there is no share to divide out. The label
    // has to read 0% all the same.
    EXPECT_EQ(text(free, "dayPercentage"), "0%");
    close(free);

    // With task 4 done too no day is left. That opening must leave the saved list as it was, which
    // is compared below.
    const ShownTasksState before = manager().getShownTasksState();
    setProgress(10, {{.taskId = 1, .serverId = 10},
                     {.taskId = 2, .serverId = 10},
                     {.taskId = 3, .serverId = 10},
                     {.taskId = 4, .serverId = 10}});
    TaskPopUp& none = open();
    EXPECT_EQ(text(none, "comingSoonTitle"), "Coming Soon");
    EXPECT_TRUE(none.rows().empty());
    EXPECT_EQ(manager().getShownTasksState().visibleTasks, before.visibleTasks);
}

TEST_F(TaskPopUpTest, TheNewPlayersFunnelCountsTheFirstTaskShownAndStarted) {
    FirstSession::relogin();
    // Stored between the relogin and the init, so that the funnel starts with no step counted.
    KeyValue::writeString("firstSession", "[]");
    FirstSession::init();
    // The steps are kept as a JSON array indexed by the event's number, with 1 for a counted one.
    // From "[0,1]" step 1 is counted and step 2, past the end, is not.
    const auto counted = [](FirstSessionEvent step) {
        const std::vector<int> done = JSONArray::readInt(JSONArray(KeyValue::readString("firstSession")));
        return done.size() > static_cast<size_t>(step) && done[static_cast<size_t>(step)] == 1;
    };
    setProgress(10, {});
    TaskPopUp& popUp = open();
    EXPECT_TRUE(counted(FirstSessionEvent::Task1_PopUpOpened));
    EXPECT_FALSE(counted(FirstSessionEvent::Task1_Start));
    driver.runSeconds(3);
    ASSERT_FALSE(popUp.rows().empty());
    // Raises the button's signal directly, so the test does not depend on where the row stands.
    popUp.rows()[0]->get<CandyButton>("doItButton").signalOnClick.raise();
    driver.runSeconds(1);
    EXPECT_TRUE(counted(FirstSessionEvent::Task1_Start));
    EXPECT_FALSE(counted(FirstSessionEvent::Task2_Start));
}

TEST_F(TaskPopUpTest, TheBillboardsRowMakesWayForTheBillboardAndIsSpentOnceTheFifthVideoIsWatched) {
    using Style = TaskPopUpOneRowMultipleRewarded::WatchVideoState;
    // The argument is the number of videos watched: none gives the full style, 4 of 5 the partial
    // one, and 5 leaves nothing to watch.
    EXPECT_EQ(TaskPopUpOneRowMultipleRewarded::chooseStyle(0), Style::Full);
    EXPECT_EQ(TaskPopUpOneRowMultipleRewarded::chooseStyle(4), Style::PartiallyFull);
    EXPECT_EQ(TaskPopUpOneRowMultipleRewarded::chooseStyle(5), Style::None);

    // A series of three, as the server holds it; the row is the last of the list, below the day's three tasks.
    run("server\n adverts\n restart\n dismiss-until ChooseLevelScene\n pass-levels 10");
    // The count is changed on the server, so the game has to restart to take it in. The book goes
    // in again after that restart.
    run("set-on-server multipleRewarded.count 3\n set-on-server multipleRewarded.startTime now");
    run("restart\n wait-loaded\n wait 3\n dismiss-until ChooseLevelScene");
    useBook(kBook);
    // Searches from the stage's root each time and gives null when there is no such row, so no
    // pointer is kept past a closing.
    const auto billboardRow = [] { return Stage::Instance().root().findFirst<TaskPopUpOneRowMultipleRewarded>(); };
    // It comes in after the tasks that are new, and at once when nothing has changed.
    TaskPopUp& first = open();
    EXPECT_EQ(billboardRow(), nullptr);
    driver.runSeconds(3.5f);
    ASSERT_NE(billboardRow(), nullptr);
    close(first);
    open();
    ASSERT_NE(billboardRow(), nullptr);
    // Just 0.1 s after the second opening the row is fully opaque: nothing is new, so it does not
    // fade in.
    EXPECT_EQ(billboardRow()->node().alpha(), 1.0f);
    // The row is last in the list, so the list is scrolled down before the tap. 3 of 5 videos is
    // the 60% the billboard shows next.
    run("expect-label checkBoxCount 3/5\n wheel scrollView -5\n tap buttonWatch");
    run("expect-screen MultipleRewardedVideoPopUp\n expect-no TaskPopUp\n expect-label percents 60%");
    run("tap MultipleRewardedVideoPopUp/closeButton\n dismiss-until ChooseLevelScene");

    // The fifth video of the series.
    run("set-on-server multipleRewarded.count 4\n restart\n wait-loaded\n wait 3\n dismiss-until ChooseLevelScene");
    useBook(kBook);
    run("tap tasks-button\n wheel scrollView -5\n tap buttonWatch\n tap watchButton\n watch-video\n tap rewardsButton");
    run("expect-no MultipleRewardedVideoPopUp/rewardsButton\n dismiss-until ChooseLevelScene");
    EXPECT_EQ(MultipleRewardedVideoManager::getCompletedVideosCount(), 5);
    // The row stays in the list at 5/5, with a blocked button in place of the one for watching.
    run("tap tasks-button\n wheel scrollView -5\n expect-label checkBoxCount 5/5\n expect-blocked buttonSpent");
    run("expect-no buttonWatch");
    ASSERT_NE(billboardRow(), nullptr);
    EXPECT_EQ(billboardRow()->activeStyle(), Style::None);
    run("wait 1\n expect-screen TaskPopUp");
}

} // namespace
} // namespace zovav
