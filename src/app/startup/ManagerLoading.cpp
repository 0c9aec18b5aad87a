#include "app/startup/ManagerLoading.h"

#include "app/startup/AnalyticsLoading.h"
#include "app/startup/PushNotificationLoading.h"
#include "economy/store/AssistanceLevelManager.h"
#include "economy/store/experiments/AbTestsManager.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/store/prices/PricelistManager.h"
#include "economy/store/prices/ProductId.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/wallet/achievements/AchievementsManager.h"
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "economy/wallet/coins/CoinsManager.h"
#include "economy/wallet/crystals/CrystalsManager.h"
#include "economy/wallet/daily/DailyBonusManager.h"
#include "economy/wallet/lives/LifeManager.h"
#include "economy/wallet/videos/StartingBoosterRewardManager.h"
#include "events/battlepass/BattlePassManager.h"
#include "events/birdtree/BirdTreeEventManager.h"
#include "events/campaign/BonusCollectionManager.h"
#include "events/chest/TreasureChestEventManager.h"
#include "events/growup/GrowUpEventManager.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/league/MagicBallsEventManager.h"
#include "events/piggy/PiggyEventManager.h"
#include "framework/config/GameConfig.h"
#include "framework/loading/LoadingTasks.h"
#include "level/LevelManager.h"
#include "level/end/Stars.h"
#include "services/adverts/InterstitialManager.h"
#include "services/adverts/RewardedAds.h"
#include "services/adverts/RewardedVideoManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/RequestsManager.h"
#include "social/login/FBLoginManager.h"
#include "tutorials/level/LevelTutorial.h"
#include "world/tasks/TaskManager.h"
#include "world/tasks/pets/AnimalModificationManager.h"

namespace zovav::ManagerLoading {
namespace {

struct State : Singleton<State> {
    bool wasManagersLoaded = false;
};

/// The step that calls the manager's `init`, and waits for it if that is a routine. One that throws is logged, and
/// the start-up goes on: stopping there would leave the player on the loading screen at every launch.
template <class Manager>
LoadingTaskPtr start() {
    const auto init = [] { return Manager::Instance().init(); };
    if constexpr (std::is_void_v<decltype(init())>) {
        return LoadingTaskSimple::createSync([init] { guarded(init); });
    } else {
        return LoadingTaskCoroutine::createSimple(init);
    }
}

LoadingTaskPtr getCataloguesTask() {
    return LoadingTaskList::createFromSyncMethods({
        ProductId::init,
        [] { RewardedAds::setConfig(GameConfig::rewardedAdsId()); },
    });
}

/// A manager may read those above it. The analytics come last, as they report on all the others.
LoadingTaskPtr getManagersTask() {
    return LoadingTaskList::createFromList({
        LoadingTaskSimple::createSync(PushNotificationLoading::followWallet),
        start<LifeManager>(),
        start<CrystalsManager>(),
        start<CoinsManager>(),
        start<AbTestsManager>(), // Its variants decide what the shops' entries give.
        start<PaymentsManager>(),
        start<BoosterManager>(),
        start<RequestsManager>(),
        start<RewardedVideoManager>(),
        start<InterstitialManager>(),
        start<AssistanceLevelManager>(),
        start<StartingBoosterRewardManager>(),
        start<AchievementsManager>(),
        start<TaskManager>(),               // The star balance follows the tasks from here on.
        start<AnimalModificationManager>(), // Pets unlock by the tasks' days.
        start<GrowUpEventManager>(),        // Its level feature comes first, and the chest asks it.
        start<TreasureChestEventManager>(),
        start<PiggyEventManager>(), // After the treasure chest, before the campaign.
        start<BonusCollectionManager>(),
        start<BirdTreeEventManager>(),
        start<HolidayEventManager>(),
        start<BattlePassManager>(),
        // The last event: its level feature comes last, so its balls are what the lose pop-up shows.
        start<MagicBallsEventManager>(),
        AnalyticsLoading::getAfterManagersLoadedTask(),
    });
}

} // namespace

LoadingTaskPtr getLoadingTask() {
    const LoadingTaskPtr markLoaded = LoadingTaskSimple::createSync([] { State::Instance().wasManagersLoaded = true; });
    if (State::Instance().wasManagersLoaded) {
        return LoadingTaskList::createFromList({getManagersTask(), markLoaded});
    }
    return LoadingTaskList::createFromList(
        {getCataloguesTask(), getManagersTask(), PushNotificationLoading::getLoadingTask(), markLoaded});
}

void dropManagers() {
    BoosterManager::relogin();
    CoinsManager::relogin();
    CrystalsManager::relogin();
    FriendsManager::relogin();
    RequestsManager::relogin();
    LevelManager::relogin();
    StarBalance::relogin();
    LifeManager::relogin();
    PaymentsManager::relogin();
    AnalyticsManager::relogin();
    DailyBonusManager::relogin();
    MultipleRewardedVideoManager::relogin();
    SaleManager::relogin();
    PricelistManager::relogin();
    RewardedVideoManager::relogin();
    InterstitialManager::relogin();
    AssistanceLevelManager::relogin();
    StartingBoosterRewardManager::relogin();
    FBLoginManager::relogin();
    AchievementsManager::relogin();
    SkippedLessons::relogin();
    MagicBallsEventManager::relogin();
    BonusCollectionManager::relogin();
    BirdTreeEventManager::relogin();
    GrowUpEventManager::relogin();
    TreasureChestEventManager::relogin();
    PiggyEventManager::relogin();
    HolidayEventManager::relogin();
    // The battle pass belongs to the device, not to the player.
}

} // namespace zovav::ManagerLoading
