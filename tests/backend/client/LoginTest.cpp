#include "backend/BackendFixture.h"
#include "backend/client/OnlineTroubleshoot.h"
#include "backend/facades/ApiLevel.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Crypto.h"
#include "platform/Settings.h"
#include "platform/files/DiskObstruction.h"
#include "platform/ports/DevicePort.h"
#include "platform/ports/Ports.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using Kind = DevServer::Fault::Kind;

struct AdvertisingDevice : DevicePort {
    explicit AdvertisingDevice(AdvertisingId answer) : answer(std::move(answer)) {}

    bool requestAdvertisingId(std::function<void(const AdvertisingId&)> done) override {
        done(answer);
        return true;
    }

    AdvertisingId answer;
};

class LoginTest : public BackendFixture {
protected:
    std::string deviceIdGiven(DevicePort::AdvertisingId answer) {
        restart();
        ports().device = std::make_shared<AdvertisingDevice>(std::move(answer));
        ApiUserId::init([] {});
        return ApiUserId::getUserDeviceId();
    }

    bool troubleshoot() {
        std::optional<bool> fixed;
        OnlineTroubleshoot::tryFixOnlineIssue([&](bool success) { fixed = success; });
        EXPECT_TRUE(runUntil([&] { return fixed.has_value(); }));
        return fixed.value_or(false);
    }
};

TEST_F(LoginTest, TheDeviceIdComesFromTheAdvertisingIdAndThenNeverChanges) {
    const std::string id = deviceIdGiven({"abcdefgh", true});
    EXPECT_EQ(id, Crypto::hash64("hgfedc" + settings().text("device.adIdInsertCode") + "ba"));
    EXPECT_EQ(deviceIdGiven({"another", true}), id);
    EXPECT_THAT(logText(), Not(testing::AnyOf(HasSubstr("abcdefgh"), HasSubstr(id))));
}

TEST_F(LoginTest, WithoutTrackingTheDeviceIdIsRandom) {
    EXPECT_THAT(deviceIdGiven({"abcdefgh", false}), MatchesRegex("qx-[0-9]{8}-" + std::to_string(kStartTime)));
}

