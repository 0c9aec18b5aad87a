/*
 * Checks which reminders reach the sandbox server, with what content and in what order against
 * their cancels. A plan leaves the game only once there is a push token, so most tests register
 * one before they start the profile, and one test holds it back to see what queues up. planOf
 * reads the plan the server has stored for a kind, and column draws one field out of a list for
 * comparison. The last test covers the question for permission.
 */
#include "economy/wallet/WalletFixture.h"
#include "framework/native/PushNotifications.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/server/ServicePaths.h"
#include "services/push/PushNotificationsManager.h"
#include "services/push/PushPermissionRoute.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using Pushes = PushNotificationsManager;

// Brings no token of its own on init, so the test picks the moment by raising signalOnToken.
struct LateToken : IPushNotificationProvider {
    void init() override {}
};

class PushTest : public WalletFixture {
protected:
    JSONObject planOf(const std::string& kind) {
        // The expectation runs first because the lookup below dereferences what plannedPush
        // returns, and so needs the plan to be there.
        run("expect-push " + kind);
        JSONObject plan;
        driver.server().withStore([&](ServerStore& store) { plan = *plannedPush(store, player().playerId, kind); });
        return plan;
    }

    // A missing key still yields an entry, "(none)", so that the same index means the same item in
    // each column taken from one list.
    static std::vector<std::string> column(const JSONObject& json, const char* list, const char* key) {
        std::vector<std::string> values;
        const JSONArray items = json.getArray(list).value();
        for (const JSONType& item : items) {
            values.push_back(item.toObject()->getString(key).value_or("(none)"));
        }
        return values;
    }
};

TEST_F(PushTest, ALaunchPlansFiveRemindersInOneRequest) {
    const int64_t start = TimeUtilsMS::Now();
    run("server\n push-token\n profile regular");
    const JSONObject plan = planOf("day30");
    EXPECT_NEAR(plan.getLong("nextPushUTC") - start, 30 * TimeUtilsMS::kDay, TimeUtilsMS::kMinute);
    // Comparing the serialized text pins the order of the fields as well as their values. The
    // planned time differs from run to run and is checked above with a tolerance.
    EXPECT_THAT(plan.ToString(), testing::StartsWith(R"({"pushTypeId":"day30","platforms":["gp","ios","fb"],)"));
    EXPECT_THAT(
        plan.ToString(),
        testing::EndsWith(R"("nightMode":"morning","repeat":16,"repeatInterval":345600000,"repeatDiff":10800000})"));

    // The profile launches twice: past the first launch's story, then to the hub.
    const auto requests = driver.server().received("/planPush/");
    ASSERT_EQ(requests.size(), 2u);
    // Each launch sends its five reminders together, so two launches make two requests and not
    // ten.
    for (const DevServer::Request& request : requests) {
        EXPECT_THAT(column(request.body, "pushes", "pushTypeId"),
                    ElementsAre("day1", "day4", "day10", "day30", "day0"));
    }
}

TEST_F(PushTest, NamedWordingsComeFirstAndOnlyForAPlayerWithAName) {
    run("server\n push-token\n profile regular");
    EXPECT_THAT(column(planOf("day4"), "contents", "variantId"), ElementsAre("v1", "v2"));

    // The name is set before the lives reminder is scheduled, so that this plan includes the
    // "-per" wordings; the day4 plan above was made without a name and has none.
    player().nickname = "Ada";
    Pushes::scheduleFullLivesNotification({.interval = 1000});
    const JSONObject plan = planOf("lives");
    EXPECT_THAT(column(plan, "contents", "variantId"), ElementsAre("v1-per", "v2-per", "v3-per", "v1", "v2", "v3"));
    EXPECT_EQ(column(plan, "contents", "text")[0], "Ada, your lives are full again!");
    // The indexes follow the variant list above: 0 is v1-per, 1 is v2-per and 2 is v3-per. The
    // first has the name in its text and no title, the third has it in the title.
    EXPECT_THAT(column(plan, "contents", "text")[1], testing::StartsWith("Your dog has"));
    EXPECT_EQ(column(plan, "contents", "title")[0], "(none)");
    EXPECT_EQ(column(plan, "contents", "title")[2], "Another try, Ada?");
}

