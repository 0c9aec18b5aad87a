#include "app/startup/ManagerLoading.h"

#include "app/startup/AnalyticsLoading.h"
#include "app/startup/ServicesLoading.h"
#include "economy/store/Store.h"
#include "economy/wallet/achievements/AchievementsManager.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "economy/wallet/coins/CoinsManager.h"
#include "economy/wallet/crystals/CrystalsManager.h"
#include "economy/wallet/daily/DailyBonusManager.h"
#include "economy/wallet/lives/LifeManager.h"
#include "framework/loading/LoadingTasks.h"
#include "level/LevelManager.h"
#include "level/end/Stars.h"
#include "services/analytics/AnalyticsManager.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/RequestsManager.h"
#include "social/login/FBLoginManager.h"

namespace zovav::ManagerLoading {

LoadingTaskPtr getLoadingTask() {
    // A manager may read those above it. The analytics come last, as they report on all the others.
    return LoadingTaskList::createFromList({
        LoadingTaskSimple::createSync(ServicesLoading::followWalletWithPushes),
        LoadingTaskSimple::createSync([] { LifeManager::Instance().init(); }),
        LoadingTaskSimple::createSync([] { CrystalsManager::Instance().init(); }),
        LoadingTaskSimple::createSync([] { CoinsManager::Instance().init(); }),
        LoadingTaskSimple::createSync(Store::initManagers),
        LoadingTaskSimple::createSync([] { BoosterManager::Instance().init(); }),
        LoadingTaskCoroutine::createSimple([] { return RequestsManager::Instance().init(); }),
        ServicesLoading::getAdvertsTask(),
        LoadingTaskSimple::createSync([] { AchievementsManager::Instance().init(); }),
        AnalyticsLoading::getAfterManagersLoadedTask(),
        ServicesLoading::getPushNotificationsTask(),
    });
}

void dropManagers() {
    LifeManager::relogin();
    CrystalsManager::relogin();
    CoinsManager::relogin();
    Store::dropManagers();
    BoosterManager::relogin();
    FriendsManager::relogin();
    RequestsManager::relogin();
    FBLoginManager::relogin();
    DailyBonusManager::relogin();
    AchievementsManager::relogin();
    LevelManager::relogin();
    StarBalance::relogin();
    ServicesLoading::dropManagers();
    AnalyticsManager::relogin();
}

} // namespace zovav::ManagerLoading
