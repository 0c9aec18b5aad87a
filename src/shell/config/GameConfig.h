#pragma once

#include "framework/device/ApplicationPackage.h"
#include "framework/json/Json.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// What the game needs to reach its servers and to set up the advert and analytics services. The values that differ
/// between deployments come from the settings; never log a key.
class GameConfig {
public:
    static constexpr std::string_view kPlatform = "android";
    static constexpr std::string_view kGameId = "vantrel-zovav";
    static constexpr std::string_view kFacebookAppPrefix = kGameId;
    static constexpr std::string_view kStorePrefix = "";

    /// Event names of an attribution service that is not set up.
    struct AdjustEvents {
        static constexpr std::string_view kInterstitialStart = "Adjust:IT_start";
        static constexpr std::string_view kInterstitialFinish = "Adjust:IT_finish";
        static constexpr std::string_view kInterstitialClick = "Adjust:IT_click";
        static constexpr std::string_view kLevel1Finish = "Adjust:Lvl_1";
        static constexpr std::string_view kLevel9Finish = "Adjust:Lvl_9";
        static constexpr std::string_view kLevel20Finish = "Adjust:Lvl_20";
        static constexpr std::string_view kLevel50Finish = "Adjust:Lvl_50";
        static constexpr std::string_view kLocation1Finish = "Adjust:Finish_loc_1";
        static constexpr std::string_view kLocation3Finish = "Adjust:Finish_loc_3";
        static constexpr std::string_view kLocation5Finish = "Adjust:Finish_loc_5";
        static constexpr std::string_view kFacebookLogin = "Adjust:FB_login";
        static constexpr std::string_view kAbTest = "Adjust:AB_Test";
    };

    struct AppsFlyerConfig {
        bool isDebug = false;
        std::string appToken;
        std::string appId;
        std::string inviteTemplate;
        bool disableNonVitalEvents = false;
        std::vector<std::string> events; ///< The game events that are let through under their own names.
        std::map<std::string, std::string> renameEvents;
    };

    struct SoomlaConfig {
        std::string appKey;
    };

    /// Base addresses, to which a request adds its path. All are empty in a release build without a production host,
    /// which means offline.
    static std::string apiUrl();
    static std::string notificationApiUrl();
    static std::string levelAnalyticsApiUrl();

    /// The test application's id in a debug build.
    static std::string facebookAppId();
    static std::string facebookGroupId();
    static std::string devToDevAppId();
    static std::string devToDevKey();

    /// This game in the application stores.
    static ApplicationPackage packageId();

    /// What the advert plug-in is started with.
    static JSONObject rewardedAdsId();

    static std::optional<AppsFlyerConfig> getAppsFlyerConfig();
    static std::optional<SoomlaConfig> getSoomlaConfig();
};

} // namespace zovav
