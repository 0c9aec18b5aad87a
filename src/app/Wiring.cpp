/*
 * Joins the folders at launch by filling slots that lower folders declare and higher folders
 * implement, so that a lower one can reach a scene or pop-up without including it.
 * `connectFolders` runs every connect function once, before the initial loading starts. Most slots
 * hold functions or lambdas that look up singletons and the active scene when they are called, not
 * while connecting. Callbacks that need the hub find it through a cast of the active scene and do
 * nothing, or answer null or false, when another scene is showing.
 */
#include "app/Wiring.h"

#include "app/startup/EverySceneLoading.h"
#include "app/startup/InitialGameLoader.h"
#include "app/startup/ManagerLoading.h"
#include "app/startup/ResourcesLoading.h"
#include "backend/client/ApiAuth.h"
#include "backend/client/OnlineTroubleshoot.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/store/AssistanceLevelManager.h"
#include "economy/store/experiments/AbTests.h"
#include "economy/store/offers/DecorDailyBonusOffer.h"
#include "economy/store/offers/TurnOffAdsRoute.h"
#include "economy/store/payments/PaymentProvider.h"
#include "economy/store/payments/PaymentRoute.h"
#include "economy/store/prices/PricelistManager.h"
#include "economy/store/prices/ProductId.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/store/sales/StarterPackRoute.h"
#include "economy/wallet/achievements/AchievementRoute.h"
#include "economy/wallet/achievements/AchievementsManager.h"
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "economy/wallet/billboard/MultipleRewardedVideoRoute.h"
#include "economy/wallet/daily/DailyBonusRoute.h"
#include "economy/wallet/decor/DecorDailyBonusRoute.h"
#include "economy/wallet/lives/LifeManager.h"
#include "economy/wallet/lives/LivesRoute.h"
#include "events/EventLinks.h"
#include "events/backend/BackendEventsManager.h"
#include "events/battlepass/BattlePassRoutes.h"
#include "events/birdtree/BirdTreeEventManager.h"
#include "events/birdtree/BirdTreeRoutes.h"
#include "events/campaign/BonusCollectionHub.h"
#include "events/chest/TreasureChestEventRoute.h"
#include "events/growup/GrowUpEventRoute.h"
#include "events/holiday/HolidayDecorRoutes.h"
#include "events/holiday/HolidayRoutes.h"
#include "events/league/MagicBallsRoutes.h"
#include "events/piggy/PiggyRoutes.h"
#include "framework/storage/KeyValue.h"
#include "hub/HubLinks.h"
#include "hub/prompts/Prompts.h"
#include "hub/prompts/SaveTroubleNotice.h"
#include "hub/prompts/StarsPopUp.h"
#include "hub/scene/ChooseLevelScene.h"
#include "hub/settings/ProfilePopUps.h"
#include "level/LevelLinks.h"
#include "services/adverts/InterstitialViewer.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/promotion/CrossPromoRoute.h"
#include "services/push/PushPermissionRoute.h"
#include "shell/popups/SavingNotice.h"
#include "shell/routes/ExternalPages.h"
#include "shell/scenes/LoadingScene.h"
#include "social/SocialLinks.h"
#include "social/avatars/AvatarSocialLinks.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/WendrickFriendsRoute.h"
#include "social/invite/InviteFriends.h"
#include "social/login/FBLoginManager.h"
#include "social/login/SocialEnsureProfilesMergedRoute.h"
#include "social/login/SocialLoginRoute.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/hub/ChooseLevelTutorials.h"
#include "tutorials/hub/Tutorial_Friends.h"
#include "tutorials/hub/Tutorial_GrowUpEventIntro.h"
#include "tutorials/hub/Tutorial_MetaGame.h"
#include "tutorials/hub/Tutorial_MultipleRewardedIntro.h"
#include "tutorials/level/LevelTutorial.h"
#include "tutorials/level/TableTutorial_BoosterUsage.h"
#include "world/map/FriendVisitScene.h"
#include "world/map/GroupStates.h"
#include "world/map/buildings/BuildingBase.h"
#include "world/tasks/ChooseDecorRoute.h"
#include "world/tasks/TaskIcon.h"
#include "world/tasks/TaskPopUp.h"
#include "world/tasks/TasksNewDayRoute.h"
#include "world/tasks/pets/AnimalModificationManager.h"

