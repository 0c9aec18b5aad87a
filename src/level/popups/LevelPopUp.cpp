/*
 * Prepares the pop-up before an attempt and passes the player's decision on. init stores the
 * params first, because the title, the aims and the decorators read them back through the pop-up.
 * Play and retry share one handler, which applies the selected boosters, raises `signalPlayClick`
 * and hides the pop-up.
 */
#include "level/popups/LevelPopUp.h"

#include "economy/wallet/lives/LifeManager.h"
#include "level/LevelManager.h"
#include "level/popups/AimIcons.h"
#include "match3/engine/level/LevelInfo.h"
#include "shell/scenes/LoadingScene.h"

namespace zovav {

PopUpRequest<LevelPopUp> LevelPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<LevelPopUp>(parent, "LevelPopUp", std::move(params));
}

void LevelPopUp::init(const Params& params) {
    params_ = params;
    decorators_ = params.level->getLevelPopUpDecorators();
    popUpStateLayout_->setState(params.mode);
    popUpHolder->forceFadeIn = params.tutorialMode;
    showTitle();
    if (params.mode == Mode::OpenLevel) {
        initAimsIcons();
    }
    if (LifeManager::Instance().isUnlimitedLives()) {
        livesLabel_->setText("∞");
    }

    startingBoosterPanel->createStartingBoosterPanel();
    signalOnClose.add(startingBoosterPanel.get(), &StartingBoosterPanel::saveSelectedBoosters);
    playButton->signalOnClick.add(this, &LevelPopUp::onPlayClick);
    retryButton_->signalOnClick.add(this, &LevelPopUp::onPlayClick);

    setAdditionalEventMode(AdditionalEventLayout::None);
    // Comes before the decorators: the tutorial arrow's component hides it on registration, and a
    // decorator may then show it.
    featureComponents().onRegisteredOnScene();
    for (const auto& decorator : decorators_) {
        decorator->initPopUp(*this);
    }
}

void LevelPopUp::showTitle() {
    const bool isHard = LevelManager::isHardLevel(*params_.level);
    const std::string title = params_.level->getLevelPopUpTitle();
    popupHardNormalLayout_->setState(isHard ? LevelHardNormal::Hard : LevelHardNormal::Normal);
    hardTitle_->setText(title);
    // The hard title has a label of its own, so the common one is emptied, or the title would be
    // set in both.
    setTitle(isHard ? "" : title);
}

void LevelPopUp::initAimsIcons() {
    // What the level asks for, not how much: the counts come with the orders on the board.
    showAimIcons(*aimsIcons_, aimKinds(getLevelInfo().tasks->getAllAims()), false);
}

void LevelPopUp::onPlayClick() {
    // A second tap while the pop-up is hiding would use the boosters and raise the signal again.
    if (LoadingScene::IsInteractiveLoadingActive() || hideStarted()) {
        return;
    }
    if (params_.mode == Mode::OpenLevel) {
        for (const auto& decorator : decorators_) {
            decorator->onPlayClick();
        }
    }
    // Must precede the signal, whose listeners may read selectedBoosters().
    startingBoosterPanel->useSelectedBoosters(*params_.level, params_.mode == Mode::Quit);
    signalPlayClick.raiseGuarded();
    hide();
}

} // namespace zovav
