/*
 * Checks signals with owned listeners, the guard around callbacks and the dropping of singletons.
 * The cases change things while they are in use: listeners, owners, the signal and even a manager
 * disappear in the middle of a call.
 */
#include "framework/core/Signal.h"

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using SignalTest = AppTest;

TEST_F(SignalTest, ListenersEndWithTheirOwnerEvenDuringARaise) {
    SignalInt signal;
    auto first = std::make_unique<Object>();
    auto second = std::make_unique<Object>();
    std::vector<int> heard;
    // The first listener destroys the owner of the next one during the raise, so -1 is never
    // recorded, but the third still hears 1.
    signal.add(first.get(), [&] { second.reset(); });
    signal.add(second.get(), [&](int value) { heard.push_back(-value); });
    signal.add(first.get(), [&](int value) { heard.push_back(value); });
    const Handle<Object> handle = first.get();

    signal.raise(1);
    first.reset();
    signal.raise(2);

    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(signal.hasListeners());
}

TEST_F(SignalTest, ChangesCountFromTheNextRaiseAndAListenerMayDestroyTheSignal) {
    auto signal = std::make_unique<SignalVoid>();
    const Object owner;
    std::string heard;
    signal->add(&owner, [&] {
        heard += 'a';
        // The running raise keeps its list, so b is heard although its owner was just removed. The
        // new listeners wait for the second raise, where c follows even after the signal is
        // destroyed.
        signal->remove(&owner);
        signal->add(nullptr, [&] { signal.reset(); });
        signal->add(nullptr, [&] { heard += 'c'; });
    });
    signal->add(&owner, [&] { heard += 'b'; });

    signal->raise();
    signal->raise();

    EXPECT_EQ(heard, "abc");
}

TEST_F(SignalTest, AProtectedCallbackAnswersExactlyOnce) {
    std::vector<int> answers;
    const GenericCallback<int> record = [&](int value) { answers.push_back(value); };

    // A failure before any answer gives the fallback -1. After the 7, the fallback would be a
    // second answer, so it is refused and logged.
    CallbackUtilities::callMethodWithCallback<int>([](auto) { throw std::runtime_error("early"); }, record, -1);
    CallbackUtilities::callMethodWithCallback<int>(
        [](auto answer) {
            answer(7);
            throw std::runtime_error("late");
        },
        record, -1);

    EXPECT_THAT(answers, ElementsAre(-1, 7));
    EXPECT_EQ(takeErrors("Callback is called more than once"), 1);
    EXPECT_EQ(takeErrors(), 2);
}

struct Counter : Singleton<Counter> {
    int count = 0;

    int dropSelf() {
        // The object drops itself and then reads its own field, so it has to live on until a later
        // frame.
        relogin();
        return count;
    }
};

TEST_F(SignalTest, AReloginDropsAManagerWithItsListeners) {
    SignalVoid signal;
    Counter& old = Counter::Instance();
    signal.add(&old, [&old] { ++old.count; });
    signal.raise();

    EXPECT_EQ(old.dropSelf(), 1);
    runFrames();
    signal.raise();

    EXPECT_EQ(Counter::Instance().count, 0);
}

} // namespace
} // namespace zovav
