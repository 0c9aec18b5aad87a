/*
 * Checks how the build type and the settings decide the addresses of the three services, and which
 * advert ids are handed out. Addresses are worked out at each call, so a changed setting shows at
 * once.
 */
#include "framework/config/GameConfig.h"

#include "platform/Environment.h"
#include "platform/Settings.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using GameConfigTest = AppTest;
using testing::ElementsAre;

std::vector<std::string> addresses() {
    return {GameConfig::apiUrl(), GameConfig::notificationApiUrl(), GameConfig::levelAnalyticsApiUrl()};
}

// A release build without a host gives empty addresses. A debug build ignores server.host and goes
// to localhost, or to debug.host if that is not empty.
TEST_F(GameConfigTest, AReleaseBuildIsOfflineUntilAHostIsSetAndADebugBuildStaysLocal) {
    EXPECT_THAT(addresses(), testing::Each(""));

    settings().set("server.host", "example.org");
    EXPECT_THAT(addresses(), ElementsAre("https://example.org/m3/tessarin/api/g/tessarin",
                                         "https://example.org/m3/pushserver/g/tessarin",
                                         "https://example.org/m3/levelanalytics/api/g/tessarin"));

    environment().debugBuild = true;
    EXPECT_THAT(addresses(), ElementsAre("http://localhost:4695/g/tessarin", "http://localhost:4848/g/tessarinDebug",
                                         "http://localhost:9001/g/tessarin"));

    settings().set("debug.host", "192.168.1.20");
    EXPECT_EQ(GameConfig::apiUrl(), "http://192.168.1.20:4695/g/tessarin");
    settings().set("debug.host", "");
    EXPECT_THAT(addresses(), ElementsAre("http://localhost:4695/g/tessarin", "http://localhost:4848/g/tessarinDebug",
                                         "http://localhost:9001/g/tessarin"));
    // debug.host is set again here to prove that a release build passes over it and uses
    // server.host.
    environment().debugBuild = false;
    settings().set("debug.host", "192.168.1.20");
    EXPECT_EQ(GameConfig::apiUrl(), "https://example.org/m3/tessarin/api/g/tessarin") << "never in a release build";
}

// An empty setting drops its key altogether, so readers never get an empty id.
TEST_F(GameConfigTest, AnAdvertUnitWithoutAnIdIsLeftOut) {
    settings().set("adverts.rewardedUnit", "");
    EXPECT_THAT(GameConfig::rewardedAdsId().Keys(), ElementsAre("id", "interstitialUnit", "provider"));
}

} // namespace
} // namespace zovav
