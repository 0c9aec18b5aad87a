/*
 * Carries one play of a level from setup to the next scene, connecting the game, the board
 * animation, the panels and the level's decorators. `init` stores the parameters, `setUp` creates
 * the game while loading, and `onStartFullyVisible` shows the aims and then sets the game going.
 * Wins, losses and the quit button arrive as signals; the first win or quit fixes the outcome, and
 * a loss leaves it open because moves can still be added. Exits to the next scene pass through
 * `startExit`. Calls of `blockUI` and `unblockUI` have to balance, because the booster panel
 * counts them.
 */
#include "level/scene/LevelScene.h"

#include "framework/core/EachSecond.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/util/Random.h"
#include "level/LevelLinks.h"
#include "level/LevelSceneLoader.h"
#include "level/end/EndLevelScene.h"
#include "level/scene/LevelLoseLogic.h"
#include "level/scene/MouseInput.h"
#include "level/scene/ScorePanel.h"
#include "level/scene/SettingsPanel.h"
#include "level/scene/SkipPanel.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/presentation/BasicAnimation.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/popups/PopUps.h"
#include "shell/resources/SoundManager.h"
#include "stage/templates/Attributes.h"

#include <algorithm>

#include <glm/common.hpp>

namespace zovav {
namespace {

/// The side of the largest board, without and with its frame.
constexpr int kBoardSide = 972;
constexpr float kFramedBoardSide = 1050;

/// On a narrow screen the panels shrink before the board falls below this.
constexpr float kNarrowestBoard = 950;
constexpr float kSideWidth = 330;

/// On a wide screen the panels stay this near to the board.
constexpr float kFarthestSide = 250;

} // namespace

LevelScene::LevelScene()
    : spriteBackground(this, "spriteBackground"), animation(this, "animation"), userInput(this, "animation"),
      settingsPanel(this, "settingsPanel"), panel(this, "panel"), boosterPanel(this, "boosterPanel"),
      skipPanelViewer_(this, "skipPanelViewer"), loseLogic_(std::make_unique<LevelLoseLogic>()) {}

// Deleting the lose logic through its `unique_ptr` needs the complete class, which is included
// here.
LevelScene::~LevelScene() = default;

LoadingTaskPtr LevelScene::getLoadingTask(const Params& params, const Callback<LevelScene>& callback) {
    return getOpenSceneLoadingTask<LevelScene>("LevelScene", [params, callback](LevelScene& scene) {
        scene.init(params);
        callIfSet(callback, scene);
    });
}

void LevelScene::openScene(const Params& params) {
    LevelSceneLoader::openScene(params);
}

void LevelScene::configure(Attributes& attributes) {
    attributes.read("loseSound", soundLevelLose_);
    attributes.read("startSound", soundLevelStart_);
    attributes.read("startLength", levelStartSeconds_);
    attributes.read("winSound", soundLevelWin_);
    attributes.read("music", soundBackgroundLevel_);
}

// Setting up

void LevelScene::init(const Params& params) {
    params_ = params;
    decorators_ = params.level->getLevelSceneDecorators();
    if (const Sprite* background = params.level->getLevelBackground()) {
        spriteBackground->setSprite(background);
    }
    settingsPanel->signalLeaveLevelClick.add(this, &LevelScene::pressedQuitButton);
    layOut();
}

void LevelScene::onResize() {
    // A resize can come before `init` has set the level; there is nothing to lay out then, and
    // `init` does it itself.
    if (params_.level) {
        layOut();
    }
}

void LevelScene::layOut() {
    const float width = node().width();
    // At a width of 1280 this gives (1280 - 950) / 2 / 330 = 0.5, the lower limit, and at 1610 it
    // reaches 1. In between, the panels take up exactly what is left beside a board of 950. Below
    // 1280 the panels stay at half size and the board shrinks instead: 1100 leaves it 770.
    const float sideScale = std::clamp((width - kNarrowestBoard) / 2 / kSideWidth, 0.5f, 1.0f);
    const float boardWidth = std::min(kFramedBoardSide, width - 2 * kSideWidth * sideScale);
    // A quarter of the free width past the board's edge is the middle of the margin on that side.
    // At 1280 with a board of 950 that is 475 + 82.5 = 557.5. At 2400 the limit applies: 525 + 250
    // = 775 instead of 862.5.
    const float sideX = boardWidth / 2 + std::min((width - boardWidth) / 4, kFarthestSide);
    // Cells keep the largest board's size, so a board of more cells than that shrinks to keep its frame in view.
    const glm::vec2 framed = glm::max(animation->framedSize(), glm::vec2(kFramedBoardSide));
    // The larger side decides. With 950 to fill, a framed board 1200 wide is scaled by about 0.79,
    // while one of 700 counts as 1050 and gets about 0.9, so small boards are not blown up.
    boardPlace_->setScale(boardWidth / std::max(framed.x, framed.y));
    leftSide_->setScale(sideScale);
    leftSide_->setX(-sideX);
    rightSide_->setScale(sideScale);
    rightSide_->setX(sideX);
    skipPlace_->setScale(sideScale);
    skipPlace_->setX(sideX);
}

LoadingTaskPtr LevelScene::getBeforeStartLoadingTask() {
    return LoadingTaskList::createFromList({
        LoadingTaskCoroutine::createSkipFrame(),
        LoadingTaskSimple::createSync(owned(this, [this] { setUp(); })),
    });
}

void LevelScene::setUp() {
    const ILevelInfoExtra& level = *params_.level;
    manager_ = VevidOrare3Core::createGame({level.levelInfo(), level.assistanceType()}, params_.startingBoosters,
                                           URandom::gameSeeds().next());
    // The manager stays empty if no game could be created. `onStartFullyVisible` tests for that
    // and leaves the level as a quit.
    if (!manager_) {
        return;
    }
    initTable();
    // The listeners are attached before the game is started below, so none of its signals are
    // missed. The lose logic and the booster panel come later than `createGame` because both need
    // the game.
    listenToGame();
    initScorePanel();
    loseLogic_->init(*this);
    loseLogic_->signalOnGiveUp.add(this, [this] {
        if (startExit()) {
            params_.level->openNextSceneOnLose(*this);
        }
    });
    skipPanelViewer_->signalOnSkipClick.add(this, &LevelScene::onSkipClick);
    boosterPanel->init(*this);
    // This is part of the setup. The runner's own `startGame` waits until the aims are gone and
    // the board is at rest.
    manager_->startGame();
    // Laid out a second time, because the animation has been given the board only since `init`,
    // and its framed size sets the scale.
    layOut();
    initAdditionalFeatures();
}

void LevelScene::initTable() {
    animation->aimPanel = panel->aims.get();
    animation->scorePos = &get("scorePos");
    animation->beamsPos = &get("beamsPos");
    animation->setAlgorithm(manager_->algorithm);
    animation->setContentSize({kBoardSide, kBoardSide});
    manager_->gameRunner.setAnimation(*animation);
    // A custom input from the parameters takes the place of the player's own.
    manager_->input.setUserInput(params_.customInput ? *params_.customInput : *userInput);
}

void LevelScene::listenToGame() {
    manager_->signalWin.add(this, &LevelScene::onWin);
    // The flag tells whether more moves would help: they do when the moves ran out, but not when
    // the board has no move to make.
    manager_->signalLose.add(this, [this] { onLose(true); });
    manager_->signalLoseNoMoves.add(this, [this] { onLose(false); });
    manager_->signalClick.add(settingsPanel.get(), &SettingsPanel::hideSettingsPanel);
    manager_->signalBonusScoreAdded.add(this, &LevelScene::onWinBonusScoreAdded);
}

void LevelScene::initScorePanel() {
    panel->init(manager_->gameStatus, *params_.level);
    // Each animation holds one block from its start to its end. If the lose pop-up adds its own in
    // the meantime, the booster count goes from 2 to 1 when the animation ends, and the buttons
    // stay off behind the pop-up.
    animation->signalAnimationStarted.add(this, &LevelScene::blockUI);
    animation->signalAnimationFinished.add(this, [this] {
        unblockUI();
        panel->signalOnMoveEnd.raise();
        panel->aims->synchonizeAimScores();
    });
    if (std::ranges::count(params_.startingBoosters, Booster::Start_Moves5) > 0) {
        panel->addAdditionalMovesLabel();
    }
}

void LevelScene::initAdditionalFeatures() {
    featureComponents().onRegisteredOnScene();
    // Two passes, so that each decorator has its scene before the first one is told that the level
    // starts.
    for (const auto& decorator : decorators_) {
        decorator->setScene(*this);
    }
    for (const auto& decorator : decorators_) {
        decorator->onLevelStart();
    }
}

// Starting

void LevelScene::onStartFullyVisible() {
    if (!manager_) {
        openEndLevel(LevelEndType::Quit, 0);
        return;
    }
    const CallbackVoid playMusic = [this] { SoundManager::playBackgroundMusic(soundBackgroundLevel_); };
    const CallbackVoid onAimGone = [this] { startRoutine(this, startGame()); };
    if (params_.noTaskPopUp) {
        playMusic();
        onAimGone();
        return;
    }
    startRoutine(this, showAimLevelPopUp(AimLevelPopUp::Mode::OpenLevel, onAimGone));
    SoundManager::playEffect(soundLevelStart_);
    SoundManager::pauseBackgroundMusic();
    // The music returns after 70 percent of the configured length: with 4 seconds, at 2.8. It does
    // not wait for the aims to be closed.
    EachSecond::waitSecondsInObject(this, 0.7f * levelStartSeconds_, playMusic);
}

Routine LevelScene::showAimLevelPopUp(AimLevelPopUp::Mode mode, CallbackVoid callback) {
    while (PopUps::Instance().isPending()) {
        co_await nextFrame();
    }
    // A dropped pop-up continues like a closed one; otherwise the start, the win or the quit that
    // waits for it would stall.
    const CallbackVoid goOn = owned(this, std::move(callback));
    AimLevelPopUp::createPopUp(*this, {params_.level, mode}).onClose(goOn).onDropped(goOn);
}

Routine LevelScene::startGame() {
    // The aims may have been tapped away while the board was still filling.
    while (animation->isAnimationRunning()) {
        co_await nextFrame();
    }
    // Attached only after the wait above, so the end of the filling does not count and the
    // listener hears the animation that the runner sets off next.
    initialAnimationListener_ = animation->signalAnimationFinished.add(this, &LevelScene::onInitialAnimationFinished);
    manager_->gameRunner.startGame();
}

void LevelScene::onInitialAnimationFinished() {
    // Runs once. If the listener stayed, the end of each later animation would start the tutorials
    // again. Touches are tracked only after the tutorials have been started.
    animation->signalAnimationFinished.remove(initialAnimationListener_);
    callIfSet(LevelLinks::Instance().startTutorials, *this);
    manager_->input.startTrackingTouch();
}

void LevelScene::blockUI() {
    settingsPanel->blockPanel();
    panel->disableBoosters();
}

void LevelScene::unblockUI() {
    settingsPanel->unBlockPanel();
    panel->enableBoosters();
}

int LevelScene::getFinalScore() const {
    return manager_->calculateDetonation.calculatedScore();
}

Signal<>& LevelScene::signalMovesAdded() const {
    return loseLogic_->signalMovesAdded;
}

// Winning

void LevelScene::onWin() {
    // The scene is tested first, so a win reported while it is inactive does not use up the
    // outcome. Once the flag is set, a later win, loss or quit is ignored.
    if (!isSceneActive() || std::exchange(isOutcomeKnown_, true)) {
        return;
    }
    blockUI();
    settingsPanel->setVisible(false);
    startRoutine(this, showAimLevelPopUp(AimLevelPopUp::Mode::WinLevel, [this] { onWinLevelGone(); }));
    SoundManager::playEffect(soundLevelWin_);
    AnalyticsManager::Instance().logAimFinishStatistics(params_.level->forAnalytics());
    startRoutine(this, saveWin());
}

Routine LevelScene::saveWin() {
    co_await nextFrame();
    // The bonus is fetched now but held back: `playWinAnimations` finishes it only when the
    // decorators' win animations are through.
    playBonusScore_ = [bonus = manager_->gameRunner.getAddBonusScore()]() mutable { bonus.finish(); };
    for (const auto& decorator : decorators_) {
        decorator->onLevelWin(getFinalScore());
    }
}

void LevelScene::onWinLevelGone() {
    // The steps after the win pop-up form a chain: the decorators' callbacks before the animation,
    // their win animations, then the bonus. Each step starts from the callback of the one before.
    LevelFeatureUtilities::collectAndCallCallbacks(decorators_, &ILevelSceneDecorator::getBeforeLevelWinAnimation,
                                                   owned(this, [this] { playWinAnimations(); }));
    skipPanelViewer_->showSkipPanel();
}

void LevelScene::playWinAnimations() {
    LevelFeatureUtilities::collectAndCallCallbacks(decorators_, &ILevelSceneDecorator::getLevelWinAnimation,
                                                   owned(this, [this] { takeAndCall(playBonusScore_); }));
}

void LevelScene::onSkipClick() {
    for (const auto& decorator : decorators_) {
        decorator->onSkipClick();
    }
    // A skip raises the same signal that reports the bonus, so both ways leave through
    // `onWinBonusScoreAdded` and its `startExit` check.
    manager_->signalBonusScoreAdded.raise();
}

void LevelScene::onWinBonusScoreAdded() {
    if (isSceneActive() && startExit()) {
        params_.level->openNextSceneOnWin(*this, getFinalScore());
    }
}

// Losing and leaving

void LevelScene::onLose(bool canBuyMoves) {
    // The outcome is only read here, not set: after buying moves the player can still win, quit or
    // lose again.
    if (isSceneActive() && !isOutcomeKnown_) {
        using enum LevelLoseLogic::Mode;
        SoundManager::playEffect(soundLevelLose_);
        loseLogic_->showNoMovesPopUp(canBuyMoves ? CanBuyMoves : NoMovesOnTable);
    }
}

void LevelScene::pressedQuitButton() {
    // Without a game the button does nothing. With one, the flag is taken at once, so a win that
    // comes in while the quit pop-up is open no longer counts.
    if (!manager_ || std::exchange(isOutcomeKnown_, true)) {
        return;
    }
    settingsPanel->hideSettingsPanel();
    blockUI();
    for (const auto& decorator : decorators_) {
        decorator->onLevelQuit();
    }
    SoundManager::playEffect(soundLevelLose_);
    manager_->input.stopTrackingTouch();
    // The end of a move that is still playing would start the tracking again.
    userInput->setEnabled(false);
    startRoutine(this, showAimLevelPopUp(AimLevelPopUp::Mode::Quit, [this] {
                     if (startExit()) {
                         params_.level->openNextSceneOnQuit(*this);
                     }
                 }));
}

void LevelScene::openEndLevel(LevelEndType endType, int score) {
    // Only the first call starts the loading of the end scene; repeated calls do nothing.
    if (!std::exchange(hideStarted_, true)) {
        LoadingTaskExecutor::execute(EndLevelScene::getLoadingTask({params_.level, endType, score}));
    }
}

void LevelScene::onDestroy() {
    // Both inputs are let go: the scene's own, if it is bound, and the scene's hold on a custom
    // one.
    if (userInput) {
        userInput->destroy();
    }
    params_.customInput.reset();
}

} // namespace zovav
