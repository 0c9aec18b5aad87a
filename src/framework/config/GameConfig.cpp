/*
 * Builds the server addresses and gathers the identifiers for the social, analytics, advert and
 * store services. The build type decides the shape of an address: a debug build uses the local
 * host and a port from the settings, a release build the configured host and a fixed path. Nothing
 * is cached here, so each call reads the settings again.
 */
#include "framework/config/GameConfig.h"

#include "framework/config/LocalServer.h"
#include "platform/Environment.h"
#include "platform/Settings.h"

#include <fmt/format.h>

namespace zovav {

namespace {

// One service's place in both kinds of build. debugPortSetting is the name of a setting, not a
// port, and debugGamePath applies to debug builds alone.
struct Server {
    const char* productionPath;
    const char* debugPortSetting;
    const char* debugGamePath = "/g/tessarin";
};

// A debug address is host, port and debugGamePath, with "localhost" when no host is set. A release
// address is host, production path and then the game path, so for apiUrl the host is followed by
// /m3/tessarin/api/g/tessarin. An empty release host gives an empty string rather than an address
// without a host.
std::string baseAddress(const Server& server) {
    if (environment().debugBuild) {
        return fmt::format("http://{}:{}{}", LocalServer::getServerUrl().value_or("localhost"),
                           settings().number(server.debugPortSetting), server.debugGamePath);
    }
    const std::string& host = settings().text("server.host");
    return host.empty() ? "" : fmt::format("https://{}{}/g/tessarin", host, server.productionPath);
}

} // namespace

std::string GameConfig::apiUrl() {
    return baseAddress({"/m3/tessarin/api", "debug.apiPort"});
}

std::string GameConfig::notificationApiUrl() {
    return baseAddress({"/m3/pushserver", "debug.pushPort", "/g/tessarinDebug"});
}

std::string GameConfig::levelAnalyticsApiUrl() {
    return baseAddress({"/m3/levelanalytics/api", "debug.levelAnalyticsPort"});
}

std::string GameConfig::facebookAppId() {
    return settings().text(environment().debugBuild ? "social.testAppId" : "social.appId");
}

std::string GameConfig::facebookGroupId() {
    return settings().text("social.groupId");
}

std::string GameConfig::devToDevAppId() {
    return settings().text("analytics.devToDevAppId");
}

std::string GameConfig::devToDevKey() {
    return settings().text("analytics.devToDevKey");
}

ApplicationPackage GameConfig::packageId() {
    return {.androidPackage = settings().text("store.androidPackage"),
            .iosAppStoreId = settings().text("store.iosAppStoreId")};
}

JSONObject GameConfig::rewardedAdsId() {
    JSONObject config;
    config.set("id", settings().text("adverts.sdkKey"));
    // The loop variable is a std::string so that "adverts." + unit can join them; two plain
    // literals could not be added. A unit with an empty setting is left out of the object
    // altogether, while "id" is set even when empty.
    for (const std::string unit : {"rewardedUnit", "interstitialUnit"}) {
        if (const std::string& id = settings().text("adverts." + unit); !id.empty()) {
            config.set(unit, id);
        }
    }
    return config.set("provider", "applovin");
}

std::optional<GameConfig::AppsFlyerConfig> GameConfig::getAppsFlyerConfig() {
    // Fields not named here keep the defaults of AppsFlyerConfig, so isDebug is false and the
    // events list is empty.
    return AppsFlyerConfig{.appToken = settings().text("analytics.appsFlyerKey"),
                           .renameEvents = {{"Rewarded Video Start", "RV_start"},
                                            {"Rewarded Video Click", "RV_click"},
                                            {"Rewarded Video Finish", "RV_finish"},
                                            {"Rewarded Video Cancel", "RV_error"}}};
}

std::optional<GameConfig::SoomlaConfig> GameConfig::getSoomlaConfig() {
    return std::nullopt;
}

} // namespace zovav