TEST_F(LoginTest, TheAuthenticationHasItsAgreedForm) {
    environment().locale = "de_AT.UTF-8";
    startOnline();
    EXPECT_EQ(player().coins, 1000);
    const std::string longLivedToken = Api::authToken();

    advanceClock(TimeUtilsMS::kHour);
    loadSave();
    ApiAuth::setFbData(SocialAuthData{SocialAuthData::ID_FACEBOOK, "secret", "77", std::nullopt, "fr"});
    run(ApiAuth::Instance().getServerConnectionTasks());
    EXPECT_EQ(player().coins, 1000);
    EXPECT_NEAR(Api::Instance().getTimeSinceLastLaunch(), TimeUtilsMS::kHour, 10'000);

    const DevServer::Request request = server().received("/auth/").back();
    EXPECT_EQ(request.contentType, "text/json");
    EXPECT_THAT(request.query, MatchesRegex(R"(\?t=[0-9]{13}&r=[01]\.[0-9]+)"));
    EXPECT_THAT(request.body.Keys(), ElementsAre("auth", "player", "a_token", "platform", "time", "pa"));
    EXPECT_EQ(request.body.getString("a_token"), longLivedToken);
    EXPECT_EQ(request.body.getString("platform"), "android");
    EXPECT_EQ(request.body.getObject("auth")->get("idService")->ToString(),
              R"({"id":"fb","user":"77","token":"secret","data":{"country":"at","lang":"fr"}})");
}

TEST_F(LoginTest, StartUpDataReachesItsListeners) {
    paths.onLogIn.push_back([](ServerCall& call) {
        call.reply.set("promo", JSONObject()).set("pricelist", JSONObject()).set("backendEvents", JSONArray());
    });
    server().connectGame();
    loadSave();
    std::vector<std::string> heard;
    ApiAuth& auth = ApiAuth::Instance();
    auth.signalOnPromo.add(nullptr, [&] { heard.push_back("promo"); });
    auth.signalOnPricelist.add(nullptr, [&] { heard.push_back("prices"); });
    auth.signalOnSuccessAuth.add(nullptr, [&] { heard.push_back("auth"); });
    auth.signalOnBackendEvents.add(nullptr, [&] { heard.push_back("events of " + player().playerId); });
    run(auth.getServerConnectionTasks());

    EXPECT_THAT(heard, ElementsAre("promo", "prices", "auth", "events of p1"));
    EXPECT_EQ(Api::Instance().getLastBackendLevel(), 1561);
}

TEST_F(LoginTest, AMalformedReplyLeavesTheGamePlayingOffline) {
    startOffline();
    ApiLevel::setLevelScore(1, 50);
    for (const char* reply : {"", "[1]", R"({"success":tr)", R"({"success":{},"pa":[]})", R"({"success":true})",
                              R"({"success":true,"data":7,"player":"me"})",
                              R"({"success":true,"data":{"token":5,"backendEvents":3},"player":[]})",
                              R"({"success":true,"data":{"token":"t"},"player":{"coins":9}})",
                              R"({"success":true,"data":{"token":"t"},"player":{"playerId":"x","ulives":"long"}})"}) {
        SCOPED_TRACE(reply);
        server().failNext("/auth/", {Kind::Nonsense, false, reply});
        startOnline();
        EXPECT_FALSE(ApiOnline::isOnline());
        EXPECT_EQ(player().coins, 50);
        EXPECT_EQ(queue().getPendingActions().size(), 1u);
    }
    EXPECT_EQ(takeErrors(), 1);
}

TEST_F(LoginTest, ARecordWithoutATokenIsKeptForPlayingOffline) {
    startOffline();
    ApiLevel::setLevelScore(1, 50);
    server().editNextReply("/auth/", [](JSONObject& reply) { reply.getObject("data")->set("token", ""); });
    startOnline();

    EXPECT_FALSE(Api::Instance().isOnline());
    EXPECT_EQ(player().playerId, "p1");
    EXPECT_EQ(player().coins, 5050);
}

TEST_F(LoginTest, ASaveThatCannotBeOpenedNeverLogsInAsANewPlayer) {
    startOnline();
    const std::string id = ApiUserId::getUserDeviceId();
    const auto save = environment().dataDir / "preferences.db";
    restart();
    std::filesystem::permissions(save, std::filesystem::perms::none);
    {
        const PermissionsObeyed obeyed;
        startOnline();
        EXPECT_TRUE(KeyValue::isSaveHeldBack());
        EXPECT_FALSE(Api::Instance().isOnline());
        EXPECT_THAT(
            KeyValue::takeSaveTroubles(),
            ElementsAre(KeyValue::SaveTrouble{.kind = KeyValue::SaveTrouble::Kind::HeldBack, .place = save.string()}));
        restart();
    }
    EXPECT_EQ(takeErrors("Can't open the saved game"), 1);
    EXPECT_EQ(server().received("/auth/").size(), 1u);

    std::filesystem::permissions(save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    startOnline();
    EXPECT_EQ(ApiUserId::getUserDeviceId(), id);
    EXPECT_TRUE(Api::Instance().isOnline());
    EXPECT_EQ(server().received("/auth/").size(), 2u);
}

TEST_F(LoginTest, NoSecretIsLogged) {
    startOffline();
    ApiLevel::setLevelScore(1, 50);
    startOnline();
    for (const Kind kind : {Kind::Refuse, Kind::HttpError}) {
        ApiLevel::setLevelScore(2, 50);
        server().failNext("/play/update_me/", {kind});
        EXPECT_FALSE(sync());
    }
    SecuredKeyValue::setAside(ApiPendingActions::storageKey(), ApiPendingActions::storageScope());
    takeErrors();

    const std::string deviceId = ApiUserId::getUserDeviceId();
    for (const std::string& secret :
         {deviceId, ApiUserId::deviceLoginToken(deviceId), Api::authToken(), ApiPendingActions::storageScope(),
          settings().text("device.idKey"), server().received().back().body.getString("token").value()}) {
        EXPECT_THAT(logText(), Not(HasSubstr(secret)));
    }
}

TEST_F(LoginTest, TroubleshootingRepairsTheLoginAndTheStore) {
    startOnline();
    startOffline();
    bool storeReady = false;
    OnlineTroubleshoot::Instance().store = {[&] { return storeReady; },
                                            [&](const CallbackSuccess& done) {
                                                storeReady = true;
                                                done(true);
                                            }};
    EXPECT_FALSE(troubleshoot());
    EXPECT_THAT(logText(), HasSubstr("Remaining issues: InternetConnection BackendAuthorization StoreLoaded \n"));
    EXPECT_FALSE(storeReady);

    ApiLevel::setLevelScore(1, 50);
    server().connectGame();
    EXPECT_TRUE(troubleshoot());
    EXPECT_TRUE(ApiOnline::isOnline());
    EXPECT_THAT(server().player("p1").level, ElementsAre(50));
}

TEST_F(LoginTest, AStoreThatCameUpDuringTheRunIsNotStartedAgain) {
    startOnline();
    int asked = 0;
    int started = 0;
    OnlineTroubleshoot::Instance().store = {[&] { return ++asked > 1; },
                                            [&](const CallbackSuccess& done) {
                                                ++started;
                                                done(true);
                                            }};
    EXPECT_FALSE(troubleshoot());
    EXPECT_EQ(started, 0);
    EXPECT_THAT(logText(), HasSubstr("Remaining issues: StoreLoaded \n"));

    EXPECT_TRUE(troubleshoot());
    EXPECT_EQ(started, 0);
}

TEST_F(LoginTest, TroubleshootingNeverMakesTheFirstLogin) {
    startOffline();
    server().connectGame();
    EXPECT_FALSE(troubleshoot());
    EXPECT_TRUE(server().received("/auth/").empty());
}

} // namespace
} // namespace zovav
