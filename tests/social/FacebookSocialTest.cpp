/*
 * Runs the Facebook side of the social services against a scripted port and checks what is sent
 * and what is reported back. Each test queues the answers it needs, calls one of the services, and
 * then compares the recorded calls and the success flags. The port answers before its call
 * returns, so results can be checked without running frames. Failures matter most here, since
 * callers still have to hear back when the port throws, reports an error or is cancelled.
 */
#include "social/network/FacebookSocial.h"

#include "platform/ports/Ports.h"
#include "platform/ports/SocialPort.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;

/// Answers every call from a list, and notes what was asked.
struct ScriptedSdk : SocialPort {
    std::optional<AccessToken> accessToken() const override { return AccessToken{"token", "1"}; }

    // Throws without ever calling back, so an answer can only come from the code that made the
    // call.
    void logIn(const std::vector<std::string>&, ResultCallback) override { throw std::runtime_error("SDK fault"); }

    void graph(GraphMethod, const std::string& path, const FormFields& fields, ResultCallback done) override {
        paths.push_back(path);
        lastFields = fields;
        done(next());
    }

    void appRequest(const AppRequest& request, ResultCallback done) override {
        requests.push_back(request);
        done(next());
    }

    Result next() {
        // Answers are used up in order, one for each call. A call beyond the end of the list
        // throws from at(), so a test has to queue as many as it expects.
        Result result = answers.at(0);
        answers.erase(answers.begin());
        return result;
    }

    std::vector<Result> answers;
    std::vector<std::string> paths;
    FormFields lastFields;
    std::vector<AppRequest> requests;
};

class FacebookSocialTest : public AppTest {
protected:
    FacebookSocialTest() {
        // The port has to be in place before the services are set up on it. The sdk member already
        // exists here, because members are initialised before the constructor's body runs.
        ports().social = sdk;
        Social::init(FacebookSocial({.backendShareUrl = "https://share/"}));
    }

    const std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
    std::vector<bool> results;
    const CallbackSuccess record = [this](bool success) { results.push_back(success); };
};

TEST_F(FacebookSocialTest, AFailingLogInStillAnswers) {
    SocialAuthenticate::Instance().logIn([this](const auto& identity) { record(identity.has_value()); });

    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(takeErrors("SDK fault"), 1);
}

TEST_F(FacebookSocialTest, AFailedFriendsQueryEmptiesTheList) {
    // The first answer holds one proper friend and a bare number, which is skipped. The second has
    // no data field, so it counts as a failure and the list from the first query is not kept.
    sdk->answers = {{.json = R"({"data":[{"id":"7","name":"A B","picture":{"data":{"url":"u"}}},3]})"}, {.json = "{}"}};
    SocialFriends& friends = SocialFriends::Instance();

    friends.initFriends(record);
    ASSERT_EQ(friends.gameFriends().size(), 1u);
    EXPECT_EQ(friends.gameFriends()[0].externalId(), "fb:7");
    EXPECT_EQ(friends.gameFriends()[0].photo, "u");
    friends.initFriends(record);

    EXPECT_TRUE(friends.gameFriends().empty());
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(FacebookSocialTest, PayloadsComeBackAndForeignOnesAreLeftOut) {
    SocialRequests& requests = SocialRequests::Instance();
    // An empty result counts as success, while an error and a cancellation both report false.
    sdk->answers = {{}, {.error = "down"}, {.cancelled = true}};
    requests.askForObject("Help", SocialRequests::Ids(70, "2"), "life", record);
    requests.sendObject("Here", {"2"}, "coin", record);
    requests.inviteFriends("Come", {"2"}, record);
    EXPECT_THAT(results, ElementsAre(true, false, false));
    // 70 recipients were given, but one request carries at most 50, and the call still reports
    // success.
    EXPECT_EQ(sdk->requests[0].recipients.size(), 50u);

    JSONArray incoming;
    // Two payloads written by the service itself surround two it cannot read: one that has the
    // prefix but not the content, and one without either. The coin payload was recorded before its
    // request failed, so it can be used here.
    for (const std::string& payload :
         {*sdk->requests[0].data, std::string("PL:garbage"), std::string("hello"), *sdk->requests[1].data}) {
        incoming.Add(JSONObject().set("data", payload).set("from", JSONObject().set("name", "Ada Meadow")));
    }
    sdk->answers = {{.json = JSONObject().set("data", incoming).ToString()}};
    std::vector<std::string> read;
    requests.getPendingRequestsWithPayload([&read](const std::vector<SocialRequests::ObjectRequest>& kept) {
        for (const auto& [request, objectId, mode] : kept) {
            read.push_back(request.sender.firstName +
                           (mode == SocialRequests::RequestMode::Ask ? " asks " : " sends ") + objectId);
        }
    });

    EXPECT_THAT(read, ElementsAre("Ada asks life", "Ada sends coin"));
}

TEST_F(FacebookSocialTest, DeletingReportsAnyFailure) {
    // The second deletion fails, yet the third is still asked for and the whole is reported once
    // as false. An empty list needs no answer from the port and reports true.
    sdk->answers = {{}, {.error = "gone"}, {}};

    SocialRequests::Instance().deleteRequests({{"1"}, {"../me"}, {"3"}}, record);
    SocialRequests::Instance().deleteRequests({}, record);

    // The slash within an id is escaped, so the id stays a single path segment and cannot lead to
    // another path.
    EXPECT_THAT(sdk->paths, ElementsAre("/1", "/..%2Fme", "/3"));
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(FacebookSocialTest, ASharedLinkCarriesItsPost) {
    sdk->answers = {{}};

    SocialShare::Instance().share({.title = "T"}, record);

    // The link is the first field sent. It starts with the address configured in the fixture and
    // carries the post in encoded form after it.
    EXPECT_EQ(sdk->lastFields.at(0).second, "https://share/eyJwaWN0dXJlIjoiIiwibmFtZSI6IlQiLCJkZXNjcmlwdGlvbiI6IiJ9");
}

} // namespace
} // namespace zovav
