#include "backend/BackendFixture.h"
#include "backend/facades/ApiFriends.h"
#include "backend/facades/ApiPayments.h"
#include "framework/config/GameConfig.h"
#include "framework/util/EnumName.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using Kind = DevServer::Fault::Kind;
using Status = ApiPayments::TransactionStatus;

class RequestsTest : public BackendFixture {
protected:
    void answerNext(const char* path, const char* reply) { server().failNext(path, {Kind::Nonsense, false, reply}); }

    void startSettled() {
        startOnline();
        ASSERT_TRUE(sync());
    }

    std::string lastData(const char* path) { return server().received(path).back().body.get("data")->ToString(); }
};

TEST_F(RequestsTest, EveryReplyGivesOneAnswerWithAStatus) {
    startSettled();
    const std::pair<const char*, const char*> cases[] = {
        {R"({"success":true})", "true {} DataReceivedValidJson"},
        {R"({"success":false,"data":{"x":1}})", R"(false {"x":1} DataReceivedValidJson)"},
        {R"({"success":true,"data":[1]})", "true {} DataReceivedValidJson"},
        {"[]", "false {} DataReceivedWrontData"},
    };
    std::vector<std::string> answers;
    const CallbackApi keep = [&](bool success, const JSONObject& data, ApiRequestStatus status) {
        answers.push_back(fmt::format("{} {} {}", success, data.ToString(), enumName(status)));
    };
    for (const auto& [reply, expected] : cases) {
        answers.clear();
        answerNext("/x/", reply);
        Api::Instance().apiAuthRequest(8, "/x/", {}, keep);
        ASSERT_TRUE(runUntil([&] { return !answers.empty(); }));
        runFrames(10);
        EXPECT_THAT(answers, ElementsAre(expected));
    }

    answers.clear();
    startOffline();
    Api::Instance().apiAuthRequest(8, "/x/", {}, keep);
    EXPECT_THAT(answers, ElementsAre("false {} DetectedOffline"));
}

TEST_F(RequestsTest, ALevelReportCarriesNeitherTimeNorActions) {
    startOnline();
    std::optional<bool> accepted;
    Api::Instance().apiAuthRequestExternal(8, GameConfig::levelAnalyticsApiUrl(), "/play/level-event/", {},
                                           successOnly([&](bool success) { accepted = success; }));
    ASSERT_TRUE(runUntil([&] { return accepted.has_value(); }));

    EXPECT_TRUE(*accepted);
    EXPECT_EQ(server().received().back().query, "");
    EXPECT_THAT(server().received().back().body.Keys(), ElementsAre("token", "playerId", "data"));
    EXPECT_EQ(queue().getPendingActions().size(), 1u);
}

TEST_F(RequestsTest, OnlyAJudgedTransactionIsClosedAndOnlyAPaidOneReported) {
    startSettled();
    const char* check = "/play/eco/check_transaction/";
    std::vector<std::string> events;
    ApiPayments& payments = ApiPayments::Instance();
    payments.signalOnTransactionChecked.add(nullptr, [&] { events.push_back("closed"); });
    payments.signalOnPaymentSuccess.add(nullptr, [&] { events.push_back("reported"); });
    const PaymentResult purchase{.paymentId = "a", .transactionId = "b", .product = std::make_shared<InAppProduct>()};

    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"success":true,"data":{"success":true}})", {"Success", "closed", "reported"}},
        {R"({"success":true,"data":{"success":true,"alreadyPurchased":true}})",
         {"AlreadyPurchased", "closed", "reported"}},
        {R"({"success":true,"data":{"success":false}})", {"Failed", "closed"}},
        {R"({"success":false})", {"Processing"}},
    };
    for (const auto& [reply, expected] : cases) {
        events.clear();
        answerNext(check, reply);
        payments.isTransactionFinished(purchase, [&](Status status) { events.emplace_back(enumName(status)); });
        ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
        EXPECT_EQ(events, expected);
    }
}

TEST_F(RequestsTest, ARestoredPurchaseIsCheckedUnderANewPaymentId) {
    startSettled();
    answerNext("/play/eco/product/coins1/payment_id/", R"({"success":true,"data":{"paymentId":"fresh"}})");
    answerNext("/play/eco/check_transaction/", R"({"success":true,"data":{"success":true}})");
    ApiPayments::Instance().restoreProduct({.transactionId = "t9",
                                            .product = std::make_shared<InAppProduct>(InAppProduct{.id = "coins1"}),
                                            .paymentParams = {.extraId = "mini"}});

    ASSERT_TRUE(runUntil([&] { return logText().find("Restore result=True, Success") != std::string::npos; }));
    EXPECT_EQ(lastData("/play/eco/product/coins1/payment_id/"), R"({"extraId":"mini"})");
    EXPECT_EQ(lastData("/play/eco/check_transaction/"), R"({"paymentId":"fresh","transactionId":"t9"})");
}

TEST_F(RequestsTest, AFriendIsAddedOnlyWhenTheBackendSaysSo) {
    startSettled();
    const char* add = "/play/request/friend/add/";
    std::vector<bool> answers;
    for (const char* reply : {R"({"success":true})", R"({"success":true,"data":{"friendAdded":true}})"}) {
        const size_t before = answers.size();
        answerNext(add, reply);
        ApiFriends::addFriend({.token = "t", .fromId = "p2"}, [&](bool added) { answers.push_back(added); });
        ASSERT_TRUE(runUntil([&] { return answers.size() > before; }));
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(lastData(add), R"({"requestToken":"t","friendId":"p2"})");
}

} // namespace
} // namespace zovav
