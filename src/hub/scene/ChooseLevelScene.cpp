/*
 * Ties the hub's parts together and leads the player from it to a level, the tasks or the shops.
 * Before the scene starts, the buttons, the story viewers and the map are connected; once it is
 * fully visible, a custom route or the launch chain runs, and after the chain the flags in
 * `params_` pick the first pop-up. The hub's own ways to a level meet in `onLevelClick`, from
 * where the paywall, the pre-level pop-up and the use of a life follow, each step started by the
 * callback of the one before.
 */
#include "hub/scene/ChooseLevelScene.h"

#include <utility>

#include "backend/progress/PlayerProgress.h"
#include "economy/store/offers/Paywall.h"
#include "economy/wallet/coins/BuyCoinsRoute.h"
#include "economy/wallet/crystals/BuyCrystalsRoute.h"
#include "economy/wallet/lives/LifeManager.h"
#include "economy/wallet/lives/LivesRoute.h"
#include "framework/device/IsPackageInstalled.h"
#include "framework/loading/LoadingTasks.h"
#include "hub/HubLinks.h"
#include "hub/prompts/Prompts.h"
#include "hub/prompts/StarsPopUp.h"
#include "hub/scene/LaunchChain.h"
#include "hub/settings/SettingsPopUp.h"
#include "level/LevelManager.h"
#include "level/scene/LevelScene.h"
#include "services/promotion/CrossPromoRoute.h"
#include "shell/popups/PopUp.h"
#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"
#include "social/friends/WendrickFriendsRoute.h"
#include "stage/templates/Templates.h"
#include "tutorials/TutorialManager.h"
#include "world/map/IsoInput.h"
#include "world/map/WorldRenderer.h"
#include "world/map/WorldStateInfo.h"
#include "world/tasks/SomeTimeLaterViewer.h"
#include "world/tasks/TaskIcon.h"
#include "world/tasks/TaskManager.h"
#include "world/tasks/TimerPopUps.h"
#include "world/tasks/dialogs/FloatingDialogViewer.h"

