/*
 * Checks the traffic between the game and its native plug-ins: parcels sent out, answers coming
 * back by callback number, push tokens and the time zone. Answers may arrive on any thread, but
 * their callbacks run only once the test runs frames. A plug-in that cannot take a parcel is
 * answered for at once, so the caller is not left waiting.
 */
#include "framework/native/OmbrelNative.h"
#include "framework/native/PushNotifications.h"
#include "framework/native/SdkCallbacks.h"
#include "support/AppTest.h"
#include "support/RecordingReceiver.h"

namespace zovav {
namespace {

using NativeBridgeTest = AppTest;
using testing::ElementsAre;

TEST_F(NativeBridgeTest, AnAnswerFromAnyThreadRunsItsCallbackOnceAndIsNeverLogged) {
    std::vector<std::string> tokens;
    SdkCallbacks::registerCallback([](const SdkParcel&) { ADD_FAILURE(); });
    ASSERT_EQ(SdkCallbacks::registerCallback(
                  [&](const SdkParcel& parcel) { tokens.push_back(*parcel.arguments->getString("token")); }),
              2);
    // Numbers count from 1, so this drops the first callback, and the answer for 1 below must be
    // reported instead of run.
    SdkCallbacks::unregisterCallback(1);

    std::thread([] {
        const char* answer = R"({"method":"Token","arguments":{"token":"secret"},"data":{"callback":2}})";
        for (const char* text : {answer, answer, R"({"data":{"callback":1}})", R"({"data":7})", "[nonsense"}) {
            SdkCallbacks::onParcelCallback(text);
        }
    }).join();
    // The thread has been joined by now, so an empty list shows that the callback waits for a
    // frame and not merely that the answer is late.
    EXPECT_THAT(tokens, testing::IsEmpty());
    runFrames(10);

    EXPECT_THAT(tokens, ElementsAre("secret"));
    // The second copy of the answer finds its callback already used up. The last two texts carry
    // no usable number and are reported as 0.
    EXPECT_EQ(takeErrors("Missing callback id=2/Token"), 1);
    EXPECT_EQ(takeErrors("Missing callback id=1/"), 1);
    EXPECT_EQ(takeErrors("Missing callback id=0/"), 2);
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(NativeBridgeTest, AnAbsentOrBrokenPlugInAnswersAtOnce) {
    const auto working = RecordingReceiver::attach("working");
    ports().native->attach("broken", std::make_shared<NativeReceiver>());
    const auto answersAtOnce = [](std::string_view className) {
        // Shared with the callback, because the working plug-in never answers and its callback
        // stays registered after this function has returned.
        const auto answered = std::make_shared<bool>(false);
        const int id = SdkCallbacks::registerCallback([answered](const SdkParcel&) { *answered = true; });
        SdkParcelAndroid::sendParcel(className, "processParcel", {"show", JSONObject().set("callback", id)});
        return *answered;
    };

    EXPECT_FALSE(answersAtOnce("working"));
    EXPECT_THAT(working->received, ElementsAre(R"({"method":"show","arguments":{"callback":1}})"));
    EXPECT_TRUE(answersAtOnce("absent"));
    // An absent plug-in is answered for silently; one that lacks the method is logged as an error.
    EXPECT_EQ(logText(), "");
    EXPECT_TRUE(answersAtOnce("broken"));
    EXPECT_EQ(takeErrors("Method not found"), 1);
}

TEST_F(NativeBridgeTest, EveryWaiterGetsThePushTokenOnce) {
    struct Provider : IPushNotificationProvider {
        void init() override {}
    };
    auto provider = std::make_unique<Provider>();
    // Taken before the move, which hands over the provider without relocating it, so the reference
    // stays good.
    Signal<PushToken>& answer = provider->signalOnToken;
    PushNotifications::init(std::move(provider));
    std::vector<std::string> answers;
    const auto waiter = [&](bool success, const PushToken& token) { answers.push_back(success ? *token : "none"); };

    PushNotifications::onPushNotificationTokenReady(waiter);
    PushNotifications::onPushNotificationTokenReady(waiter);
    // One token serves both waiters and uses them up. The empty token then finds nobody waiting,
    // and the third waiter is told "none" on asking.
    answer.raise("first");
    answer.raise("");
    PushNotifications::onPushNotificationTokenReady(waiter);
    EXPECT_THAT(answers, ElementsAre("first", "first", "none"));
}

TEST_F(NativeBridgeTest, TheTimeZoneOffsetIsInMinutesEastOfUtc) {
    // In a POSIX zone string a positive offset lies west of UTC, so 3:30 becomes -(3 * 60 + 30) =
    // -210.
    setenv("TZ", "WEST+3:30", 1);
    tzset();
    EXPECT_EQ(OmbrelNative::getTimezoneOffset(), -210);
    // The zone belongs to the whole process, so it is set to UTC again for the tests that follow.
    setenv("TZ", "UTC", 1);
    tzset();
}

} // namespace
} // namespace zovav
