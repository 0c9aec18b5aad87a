/*
 * Checks the scheduler of frames and seconds, the routines that wait on it and the queue back to
 * the main thread. Tests advance it by hand with runFrames, where 60 frames make a second. Many
 * callbacks fail on purpose: the error is logged and counted, and the work after it must still
 * run.
 */
#include "framework/core/EachSecond.h"

#include <utility>

#include "framework/core/Threads.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using EachSecondTest = AppTest;

void fail() {
    throw std::runtime_error("broken");
}

TEST_F(EachSecondTest, FailingListenersStopNeitherFramesNorSecondsNorTheFlush) {
    EachSecond& scheduler = EachSecond::Instance();
    std::array<int, 3> heard{};
    for (SignalVoid* signal : {&scheduler.signalEachFrame, &scheduler.signalEachSecond, &scheduler.signalOnPause}) {
        signal->add(nullptr, fail);
    }
    scheduler.signalEachFrame.add(nullptr, [&] { ++heard[0]; });
    scheduler.signalEachSecond.add(nullptr, [&] { ++heard[1]; });
    scheduler.signalAfterPause.add(nullptr, [&] { ++heard[2]; });

    // After 59 frames no second has passed; the sixtieth completes the first one, and 120 make
    // two.
    runFrames(59);
    EXPECT_THAT(heard, ElementsAre(59, 0, 0));
    runFrames(61);
    scheduler.pause();

    EXPECT_THAT(heard, ElementsAre(120, 2, 1));
    // One failure for each raise: 120 frames, 2 seconds and 1 pause.
    EXPECT_EQ(takeErrors("broken"), 123);
}

TEST_F(EachSecondTest, NextFrameCallbacksRunInOrderAndNeverTwiceInAFrame) {
    std::string heard;
    // The callback that adds c is itself running in that frame, so c waits for the following one,
    // after b.
    EachSecond::onNextFrame([&] {
        heard += 'a';
        EachSecond::onNextFrame([&] { heard += 'c'; });
    });
    EachSecond::onNextFrame(fail);
    EachSecond::onNextFrame([&] { heard += 'b'; });

    runFrames();
    EXPECT_EQ(heard, "ab");
    runFrames();
    EXPECT_EQ(heard, "abc");
    EXPECT_EQ(takeErrors("broken"), 1);
}

Routine inner(std::string* heard) {
    *heard += 'i';
    // Half a second is 30 frames, so the failure comes on the thirtieth and is caught in outer.
    co_await seconds(0.5f);
    fail();
}

Routine outer(std::string* heard) {
    try {
        co_await inner(heard);
    } catch (const std::runtime_error&) {
        *heard += 'x';
    }
    co_await nextFrame();
    *heard += 'o';
}

TEST_F(EachSecondTest, RoutinesNestAndEndWithTheirOwner) {
    std::string kept, orphaned;
    auto owner = std::make_unique<Object>();
    startRoutine(nullptr, outer(&kept));
    startRoutine(owner.get(), outer(&orphaned));

    runFrames(29);
    EXPECT_EQ(kept, "i");
    runFrames();
    // Both routines have noted x and wait for a frame. Losing its owner stops the second there, so
    // it never adds o.
    owner.reset();
    runFrames();

    EXPECT_EQ(kept, "ixo");
    EXPECT_EQ(orphaned, "ix");
}

TEST_F(EachSecondTest, TheMainQueueRunsOneCallbackAFrame) {
    std::vector<std::int64_t> frames;
    for (int i = 0; i < 3; ++i) {
        UIThread::switchToUiThread([&] {
            frames.push_back(Time::frameCount());
            fail();
        });
    }

    runFrames(6);

    // A failing callback uses up its own frame only; the next one follows a frame later.
    EXPECT_THAT(frames, ElementsAre(2, 3, 4));
    EXPECT_EQ(takeErrors("broken"), 3);
}

Routine awaitFailingWork(bool* ended) {
    // The message names the thread on which the work ran, so the test can require a worker.
    CallbackVoid work = [] { throw std::runtime_error(UIThread::isUiThread() ? "main" : "worker"); };
    SeparateThread::Callback rethrow = [](std::exception_ptr failure) { std::rethrow_exception(std::move(failure)); };
    co_await SeparateThread::executeInSeparateThreadAndWait(work, rethrow);
    *ended = UIThread::isUiThread();
}

TEST_F(EachSecondTest, AwaitedWorkEndsEvenWhenItsCallbackThrows) {
    bool ended = false;
    EachSecond::startCoroutine(awaitFailingWork(&ended));

    EXPECT_TRUE(runUntil([&] { return ended; }));
    EXPECT_EQ(takeErrors("worker"), 1);
}

} // namespace
} // namespace zovav