namespace zovav {
namespace {

constexpr std::string_view kMusic = "hub";
constexpr int kLastLevelWithPlayArrow = 5;
constexpr float kSidesFadeSeconds = 0.2f;

// Rests on the order of `HubButton`: values before `Wheel` go left, those from `Wheel` up to but
// not including `Tasks` go right, and `Tasks` and later ones go to the bottom. A new value must be
// put in the enum where its strip is.
std::string_view stripOf(HubButton button) {
    if (button < HubButton::Wheel) {
        return "leftButtons";
    }
    return button < HubButton::Tasks ? "rightButtons" : "bottomButtons";
}

} // namespace

// The lambda holds `params` by value, since the argument may be a default temporary that is gone
// by the time the scene opens.
LoadingTaskPtr ChooseLevelScene::getLoadingTask(const Params& params) {
    LevelManager& levels = LevelManager::Instance();
    return LoadingTaskList::createFromList({
        levels.getPreloadLevelsLoadingTask({playerNextLevel()}),
        levels.getUnloadLevelResourcesTask(),
        getOpenSceneLoadingTask<ChooseLevelScene>("ChooseLevelScene",
                                                  [params](ChooseLevelScene& hub) { hub.params_ = params; }),
        HubLinks::Instance().getOnLoadingFinishedTask(),
    });
}

LoadingTaskPtr ChooseLevelScene::getBeforeStartLoadingTask() {
    return LoadingTaskList::createFromList({
        LoadingTaskSimple::createSync(owned(this, [this] { initButtons(); })),
        worldRenderer->getDrawAllWorldLoadingTask(std::make_shared<PlayersWorldStateInfo>()),
    });
}

void ChooseLevelScene::initScenes() {
    TasksActionViewer& scenes = *tasksActionViewer;
    scenes.worldRenderer = &*worldRenderer;
    scenes.mainDialogViewer = &*mainDialogViewer;
    scenes.input = &get<IsoInput>("map");
    scenes.someTimeLaterViewer = &get<SomeTimeLaterViewer>("someTimeLater");
    mainDialogViewer->worldRenderer = &*worldRenderer;
    for (const std::string_view panel :
         {"counters", "settingsButton", "leftButtons", "rightButtons", "bottomButtons", "playButton"}) {
        // These nodes are kept as plain pointers, so the panels must stay in place as long as the
        // renderer uses the list.
        worldRenderer->panelsOverMap.emplace_back(&get<Node>(panel));
    }
    // Assigned after the loop, so that the bubble gets the list with all six panels in it.
    get<FloatingDialogViewer>("mapBubble").keepClearOf = worldRenderer->panelsOverMap;
    scenes.hookOnTaskFinished = TutorialManager::onTaskFinished;
    // A prize comes with its chest, and the scene goes on once it has gone; one that cannot open pays all the same.
    scenes.showPrize = [this](const SerTaskAction& action, CallbackVoid closed) {
        ChestCoinsPopUp::createPopUp(*this, {.coins_quantity = action.prizeCoins(),
                                             .textType = action.chestCoinsText(),
                                             .iconType = action.chestCoinsIcon()})
            .whenGone(std::move(closed));
    };
    TutorialManager::signalOnTaskFinished().add(this, [this] { openTasksPopUp(); });
    // The buttons hide while a scene or a dialog plays, and come back when neither does.
    const auto hidePanel = [this] { get<Node>("uiPanel").setActive(false); };
    scenes.signalOnTaskStarted.add(this, hidePanel);
    mainDialogViewer->signalOnDialogStarted.add(this, hidePanel);
    // Both endings ask `mayShowButtons` and do not simply show the panel: when a dialog ends
    // inside a scene that still plays, the buttons stay hidden until the scene ends too.
    scenes.signalOnTaskFinished.add(this, [this] { get<Node>("uiPanel").setActive(mayShowButtons()); });
    mainDialogViewer->signalOnDialogFinished.add(this, [this] { get<Node>("uiPanel").setActive(mayShowButtons()); });
}

bool ChooseLevelScene::mayShowButtons() const {
    return !buttonsAlwaysHidden_ && !mainDialogViewer->isRunning() && !tasksActionViewer->isPlaying();
}

// The flag is stored first because `mayShowButtons` reads it. Passing false lifts only this ban;
// during a dialog or a scene the panel stays hidden until that ends.
void ChooseLevelScene::setButtonsAlwaysHidden(bool hidden) {
    buttonsAlwaysHidden_ = hidden;
    get<Node>("uiPanel").setActive(mayShowButtons());
}

void ChooseLevelScene::hideTutorialArrows() {
    playButton->hideArrow();
    for (TaskIcon* icon : node().findAll<TaskIcon>()) {
        icon->hideArrow();
    }
}

void ChooseLevelScene::initButtons() {
    const auto onClick = [this](std::string_view id, CallbackVoid action) {
        get<GGButton>(id).signalOnClick.add(this, std::move(action));
    };
    // The handlers below copy `referer`, as they run long after this function has returned.
    const PurchaseReferer referer{RefererCategory::ChooseLevelScene, ""};
    onClick("settingsButton", SettingsRoute::startRoute);
    onClick("livesButton", [this] { onLivesClick(); });
    onClick("coinsButton", [this, referer] { BuyCoinsRoute::of(*this).startBuyCoinsRoute(referer); });
    onClick("crystalsButton", [this, referer] { BuyCrystalsRoute::of(*this).startBuyCrystalsRoute(referer); });
    // The pop-up's button and its close both run this callback, so leaving the explanation either
    // way leads on to the next level.
    onClick("starsButton", [this] { StarsPopUp::create(*this, owned(this, [this] { openNextLevelPopUp(); })); });
    playButton->signalOnLevelClick.add(this, &ChooseLevelScene::onLevelClick);
    initScenes();
    // A closed day opens more of the garden at once.
    TaskManager::Instance().signalOnNewDay.add(this, [this](int day) { worldRenderer->setDayId(day); });

    // The designs are put in before the search for `TaskIcon` below, so that icons which come with
    // them are found as well.
    for (const auto& [place, design] : HubLinks::Instance().buttons) {
        Templates::Instance().instantiate(design, get<Node>(stripOf(place)));
    }
    // On the first levels the play button or, with stars to spend, the tasks button is pointed out.
    for (TaskIcon* icon : node().findAll<TaskIcon>()) {
        icon->showArrow(TutorialManager::isTimeToShowTasksArrow());
    }
}

void ChooseLevelScene::onBack() {
    IsPackageInstalled::moveGameToBackground();
}

// Runs each frame but starts the fades only when the answer changes: for false, true, true, false
// the strips fade out at the second call and back in at the fourth.
void ChooseLevelScene::onUpdate(float /*seconds*/) {
    // Under the dimming they take no tap, but what such a pop-up puts beside its window would stand over them.
    const bool clear = PopUp::anyStandsBesideWindow(*this);
    // `exchange` stores the new answer and returns the old one, so the state is already up to date
    // on the early return.
    if (std::exchange(sidesCleared_, clear) == clear) {
        return;
    }
    for (const std::string_view strip : {"leftButtons", "rightButtons", "bottomButtons"}) {
        restartTween(get<Node>(strip), UTweenAction::FadeToWidget(kSidesFadeSeconds, clear ? 0 : 1));
    }
}

void ChooseLevelScene::onStartFullyVisible() {
    showOnLaunch();
    SoundManager::playBackgroundMusic(kMusic);
}

void ChooseLevelScene::showOnLaunch() {
    // A custom route replaces the whole arrival: neither the launch steps nor `showLaunchPopUps`
    // run after it.
    if (params_.customRoute) {
        params_.customRoute(*this);
        return;
    }
    LaunchChain::Instance().showStartRoutes(*this, params_.hasJustWonLevel,
                                            owned(this, [this] { showLaunchPopUps(); }));
}

void ChooseLevelScene::showLaunchPopUps() {
    // At most one of these opens, and the order is the priority: with both `showNextLevel` and
    // `showLifePopUp` set, the lives pop-up is not shown from here.
    if (params_.showNextLevel) {
        afterLevelRoute();
    } else if (params_.showLifePopUp) {
        onLivesClick();
    } else if (params_.openFriendsPopUp) {
        WendrickFriendsRoute::startRoute({});
    }
    // The flag spares this arrival's tasks pop-up only; the player's own tap on the tasks later still opens them.
    noNextTaskPopUp = false;
}

void ChooseLevelScene::onLivesClick() {
    LivesRoute::of(*this).startShowLifePopUpRoute();
}

// The tasks

void ChooseLevelScene::afterLevelRoute() {
    // `showTasksPopUp` is a hook that may be empty; it is tested first, and without it the player
    // goes on to the next level.
    if (HubLinks::Instance().showTasksPopUp && TaskManager::Instance().hasNewTasks()) {
        openTasksPopUp();
    } else {
        openNextLevelPopUp();
    }
}

void ChooseLevelScene::openTasksPopUp() {
    // Reads and clears the flag in one step, so one request to skip swallows one call, and the
    // next call opens the tasks as usual.
    if (std::exchange(noNextTaskPopUp, false)) {
        return;
    }
    // The hook is looked up when the routes have ended, not when they start, and an empty one ends
    // the road quietly.
    MiniRouteRunner::startRoutes(*this, HubLinks::Instance().inGameRoutes, owned(this, [this] {
        if (const auto& show = HubLinks::Instance().showTasksPopUp) {
            show(*this);
        }
    }));
}

void ChooseLevelScene::onTaskPopUpOpened() {
    hideTutorialArrows();
}

void ChooseLevelScene::onTaskPopUpClosed(int levelId) {
    // The play button of the tasks pop-up leads through the paywall like any other click, and the
    // arrows are not brought back on that way.
    if (levelId != 0) {
        onLevelClick(levelId);
        return;
    }
    // The limit is included: with level 5 next the arrow returns, with level 6 it does not.
    if (playerNextLevel() <= kLastLevelWithPlayArrow) {
        playButton->showArrow();
    }
    for (TaskIcon* icon : node().findAll<TaskIcon>()) {
        icon->refreshTaskAttention();
    }
}

// The road to a level

void ChooseLevelScene::openNextLevelPopUp() {
    if (isAllLevelsPassed()) {
        onCollectionInProgressClick();
    } else {
        onLevelClick(playerNextLevel());
    }
}

// The answer of the paywall comes through the callback, so the pop-up may open after this function
// has returned; on a refusal nothing more happens here.
void ChooseLevelScene::onLevelClick(int levelId) {
    PaywallRoute::levelRoute(levelId, *this, owned(this, [this, levelId](bool mayPlay) {
                                 if (mayPlay) {
                                     openLevelPopUp(levelId);
                                 }
                             }));
}

// Checks in order the lives, the level's data and the tutorial hook, and opens the pop-up only
// when none of them has ended the road. True also covers the case where the tutorial has taken
// over; `callback` is then not called from here.
bool ChooseLevelScene::openLevelPopUp(int levelId, LevelPopUp::Params args, GenericCallback<LevelPopUp&> callback) {
    // Hidden before the checks, so the arrow goes even when the lives pop-up comes up instead.
    playButton->hideArrow();
    if (!LifeManager::Instance().canStartLevel()) {
        onLivesClick();
        return false;
    }
    args.level = LevelManager::Instance().getMainLevelInfo(levelId);
    args.mode = LevelPopUp::Mode::OpenLevel;
    if (!args.level->levelInfo()) {
        // Past the last level the player has simply won them all; a gap inside the campaign is a fault.
        if (levelId < kGameLastLevelId) {
            Log::error("No level");
        }
        // The update route reports whether it has started; only if it has not does the player get
        // the pop-up on work in progress.
        if (!UpdateGameMiniRoute::startUpdateRoute(*this, {})) {
            onCollectionInProgressClick();
        }
        return false;
    }
    // A call with `tutorialMode` set passes the hook by, so a tutorial can open the pop-up through
    // this same function without being sent back to itself.
    if (const auto& tutorial = HubLinks::Instance().levelPopUpTutorial;
        !args.tutorialMode && tutorial && tutorial(*this, levelId)) {
        return true;
    }
    // The level is captured on its own because `args` belongs to this call, while the play click
    // comes later.
    return levelRoute_.openLevelPopUp(*this, args, [this, level = args.level, callback](LevelPopUp& popUp) {
        // The reference to `popUp` is held by the pop-up's own signal, which is raised while the
        // pop-up is there to read the boosters from.
        popUp.signalPlayClick.add(this, [this, level, &popUp] {
            level->onBeforePlayLevel();
            onPopUpPlayClick(level, popUp.selectedBoosters());
        });
        callIfSet(callback, popUp);
    });
}

// The level scene opens only after the route has answered that there is a life. The lambda copies
// the level and the boosters, since both arguments are references, and it does not touch the hub.
void ChooseLevelScene::onPopUpPlayClick(const LevelPtr& level, const std::vector<Booster>& boosters) {
    LivesRoute::of(*this).startUseLifeRoute([level, boosters](bool hasLife) {
        if (hasLife) {
            LevelScene::openScene({level, boosters});
        }
    });
}

// The promotion follows from the pop-up's callback, and `owned` ties that callback to this scene.
void ChooseLevelScene::onCollectionInProgressClick() {
    InWorkPopUp::create(*this, owned(this, [this] { CrossPromoRoute::showPromo(*this, nullptr); }));
}

} // namespace zovav
