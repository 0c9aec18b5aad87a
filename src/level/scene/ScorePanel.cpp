/*
 * Keeps the texts beside the board equal to the game's status and rearranges the panel when the
 * level is won. `init` hands the status to the panel and to the aims, and from then on its signals
 * rewrite the moves and the score. `showLevelEndCoins` puts away the parts needed for play and
 * starts the girl's animation; `revealScore` follows when she signals that its start has ended.
 */
#include "level/scene/ScorePanel.h"

#include "level/LevelManager.h"
#include "level/scene/GirlEndLevel.h"
#include "match3/engine/level/GameStatus.h"
#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

// Swells and returns to 1, each in `halfSeconds`, so 0.3 makes a pulse of 0.6 seconds.
void pulse(Node& node, float scale, float halfSeconds) {
    restartTween(node, Tween::Ease(Easing::EaseOut, Tween::ScaleTo(halfSeconds, scale))
                           .then(Tween::Ease(Easing::EaseOut, Tween::ScaleTo(halfSeconds, 1))));
}

void popUp(Node& node) {
    node.setActive(true);
    node.setScale(0);
    runTween(node, Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.4f, 1)));
}

} // namespace

void ScorePanel::configure(Attributes& attributes) {
    attributes.read("scoreSound", basicScoreAdded_);
}

void ScorePanel::init(GameStatus& status, const ILevelInfoExtra& level) {
    gameStatus_ = &status;
    labelLevelId_->setText(fmt::format("-{}-", level.getDisplayedLevelId()));
    status.signalMovesChanged.add(this, &ScorePanel::showMoves);
    status.signalScoreChanged.add(this, &ScorePanel::showScore);
    // The signals tell only of changes, so the first values are written directly.
    showMoves();
    showScore();
    aims->init(status, labelScore_->node());
}

void ScorePanel::showMoves() {
    labelMoves->setNumber(gameStatus_->moves());
}

void ScorePanel::showScore() {
    labelScore_->setText(LevelManager::formatScore(gameStatus_->score()));
}

void ScorePanel::showLevelEndCoins(GirlEndLevel& girl) {
    aims->hideAimsDownParts();
    movesSprite->setActive(false);
    boosterPanel->setVisible(false);

    backPanel_->setDepth(GameScene::NextDepth());
    popUp(backPanel_->node());
    popUp(*guests_);
    girl.setVisible(true);
    // Subscribed before the animation is started, so that its end cannot be missed.
    girl.signalStartAnimationEnded.add(this, &ScorePanel::revealScore);
    girl.showJarAnimation();
}

void ScorePanel::revealScore() {
    scorePlate_->setActive(true);
    SoundManager::playEffect(basicScoreAdded_);
    pulse(*coinsSprite_, 1.2f, 0.3f);
    pulse(labelScore_->node(), 1.2f, 0.4f);
}

} // namespace zovav
