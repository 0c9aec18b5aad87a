#pragma once

#include "framework/core/Object.h"

#include <coroutine>
#include <exception>

namespace zovav {

/// A step-wise routine: a coroutine that runs a little on each frame. It does nothing until it is handed to
/// `startRoutine` or awaited by another routine.
///
///     Routine Banner::play() {
///         co_await seconds(2.2f);
///         hide();
///     }
///
/// With GCC 12: take arguments by value, never make a capturing lambda a coroutine, and build lambdas and
/// other temporaries in a statement of their own, not inside `co_await`.
class [[nodiscard]] Routine {
public:
    /// Shared by a routine and those that it awaits.
    struct Thread {
        std::coroutine_handle<> current;
        float waitSeconds = 0;
    };

    struct promise_type {
        Thread* thread = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it to its end; its failure is thrown in the routine that awaits it.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) noexcept;
    void await_resume() const;

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// The awaitable behind `nextFrame` and `seconds`.
struct Delay : std::suspend_always {
    float seconds;
    void await_suspend(Routine::Frame frame) const { frame.promise().thread->waitSeconds = seconds; }
};

inline Delay nextFrame() {
    return {{}, 0};
}

/// Waits for game time to pass, and at least one frame.
inline Delay seconds(float duration) {
    return {{}, duration};
}

/// Goes on at once when `condition()` holds, and otherwise asks again every frame.
template <class Condition>
Routine until(Condition condition) {
    while (!condition()) {
        co_await nextFrame();
    }
}

/// Runs `routine` up to its first wait, then on each frame's step until it ends or `owner` is gone.
/// A failure is logged and ends it. A null owner lets it run for as long as the scheduler lives.
void startRoutine(const Object* owner, Routine routine);
void stopRoutines(const Object* owner);

} // namespace zovav
