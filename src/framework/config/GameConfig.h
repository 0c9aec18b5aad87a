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
    static constexpr std::string_view Platform = "android";
    static constexpr std::string_view GameId = "vantrel-zovav";
    static constexpr std::string_view FacebookAppPrefix = GameId;
    static constexpr std::string_view StorePrefix = "";

    /// Event names of an attribution service that is not set up.
    struct AdjustEvents {
        static constexpr std::string_view InterstitialStart = "Adjust:IT_start";
        static constexpr std::string_view InterstitialFinish = "Adjust:IT_finish";
        static constexpr std::string_view InterstitialClick = "Adjust:IT_click";
        static constexpr std::string_view Level1Finish = "Adjust:Lvl_1";
        static constexpr std::string_view Level9Finish = "Adjust:Lvl_9";
        static constexpr std::string_view Level20Finish = "Adjust:Lvl_20";
        static constexpr std::string_view Level50Finish = "Adjust:Lvl_50";
        static constexpr std::string_view Location1Finish = "Adjust:Finish_loc_1";
        static constexpr std::string_view Location3Finish = "Adjust:Finish_loc_3";
        static constexpr std::string_view Location5Finish = "Adjust:Finish_loc_5";
        static constexpr std::string_view FacebookLogin = "Adjust:FB_login";
        static constexpr std::string_view AbTest = "Adjust:AB_Test";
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