// One function for each owner of slots, from the lowest folder up.

namespace zovav {
namespace {

void connectSaving() {
    // Storage lies below the interface and can't show a notice itself, so it announces the change
    // and the notice listens.
    KeyValue::signalOnSavingChanged().add(&SavingNotice::Instance(), &SavingNotice::onSavingChanged);
    // The returned object is not used; the call stands here for its effect alone.
    SaveTroubleNotice::Instance();
}

void connectLinks() {
    IsPackageInstalled::setUnopenedNotice(ExternalPages::sayUnopened);
}

void connectLogin() {
    ApiAuth& auth = ApiAuth::Instance();
    // This assigns the whole struct, so a step that is not named here is reset to its default. The
    // steps are functions that make tasks: a login asks for them when it needs them, and nothing
    // is loaded at this point.
    auth.steps = {.profileMergeCheck = SocialEnsureProfilesMergedRoute::getSocialEnsureProfileMergedLoadingTask,
                  .friends = FriendsManager::getLoadFriendsInBackgroundTask,
                  .resources = ResourcesLoading::getResourcesLoadingTask,
                  .managers = ManagerLoading::getLoadingTask};
    // The backend client supplies the task and its tag, and the loading screen shows while it
    // runs. The task is moved along, so it has one owner at a time.
    auth.showLoading = [](const std::string& tag, ApiAuth::Task task) {
        LoadingScene::executeLoadingTaskInteractive(tag, LoadingStyle::Loading, std::move(task));
    };
    auth.signalOnSuccessAuth.add(&auth, SocialEnsureProfilesMergedRoute::onSuccessAuth);
    // The lambda is needed because reading prices is a member function: it finds the manager when
    // prices arrive.
    auth.signalOnPricelist.add(
        &auth, [](const JSONObject& prices) { PricelistManager::Instance().readNewPricesFromBackend(prices); });
    // The counterpart of the `managers` step above: a new login must not go on with managers that
    // hold the previous player's state.
    auth.signalOnRelogin.add(&auth, ManagerLoading::dropManagers);
    PromoGames::followBackend();
    BackendEventsManager::followBackend();
}

void connectTroubleshooting() {
    // Lets the connection check ask about payments without depending on the store. Both entries go
    // to the provider at the time of the check.
    OnlineTroubleshoot::Instance().store = {
        .isSupported = [] { return PaymentProvider::Instance().isSupported(); },
        .init = [](CallbackSuccess callback) { PaymentProvider::Instance().init(std::move(callback)); }};
}

void connectAvatars() {
    AvatarSocialLinks& avatars = AvatarSocialLinks::Instance();
    avatars.isLogInAllowed = FBLoginManager::isFacebookAllowed;
    avatars.startLogIn = [](GameScene& scene, const CallbackVoid& done) {
        // The avatars' callback takes no result, so it runs after a failed login as well as a
        // successful one.
        SocialLoginRoute::logIn(scene, [done](bool) { done(); });
    };
}

void connectAnalytics() {
    AnalyticsLinks& analytics = AnalyticsLinks::Instance();
    // Analytics takes functions here, not values, so an event reports the lives, prices and
    // assistance that hold when it is sent. A number copied while connecting would stay at its
    // launch value.
    analytics.lives = [] { return LifeManager::Instance().lifeQuantity(); };
    analytics.hasUnlimitedLives = [] { return LifeManager::Instance().isUnlimitedLives(); };
    analytics.priceOf = [](const std::string& productId) {
        // Product ids are looked up in the price list for payments, not in any other list the
        // manager keeps.
        return PricelistManager::Instance().getPriceById(productId, PricelistManager::Type::Payments);
    };
    analytics.playerAssistance = [] { return AssistanceLevelManager::Instance().getPlayerAssistance(); };
    analytics.signalOnLevelPassed.add(&analytics, AbTestRunner::onLevelPassed);
    analytics.signalOnPurchaseFinished.add(&analytics, [](RefererCategory category, const std::string& productId) {
        // An id that doesn't belong to an in-app product gives nothing here, and the purchase is
        // then not passed on to the A/B tests.
        if (const auto product = ProductId::getInAppProduct(productId)) {
            AbTestRunner::onPurchaseFinished(category, *product);
        }
    });
}

void connectLives() {
    LivesRouteLinks& lives = LivesRouteLinks::Instance();
    // The scene is not needed, because the friends route is started without one. `next` is moved
    // into that route, which then decides when the lives pop-up's flow goes on.
    lives.askFriends = [](GameScene&, CallbackVoid next) {
        WendrickFriendsRoute::startRoute({RequestType::AskLives}, std::move(next));
    };
    lives.inviteFriends = InviteFriends::showNativeInviteFriends;
    lives.crossPromo = CrossPromoRoute::showPromo;
}

void connectSocial() {
    SocialLinks& social = SocialLinks::Instance();
    social.getOpenFirstSceneTask = InitialGameLoader::getOpenFirstSceneTask;
    // Social code only announces whom the player wants to visit. The visit scene belongs to the
    // world folder, so it is opened from here.
    social.signalOnVisitFriend.add(
        &social, [](const PlayerShort& friendInfo) { FriendVisitScene::openVisitFriend({.friendInfo = friendInfo}); });
}

void connectLevel() {
    LevelLinks& level = LevelLinks::Instance();
    // A level returns to the hub through this task, so the level folder doesn't have to include
    // the hub's scene.
    level.getHubLoadingTask = ChooseLevelScene::getLoadingTask;
    level.startTutorials = LevelTutorial::startTutorials;
    level.showBoosterUsage = TableTutorial_BoosterUsage::showUsageTutorial;
    level.redirectOnLevelWin = TutorialManager::redirectOnLevelWin;
}

void connectHub() {
    HubLinks& hub = HubLinks::Instance();
    // This replaces the whole map, so a step set earlier under any key would be lost. The key
    // decides a step's place, not its line here: moving a line changes nothing, while a key listed
    // twice would silently lose one of its two routes.
    hub.launchSteps = {
        {LaunchStep::Interstitial, InterstitialMiniRoute::miniRoute},
        {LaunchStep::PendingPayments, ProcessPendingPaymentsRoute::miniRoute},
        {LaunchStep::AfterLevel, AfterLevelRoute::miniRoute},
        {LaunchStep::FreeULives, FreeULivesRoute::miniRoute},
        {LaunchStep::Rate, RateMiniRoute::miniRoute},
        {LaunchStep::Like, LikeMiniRoute::miniRoute},
        {LaunchStep::InviteFriends, InviteFriends::miniRouteInvite},
        {LaunchStep::Tutorials, ChooseLevelTutorials::miniRoute},
        {LaunchStep::Push, PushMiniRoute::miniRoute},
        {LaunchStep::CrossPromo, CrossPromoRoute::miniRoute},
        {LaunchStep::Sales, SalesRoute::miniRoute},
        {LaunchStep::DailyBonus, DailyBonusRoute::miniRouteAutoOpenPopUp},
        {LaunchStep::DecorDailyBonus, DecorDailyBonusRoute::miniRoute},
        {LaunchStep::DecorDailyBonusOffer, DecorDailyBonusOfferRoute::miniRoute},
        {LaunchStep::BonusEventStart, BonusEventStartRoute::miniRoute},
        {LaunchStep::UpdateGame, UpdateGameMiniRoute::miniRoute},
        {LaunchStep::MultipleRewardedVideo, MultipleRewardedVideoRoute::miniRoute},
        {LaunchStep::Achievements, AchievementRoute::miniRoute},
        {LaunchStep::TurnOffAds, TurnOffAdsRoute::miniRoute},
        {LaunchStep::GrowUpEvent, GrowUpEventRoute::miniRoute},
        {LaunchStep::PiggyEvent, PiggyEventRoute::miniRoute},
        {LaunchStep::BirdTreeInfo, BirdTreeInfoChooseSceneRoute::miniRoute},
        {LaunchStep::TreasureChestEvent, TreasureChestEventRoute::miniRoute},
        {LaunchStep::EndMagicBalls, EndMagicBallsRoute::miniRoute},
        {LaunchStep::MagicBallsStart, MagicBallsStartRoute::miniRoute},
        {LaunchStep::MagicBallsTutorial, MagicBallsTutorialPopUpRoute::miniRoute},
        {LaunchStep::HolidayGift, HolidayGiftRoute::miniRoute},
        {LaunchStep::BattlePassEnter, BattlePassEnterEventRoute::miniRoute},
        {LaunchStep::HolidayStart, HolidayStartRoute::miniRoute},
    };
    // Each button is given by the name of its template. Like the steps above, this assignment
    // replaces whatever the map held before.
    hub.buttons = {
        {HubButton::Sale, "sale-slot"},
        {HubButton::TurnOffAds, "turn-off-ads-button"},
        {HubButton::LogInCoins, "log-in-coins-button"},
        {HubButton::Promo, "promo-button"},
        {HubButton::Wheel, "daily-bonus-button"},
        {HubButton::EventStickers, "event-stickers"},
        {HubButton::Tasks, "tasks-button"},
        {HubButton::Friends, "friends-button"},
        {HubButton::Pets, "pets-button"},
    };
    hub.showTasksPopUp = [](ChooseLevelScene& scene) {
        // The callbacks below run when the player taps, long after this function has returned. The
        // hub may be gone by then, so they keep a handle and test it where a plain reference would
        // dangle.
        Handle<ChooseLevelScene> hubScene = &scene;
        scene.onTaskPopUpOpened();
        // Only the play button leads on to a level; closed, the pop-up leaves the player on the hub.
        TaskPopUp::createPopUp(scene, {.onUserInitiatedClose =
                                           [hubScene] {
                                               if (hubScene) {
                                                   // 0 stands for no level, in contrast to the play
                                                   // button below, which passes the next level's
                                                   // number.
                                                   hubScene->onTaskPopUpClosed(0);
                                               }
                                           },
                                       .onPlayClick =
                                           [hubScene] {
                                               if (hubScene) {
                                                   // The next level is worked out at the click, not
                                                   // when the pop-up opens.
                                                   hubScene->onTaskPopUpClosed(playerNextLevel());
                                               }
                                           },
                                       .onNotEnoughStars =
                                           [hubScene] {
                                               if (hubScene) {
                                                   // This path doesn't report the pop-up as closed. It
                                                   // opens the stars pop-up on the hub, whose callback
                                                   // leads to the next level's pop-up. That inner
                                                   // callback uses the handle without testing it and
                                                   // relies on `owned` to tie it to the hub.
                                                   StarsPopUp::create(*hubScene, owned(&*hubScene, [hubScene] {
                                                       hubScene->openNextLevelPopUp();
                                                   }));
                                               }
                                           }});
    };
    // Decides what follows a task, by its id. 18 and 44 start tutorials, which find what they need
    // themselves; 3 and 8 open a naming pop-up, which needs a scene. The two kinds are therefore
    // kept apart by the scene check between them.
    TutorialManager::followTask() = [](int taskId) {
        if (taskId == 18) {
            // The tutorial's result is of no interest here, but it still takes a callback, hence
            // the empty one.
            return Tutorial_MetaGame::startTutorial([](bool) {});
        }
        if (taskId == 44) {
            return Tutorial_Friends::startTutorial([](bool) {});
        }
        GameScene* scene = GameScene::activeScene();
        // Past this line there is a scene and the id is 3 or 8, which is why the `else` below can
        // stand for 8 without a test. Task 7, for example, ends here. A new id that opens a pop-up
        // must be added to this condition as well as to the branches.
        if (!scene || (taskId != 3 && taskId != 8)) {
            return;
        }
        if (taskId == 3) {
            ChangePlayerNamePopUp::createPopUp(*scene, ChangePlayerNamePopUp::Mode::ChangeNickname,
                                               TutorialManager::logChangeNickName);
        } else {
            ChangePlayerNamePopUp::createPopUp(*scene, ChangePlayerNamePopUp::Mode::ChangePetName);
        }
    };
    TaskIcon::onClick() = [] {
        // The cast gives null both when no scene is active and when the active one is not the hub,
        // so a tap anywhere else is ignored.
        if (auto* scene = dynamic_cast<ChooseLevelScene*>(GameScene::activeScene())) {
            scene->openTasksPopUp();
        }
    };
    hub.levelPopUpTutorial = ChooseLevelTutorials::showLevelTutorial;
    hub.inGameRoutes = {TasksNewDayRoute::route};
    hub.getOpenFirstSceneTask = InitialGameLoader::getOpenFirstSceneTask;
    hub.getOnLoadingFinishedTask = [] { return EverySceneLoading::Instance().getOnFirstLoadingFinishedTask(); };
}

// Gives the active scene if it is the hub, and null otherwise. The result is a plain `GameScene`,
// so the store and world routes that hold this function need not know the hub's class.
GameScene* activeHub() {
    return dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
}

/// Switches the statue's group on that hub's map, at once and without its clips.
bool refreshDecorDailyBonusObject(GameScene& scene, const std::string& state) {
    auto* hub = dynamic_cast<ChooseLevelScene*>(&scene);
    SerGroup* group =
        hub ? hub->worldRenderer->getStateGroup(DecorDailyBonusOfferRoute::DecorDailyBonusGroupname) : nullptr;
    // There is nothing to switch when the scene is not the hub or its map has no such group. The
    // false result lets the caller tell this from a switch that was made.
    if (!group) {
        return false;
    }
    // Starts from the settings of a full decor change and then turns off the animation and the
    // redraw. Both overrides must come before the call below, which takes the finished config.
    TransitionConfig config = TransitionConfig::createDecorFullTransition();
    config.animationType = TransitionConfig::TransitionAnimationType::NoAnimation;
    config.redrawMode = TransitionConfig::RedrawMode::Skip;
    GroupStates::transitToState(*group, state, config);
    return true;
}

void connectStore() {
    // Both routes receive the function, not its result: at launch there is no hub yet, and later
    // the active scene changes again and again.
    StarterPackRoute::Instance().activeHub = activeHub;
    TurnOffAdsRoute::Instance().activeHub = activeHub;
}

void connectWorld() {
    WorldLinks& world = WorldLinks::Instance();
    world.isMultipleRewardedVideoAvailable = MultipleRewardedVideoManager::isFeatureAvailable;
    world.connectMultipleRewardedVideo = [](BuildingBase& building) {
        // Only the click signal is handed over, so the billboard's route can react to a building
        // without knowing the building's class.
        MultipleRewardedVideoRoute::connectBuilding(building.signalOnClick);
    };
    MultipleRewardedVideoRoute& billboard = MultipleRewardedVideoRoute::Instance();
    billboard.activeHub = activeHub;
    billboard.startIntro = [](GameScene& scene, CallbackVoid done) {
        // The intro runs on scenes that offer the tutorial interface. Each path must see to `done`
        // exactly once: here it moves into the tutorial, and below it is called directly. Without
        // that second call, a scene with no such interface would leave the route waiting.
        if (ITutorialHub* hub = ITutorialHub::of(scene)) {
            return Tutorial_MultipleRewardedIntro::startIntro(*hub, std::move(done));
        }
        done();
    };
    world.isDecorDailyBonusOfferActive = DecorDailyBonusOfferRoute::isFeatureActive;
    world.connectDecorDailyBonusOffer = [](BuildingBase& building) {
        DecorDailyBonusOfferRoute::connectBuilding(building.signalOnClick);
    };
    world.connectDecorDailyBonusInfo = [](BuildingBase& building) {
        DecorDailyBonusInfoRoute::connectBuilding(building.signalOnClick);
    };
    world.refreshDecorDailyBonusObject = [](const std::string& state) {
        GameScene* hub = activeHub();
        // The null test comes first because the function on the right takes a reference. Away from
        // the hub the answer is false and nothing changes.
        return hub && refreshDecorDailyBonusObject(*hub, state);
    };
    DecorDailyBonusOfferRoute& offer = DecorDailyBonusOfferRoute::Instance();
    offer.activeHub = activeHub;
    // The offer passes its own scene, so this doesn't look for the active hub. The result is
    // dropped, and the offer isn't told whether the map had the group.
    offer.refreshState = [](GameScene& hub, const std::string& state) { refreshDecorDailyBonusObject(hub, state); };
    DecorDailyBonusInfoRoute::Instance().activeHub = activeHub;
    // Holiday decor is bought and chosen through the events folder, while ordinary decor belongs
    // to the world. These two entries let the world's decor route start the holiday ones without
    // including them.
    ChooseDecorRoute::holidayRoutes() = {.buy = BuyHolidayDecorRoute::startBuyDecor,
                                         .chooseBought = ChooseBoughtHolidayDecorRoute::startChooseBoughtDecor};
}

void connectPets() {
    // Achievements lie in the economy folder and pets in the world, so the count is asked for
    // through this slot. The same links object gets its bird tree entry in `connectEvents`.
    AchievementLinks::Instance().hasNumberOfDressedAnimals = [](int count) {
        return AnimalModificationManager::Instance().hasNumberOfDressedAnimals(count);
    };
}

void connectEvents() {
    EventLinks& events = EventLinks::Instance();
    // Acts like a click on the player's next level in the hub. The level is read at the time of
    // the call, so it is right even after further wins.
    events.openNextLevel = [] {
        if (auto* hubScene = dynamic_cast<ChooseLevelScene*>(GameScene::activeScene())) {
            hubScene->onLevelClick(playerNextLevel());
        }
    };
    // Casting the address gives null for another kind of scene, where a cast of the reference
    // would throw.
    events.isHub = [](const GameScene& scene) { return dynamic_cast<const ChooseLevelScene*>(&scene) != nullptr; };
    events.skipNextTasksPopUp = [](GameScene& scene) {
        if (auto* hub = dynamic_cast<ChooseLevelScene*>(&scene)) {
            // Sets a flag on this hub object alone, so a hub that is built later starts with its
            // own value.
            hub->noNextTaskPopUp = true;
        }
    };
    events.showGrowUpEventIcon = [](GameScene& scene) {
        // Events call this with whatever scene they have; on one without the hub's play button,
        // nothing is shown.
        if (auto* hubScene = dynamic_cast<ChooseLevelScene*>(&scene)) {
            hubScene->playButton->showGrowUpEvent();
        }
    };
    events.showGrowUpEventIntro = Tutorial_GrowUpEventIntro::startTutorial;
    AchievementLinks::Instance().isBirdTreeEventActive = [] {
        return BirdTreeEventManager::Instance().isEventActive();
    };
}

} // namespace

// The names below mean the functions in the unnamed namespace above. `connectHub` and
// `connectSocial` are thus not the ones declared in HubWiring.h and SocialWiring.h, and an edit to
// those has no effect here. A new connect function must be added to this list, or its slots stay
// empty.
void connectFolders() {
    EverySceneLoading::Instance().connect();
    connectSaving();
    connectLinks();
    connectLogin();
    connectTroubleshooting();
    connectAvatars();
    connectAnalytics();
    connectLives();
    connectSocial();
    connectLevel();
    connectHub();
    connectStore();
    connectWorld();
    connectPets();
    connectEvents();
}

} // namespace zovav
