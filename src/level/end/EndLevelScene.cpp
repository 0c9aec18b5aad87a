/*
 * Picks what follows a level from how it ended. A win starts the win panel, whose end signal leads
 * to the hub; any other end leads to the level pop-up, with the starter booster hint before it
 * when BoosterManager asks for one. A retry passes an interstitial, then needs usable level data
 * and a life. The parameters must be stored by init before the scene becomes fully visible,
 * because every later step reads them.
 */
#include "level/end/EndLevelScene.h"

#include "economy/wallet/boosters/BoosterManager.h"
#include "economy/wallet/lives/LifeManager.h"
#include "level/LevelManager.h"
#include "level/popups/HintForStarterBoostersPopUp.h"
#include "match3/engine/level/LevelInfo.h"
#include "services/adverts/InterstitialViewer.h"
#include "shell/popups/PopUps.h"
#include "shell/resources/SoundManager.h"
#include "stage/templates/Attributes.h"

namespace zovav {

LoadingTaskPtr EndLevelScene::getLoadingTask(const Params& params) {
    return getOpenSceneLoadingTask<EndLevelScene>("EndLevelScene",
                                                  [params](EndLevelScene& scene) { scene.init(params); });
}

void EndLevelScene::configure(Attributes& attributes) {
    attributes.read("music", soundBackground_);
}

void EndLevelScene::init(const Params& params) {
    params_ = params;
    // Without a background from the level, the widget keeps the sprite it already has.
    if (const Sprite* background = params.level->getLevelBackground()) {
        spriteBackground_->setSprite(background);
    }
    SoundManager::playBackgroundMusic(soundBackground_);
}

void EndLevelScene::onStartFullyVisible() {
    if (isWon()) {
        showWin();
    } else if (BoosterManager::Instance().shouldShowStarterBoosterHint()) {
        showAdvice();
    } else {
        startRoutine(this, openLevelPopUp());
    }
}

void EndLevelScene::showWin() {
    // Connected before init, which starts the countdown that collects the winnings without a
    // click.
    winMode_->signalAnimationEnd.add(this, &EndLevelScene::openLevelOnMap);
    winMode_->setVisible(true);
    winMode_->init({params_.score, params_.level});
}

void EndLevelScene::showAdvice() {
    const Booster booster = BoosterManager::Instance().getMaxStartingBooster();
    const CallbackVoid use = [booster] { BoosterManager::setActiveBoosters({booster}); };
    // The level pop-up waits for the hint to go, whether or not the booster was taken.
    HintForStarterBoostersPopUp::createPopUp(*this, {booster, use}).whenGone(owned(this, [this] {
        startRoutine(this, openLevelPopUp());
    }));
}

Routine EndLevelScene::openLevelPopUp() {
    // The pop-up is the only way off this scene, so its request must not be dropped.
    while (PopUps::Instance().isPending()) {
        co_await nextFrame();
    }
    // A win never gets here, so every end other than Quit counts as a loss.
    const auto mode = params_.endType == LevelEndType::Quit ? LevelPopUp::Mode::Quit : LevelPopUp::Mode::LoseLevel;
    auto listen = [this](LevelPopUp& popUp) {
        // The boosters are read at the click, not when the pop-up opens, so the player's latest
        // choice counts.
        popUp.signalPlayClick.add(this, [this, &popUp] { onPopUpRetryClick(popUp.selectedBoosters()); });
        popUp.signalOnClose.add(this, &EndLevelScene::openLevelOnMap);
    };
    levelRoute_.openLevelPopUp(*this, {.level = params_.level, .mode = mode}, owned(this, listen));
}

void EndLevelScene::onPopUpRetryClick(const std::vector<Booster>& boosters) {
    // The flag given to the callback is ignored: the retry goes ahead with either value.
    InterstitialViewer::showInterstitial(InterstitialPlacement::EndLevelLoseRetry,
                                         owned(this, [this, boosters](bool) { retry(boosters); }));
}

void EndLevelScene::retry(const std::vector<Booster>& boosters) {
    // A level object serves one attempt, so the retry asks for a new one by id.
    const LevelPtr level = LevelManager::Instance().getMainLevelInfo(params_.level->levelInfo()->levelId);
    // Checked before useLife, so that a level without data costs no life.
    if (!level->levelInfo()) {
        openLevelOnMap();
    } else if (LifeManager::Instance().useLife()) {
        LevelScene::openScene({.level = level, .startingBoosters = boosters});
    } else {
        LevelManager::openChooseLevelScene({.showLifePopUp = true}, nullptr, LoadingStyle::LoadingLevel);
    }
}

void EndLevelScene::openLevelOnMap() {
    // Only this exit hands over the features' after-level steps; a new attempt and the life pop-up
    // exit do not pass them on.
    const HubParams hub{
        .showNextLevel = true, .hasJustWonLevel = isWon(), .afterLevelActions = params_.level->getAfterLevelRoutes()};
    LevelManager::openChooseLevelScene(hub, nullptr, LoadingStyle::LoadingLevel);
}

} // namespace zovav
