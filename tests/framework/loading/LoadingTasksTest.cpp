/*
 * Runs loading tasks through the executor and records each percentage and each finish, to pin down
 * how lists, parallel pairs, delayed tasks and waits report. Tasks driven by hand show the order
 * of events, while synchronous steps and waits depend on the test's clock and frames. run() clears
 * the records first, so one test can run several tasks.
 */
#include "framework/loading/LoadingTasks.h"

#include "platform/Environment.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoadingTasksTest : public AppTest {
protected:
    /// A task that the test drives by hand.
    struct Manual {
        CallbackPercents percents;
        CallbackVoid done;

        LoadingTaskPtr task() {
            // The callbacks are filled in only when the task starts, so an empty `done` means it
            // has not started. The task refers to this Manual, which has to outlive it.
            return LoadingTaskSimple::createWithPercents([this](CallbackPercents newPercents, CallbackVoid newDone) {
                percents = std::move(newPercents);
                done = std::move(newDone);
            });
        }
    };

    void run(const LoadingTaskPtr& task) {
        reports.clear();
        finishes = 0;
        LoadingTaskExecutor::execute(
            task, [this](int percents) { reports.push_back(percents); }, [this] { ++finishes; });
    }

    std::vector<int> reports;
    int finishes = 0;
};

TEST_F(LoadingTasksTest, EqualSharesRoundToEvenAndNeverPassOneHundred) {
    // A share of 100/8 = 12.5 rounds to 12, so eight steps reach 96 and the finish adds 100. With
    // six steps a share is 17, and 6 * 17 = 102 is held at 100. The empty functions are accepted
    // as steps.
    run(LoadingTaskList::createFromSyncMethods(std::vector<CallbackVoid>(8)));
    EXPECT_THAT(reports, ElementsAre(12, 24, 36, 48, 60, 72, 84, 96, 100));
    run(LoadingTaskList::createFromSyncMethods(std::vector<CallbackVoid>(6)));
    EXPECT_THAT(reports, ElementsAre(17, 34, 51, 68, 85, 100, 100));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(LoadingTaskList::createFromList({})->isAsync());
    EXPECT_THROW(LoadingTaskList::create()->startSync(), std::logic_error);
}

TEST_F(LoadingTasksTest, AListScalesItsChildrenAndIgnoresRepeats) {
    Manual first;
    Manual second;
    run(LoadingTaskList::create({{first.task(), 20}, {second.task(), 80}}));
    first.percents(50);
    first.percents(50);
    // The second task starts only after the first one is done.
    EXPECT_FALSE(second.done);
    first.done();
    first.done();
    second.percents(25);
    // Half of the first share of 20 is 10, and the repeated 50 adds no report. A quarter of the
    // second share of 80 is 20, which on top of the first 20 gives 40.
    EXPECT_THAT(reports, ElementsAre(10, 20, 20, 40));
    EXPECT_EQ(finishes, 0);
    second.done();
    EXPECT_EQ(finishes, 1);
}

TEST_F(LoadingTasksTest, SlowStepsRunOneAFrame) {
    environment().debugBuild = true;
    int steps = 0;
    const CallbackVoid slowStep = [&] { advanceClock(steps++ == 0 ? 250 : 50); };
    run(LoadingTaskList::createFromSyncMethods({slowStep, slowStep, slowStep}));
    // The first step already runs inside run(), before any frame has passed.
    for (int expected = 1; expected <= 3; ++expected) {
        EXPECT_EQ(steps, expected);
        runFrames();
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(logText(), HasSubstr("[LoadingTimer] Loading step taking too long: 250ms"));
}

TEST_F(LoadingTasksTest, ParallelTasksAverageAndWaitForBoth) {
    Manual a;
    Manual b;
    run(LoadingTaskParallel::create(a.task(), b.task()));
    a.percents(30);
    b.percents(45);
    // A task that has not reported counts as 0: (30 + 0) / 2 = 15. Then (30 + 45) / 2 = 37.5 is
    // cut to 37.
    EXPECT_THAT(reports, ElementsAre(15, 37));
    b.done();
    EXPECT_EQ(finishes, 0);
    a.done();
    EXPECT_EQ(finishes, 1);
}

TEST_F(LoadingTasksTest, ADelayedTaskIsBuiltAnewAtEachStart) {
    int built = 0;
    const LoadingTaskPtr delayed = LoadingTaskDelayed::create([&] {
        ++built;
        return LoadingTaskCoroutine::createSkipFrame();
    });
    for (int pass = 1; pass <= 2; ++pass) {
        run(delayed);
        EXPECT_EQ(built, pass);
        EXPECT_EQ(finishes, 0);
        runFrames();
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(LoadingTasksTest, WaitingReportsTheTimePassed) {
    run(WaitLoadingTask::create(0.06f));
    runFrames(10);
    // Shares of 60 ms: 55 is reached at about 33 ms and 83 at about 50. The end is held at 100,
    // and the remaining frames report nothing more.
    EXPECT_THAT(reports, ElementsAre(0, 27, 55, 83, 100));
    EXPECT_EQ(finishes, 1);
}

} // namespace
} // namespace zovav
