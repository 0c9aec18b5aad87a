/*
 * Builds the two analytics parts of the loading as lists of small steps. The first list registers
 * providers with Statistics2, initialises it and logs the opening of the game; the second needs a
 * current player, and passes that player's details on before AnalyticsManager starts. The helpers
 * run as steps, so they read the environment, the configuration and the player at that moment, not
 * while the lists are built.
 */
#include "app/startup/AnalyticsLoading.h"

#include "backend/client/Api.h"
#include "framework/config/GameConfig.h"
#include "framework/loading/LoadingTasks.h"
#include "platform/Environment.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirstSession.h"
#include "tracking/Statistics2.h"
#include "tracking/providers/AnalyticsPlugin.h"
#include "tracking/providers/Statistics2_AppsFlyer.h"
#include "tracking/providers/Statistics2_DevToDev.h"
#include "tracking/providers/Statistics2_EngineAnalytics.h"
#include "tracking/providers/Statistics2_Facebook.h"
#include "tracking/providers/Statistics2_Firebase.h"
#include "tracking/providers/Statistics2_Log.h"

namespace zovav::AnalyticsLoading {
namespace {

// With no arguments this is a plain function without parameters, so it can stand in the list by
// name; a provider that takes arguments needs a lambda around the call.
template <class Provider, class... Args>
void addProvider(Args... args) {
    Statistics2::addProvider(std::make_shared<Provider>(std::move(args)...));
}

void addDebugLog() {
    if (environment().debugBuild) {
        addProvider<Statistics2_Log>();
        Log::info("[Statistics2] Game Version: {}", applicationVersion());
    }
}

// Without a configuration the provider is left out and the loading goes on.
void addAppsFlyer() {
    if (const auto config = GameConfig::getAppsFlyerConfig()) {
        addProvider<Statistics2_AppsFlyer>(*config);
    }
}

void startSoomla() {
    if (const auto config = GameConfig::getSoomlaConfig()) {
        kSoomlaPlugin.sendMessage("Init", JSONObject().set("appKey", config->appKey));
    }
}

// The level goes in as the last one plus one: a last level of 7 is sent as 8.
void setPlayerContext() {
    const Player& player = Api::Instance().currentPlayer();
    Statistics2::setPlayerContext({player.playerId, player.launch, player.getLastLevel() + 1});
}

} // namespace

// OpenGame is logged last, once the providers are registered and both Statistics2 and FirstSession
// are initialised.
LoadingTaskPtr getLoadingTask() {
    return LoadingTaskList::createFromSyncMethods({
        addDebugLog,
        addProvider<Statistics2_Facebook>,
        [] { PushNotifications::init(std::make_unique<PushNotificationsProviderDevToDev>(false)); },
        [] { addProvider<Statistics2_DevToDev>(GameConfig::devToDevAppId(), GameConfig::devToDevKey()); },
        addAppsFlyer,
        addProvider<Statistics2_EngineAnalytics>,
        addProvider<Statistics2_Firebase>,
        Statistics2::init,
        startSoomla,
        FirstSession::init,
        [] { FirstSession::logFirstSessionStep(FirstSessionEvent::OpenGame); },
    });
}

LoadingTaskPtr getAfterManagersLoadedTask() {
    return LoadingTaskList::createFromList({
        LoadingTaskSimple::createSync(setPlayerContext),
        LoadingTaskCoroutine::createSimple([] { return AnalyticsManager::Instance().init(); }),
    });
}

} // namespace zovav::AnalyticsLoading
