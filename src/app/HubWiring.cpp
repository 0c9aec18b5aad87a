/*
 * Fills the slots through which the hub and the levels reach code in other folders. The hub gets
 * launch steps, buttons and loading tasks, and the level gets its way back to the hub and its
 * tutorials. The slots hold functions, so connecting them runs none of the steps or tasks.
 */
#include "app/HubWiring.h"

#include "app/startup/EverySceneLoading.h"
#include "app/startup/InitialGameLoader.h"
#include "economy/store/offers/TurnOffAdsRoute.h"
#include "economy/store/payments/PaymentRoute.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/wallet/achievements/AchievementRoute.h"
#include "economy/wallet/daily/DailyBonusRoute.h"
#include "economy/wallet/lives/LivesRoute.h"
#include "hub/HubLinks.h"
#include "hub/prompts/Prompts.h"
#include "hub/scene/ChooseLevelScene.h"
#include "level/LevelLinks.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/level/LevelTutorial.h"
#include "tutorials/level/TableTutorial_BoosterUsage.h"

namespace zovav {
namespace {

/// They run in the order of `LaunchStep`.
void addLaunchSteps(std::map<LaunchStep, MiniRoute>& steps) {
    // The map sorts by key, so the order of these lines has no effect on the order of the steps.
    // Writing key by key keeps the entries that other wiring has put into the same map under other
    // keys.
    steps[LaunchStep::PendingPayments] = ProcessPendingPaymentsRoute::miniRoute;
    steps[LaunchStep::AfterLevel] = AfterLevelRoute::miniRoute;
    steps[LaunchStep::FreeULives] = FreeULivesRoute::miniRoute;
    steps[LaunchStep::Rate] = RateMiniRoute::miniRoute;
    steps[LaunchStep::Like] = LikeMiniRoute::miniRoute;
    steps[LaunchStep::Sales] = SalesRoute::miniRoute;
    steps[LaunchStep::DailyBonus] = DailyBonusRoute::miniRouteAutoOpenPopUp;
    steps[LaunchStep::UpdateGame] = UpdateGameMiniRoute::miniRoute;
    steps[LaunchStep::Achievements] = AchievementRoute::miniRoute;
    steps[LaunchStep::TurnOffAds] = TurnOffAdsRoute::miniRoute;
}

} // namespace

void connectHub() {
    HubLinks& hub = HubLinks::Instance();
    addLaunchSteps(hub.launchSteps);
    hub.buttons[HubButton::Sale] = HubLinks::fromTemplate("sale-slot");
    hub.buttons[HubButton::TurnOffAds] = HubLinks::fromTemplate("turn-off-ads-button");
    hub.buttons[HubButton::Wheel] = HubLinks::fromTemplate("daily-bonus-button");
    hub.getOpenFirstSceneTask = InitialGameLoader::getOpenFirstSceneTask;
    // The lambda looks the instance up when the task is asked for, since a member function can't
    // go into the slot without its object.
    hub.getOnLoadingFinishedTask = [] { return EverySceneLoading::Instance().getOnFirstLoadingFinishedTask(); };

    LevelLinks& level = LevelLinks::Instance();
    level.getHubLoadingTask = ChooseLevelScene::getLoadingTask;
    level.startTutorials = LevelTutorial::startTutorials;
    level.showBoosterUsage = TableTutorial_BoosterUsage::showUsageTutorial;
    level.redirectOnLevelWin = TutorialManager::redirectOnLevelWin;
}

} // namespace zovav
