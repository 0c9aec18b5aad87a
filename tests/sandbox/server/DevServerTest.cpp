#include "sandbox/server/DevServer.h"

#include "backend/client/ApiRequest.h"
#include "backend/client/ApiUserId.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

constexpr const char* kSpend = R"({"type":3,"data":{"coins":10},"time":1})";

class DevServerTest : public AppTest {
protected:
    void startServer(DevServer::Options options = {}) {
        server.reset();
        server.emplace(std::move(options));
        server->connectGame();
    }

    JSONObject post(const std::string& path, const JSONObject& body) {
        std::optional<JSONObject> reply;
        const CallbackApi keep = [&](bool, const JSONObject& json, ApiRequestStatus) { reply = json; };
        startRoutine(nullptr, apiRequest(8, path, body, keep, {.extractData = false}));
        EXPECT_TRUE(runUntil([&] { return reply.has_value(); }));
        return reply.value_or(JSONObject());
    }

    JSONObject authenticate(const std::string& deviceId, const std::string& proof) {
        const JSONObject device = JSONObject().set("id", "dv").set("user", deviceId).set("token", proof);
        return post("/auth/", JSONObject().set("auth", JSONObject().set("idDevice", device)));
    }

    std::string logIn(const std::string& deviceId) {
        return replyData(authenticate(deviceId, ApiUserId::deviceLoginToken(deviceId))).getString("token").value();
    }

    bool send(const std::string& token, const std::string& playerId, const std::string& actions,
              const std::string& path = "/play/update_me/") {
        const JSONArray batch("[" + actions + "]");
        return post(path, JSONObject().set("token", token).set("playerId", playerId).set("pa", batch)).getBool("pa");
    }

    std::optional<DevServer> server;
};

TEST_F(DevServerTest, ACallerMustProveWhoItIs) {
    startServer();
    EXPECT_FALSE(authenticate("one", "guess").getBool("success"));
    const std::string first = logIn("one");
    logIn("two");

    EXPECT_FALSE(send("", "p1", kSpend));
    EXPECT_FALSE(send(first, "p2", kSpend));
    EXPECT_TRUE(send(first, "p1", kSpend));
    EXPECT_EQ(server->player("p1").coins, 4990);
    EXPECT_EQ(server->player("p2").coins, 5000);
}

TEST_F(DevServerTest, AnActionOfAnEarlierBatchIsIgnoredEvenAfterARestart) {
    const DevServer::Options options{.database = tempDir() / "server.sqlite"};
    startServer(options);
    const std::string token = logIn("one");
    EXPECT_TRUE(send(token, "p1", fmt::format("{0},{0}", kSpend)));

    startServer(options);
    EXPECT_TRUE(send(token, "p1", fmt::format(R"({0},{0},{{"type":3,"data":{{"coins":10}},"time":2}})", kSpend)));
    EXPECT_EQ(server->player("p1").coins, 4970);
}

TEST_F(DevServerTest, ARefusedRequestLeavesNoTrace) {
    DevServer::Options options;
    options.paths.paths.push_back({"/shop/(\\w+)/", ServerPath::Access::Login, [](ServerCall& call) {
                                       if (call.captures.at(0) != "open") {
                                           throw Refusal("closed");
                                       }
                                   }});
    startServer(options);
    const std::string token = logIn("one");

    EXPECT_FALSE(send(token, "p1", kSpend, "/shop/shut/"));
    EXPECT_FALSE(send(token, "p1", fmt::format(R"({},{{"type":11,"data":{{}}}})", kSpend)));
    EXPECT_EQ(server->player("p1").coins, 5000);
    EXPECT_TRUE(send(token, "p1", kSpend, "/shop/open/"));
    EXPECT_EQ(server->player("p1").coins, 4990);
}

TEST_F(DevServerTest, ATakenPortIsAnError) {
    startServer();
    EXPECT_THROW(DevServer({.ports = {server->port()}}), std::runtime_error);
}

} // namespace
} // namespace zovav