TEST_F(PushTest, PlansWaitForTheTokenUnlessReplacedOrCancelled) {
    run("server\n profile regular");
    // Without a token these calls only change the queue. The second lives reminder replaces the
    // first, so repeat ends up as 2, and the cancel takes day4 out of the five from the launch.
    Pushes::scheduleFullLivesNotification({.interval = 1000, .repeatTimes = 1});
    Pushes::scheduleFullLivesNotification({.interval = 1000, .repeatTimes = 2});
    Pushes::cancelNotification(PushId::PUSH_ID_PLANNED_REMINDER_4);
    run("wait 1");
    EXPECT_TRUE(driver.server().received("/planPush/").empty());

    auto provider = std::make_unique<LateToken>();
    // Ownership moves into PushNotifications::init, so the reference is taken first to raise the
    // token later.
    LateToken& source = *provider;
    PushNotifications::init(std::move(provider));
    source.signalOnToken.raise("late");
    Pushes::init();
    EXPECT_EQ(planOf("lives").getInt("repeat"), 2);
    // What is left goes out in a single request: the launch's reminders without day4, then the
    // lives reminder that was added after them.
    EXPECT_THAT(column(driver.server().received("/planPush/").at(0).body, "pushes", "pushTypeId"),
                ElementsAre("day1", "day10", "day30", "day0", "lives"));
}

TEST_F(PushTest, EachConstructionHasItsKindAndAPlanNeverOvertakesItsCancel) {
    run("server\n push-token\n profile regular");
    const std::pair<int, std::string> tasks[] = {
        {102, "building1"}, {112, "building2"}, {133, "building3"}, {140, "buildingX"}};
    // Each reminder is cancelled by its task id before the next is scheduled, which shows that
    // both calls derive the same kind from the id.
    for (const auto& [taskId, kind] : tasks) {
        Pushes::scheduleConstructionNotification({.interval = 1000, .taskId = taskId});
        run("expect-push " + kind);
        Pushes::cancelConstructionPushNotification(taskId);
        run("expect-no-push " + kind);
    }

    // The server holds back its answer to the cancel. A plan sent meanwhile could be handled
    // before the cancel and then be wiped out by it, so it has to wait for that answer.
    driver.server().failNext("/cancelPush/", {.kind = DevServer::Fault::Kind::Stall});
    const size_t plansBefore = driver.server().received("/planPush/").size();
    Pushes::cancelNotification(PushId::PUSH_ID_DAILY_BONUS);
    Pushes::scheduleDailyBonusNotification();
    driver.waitUntil("the cancel to arrive", [&] { return driver.server().stalledCount() == 1; });
    // The cancel has arrived by now, so this pause gives a plan that failed to wait the time to
    // show up.
    run("wait 0.3");
    EXPECT_EQ(driver.server().received("/planPush/").size(), plansBefore);
    driver.server().resume();
    EXPECT_EQ(planOf("dailyBonus").getString("nightMode"), "deliver");
}

TEST_F(PushTest, EveryAnswerToTheQuestionContinuesOnce) {
    run("profile regular");
    int continued = 0;
    for (const std::string button : {"yesButton", "noButton", "closeButton"}) {
        PushPermissionRoute::askInteractive(scene(), [&] { ++continued; });
        run("tap NotificationPopUp/" + button + "\n expect-no NotificationPopUp");
        // Reading the counter also resets it for the next button. Comparing with exactly 1 catches
        // a lost callback as well as a repeated one.
        EXPECT_EQ(std::exchange(continued, 0), 1) << button;
    }
}

} // namespace
} // namespace zovav
