#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/RoutineRunner.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// Game time, which passes only while frames run. For the time of day see `TimeUtilsMS`.
struct Time {
    /// Seconds between the last frame and this one.
    static float deltaTime();
    /// Seconds of game time since the start.
    static double time();
    static std::int64_t frameCount();
    /// Whether `time()` has come to `moment`, forgiving the rounding of summed frame times.
    static bool hasReached(double moment);
};

/// The scheduler that all timed logic hangs on. Main thread only.
///
/// A frame is `beginFrame`, then input and the components' updates, then `step`.
class EachSecond : public Singleton<EachSecond> {
public:
    SignalVoid signalEachSecond;
    SignalVoid signalOnPause;
    SignalVoid signalOnResume;
    SignalVoid signalEachFrame;
    /// Raised when every pause listener has run: the moment to flush what they wrote.
    SignalVoid signalAfterPause;

    /// Runs `callback` in the next `step`, which is this frame's when called before it.
    static void onNextFrame(CallbackVoid callback);
    static void onNextFrame(const Object* owner, CallbackVoid callback);
    static void waitSeconds(float afterSeconds, CallbackVoid callback);
    /// As `waitSeconds`, but never calls back once `owner` is gone or its routines are stopped.
    static void waitSecondsInObject(const Object* owner, float afterSeconds, CallbackVoid callback);
    /// Runs a routine that outlives scenes.
    static void startCoroutine(Routine routine);
    static void onSplashScreenGone(const CallbackVoid& callback);

    void beginFrame(float deltaTime);
    void step();
    void pause();
    void resume();

    RoutineRunner& routines() { return routines_; }

private:
    friend struct Time;

    RoutineRunner routines_;
    std::vector<CallbackVoid> nextFrameTasks_;
    float deltaTime_ = 0;
    double time_ = 0;
    double nextSecond_ = 1;
    std::int64_t frameCount_ = 0;
};

} // namespace zovav
