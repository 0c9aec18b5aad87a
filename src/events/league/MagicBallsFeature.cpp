/*
 * Connects a main level with the league. The feature exists only for a level created while the
 * league runs for the player, and it supplies two decorators: one passes a won level's super
 * fruits to the league manager, the other shows on the lose pop-up what giving up would cost and
 * holds back the close until its warning has been seen.
 */
#include "events/league/MagicBallsFeature.h"

#include "events/league/MagicBallsEventManager.h"
#include "framework/text/Translation.h"
#include "level/popups/LoseLevelPopUp.h"
#include "level/scene/LevelScene.h"
#include "match3/engine/VevidOrare3Core.h"
#include "platform/Log.h"

namespace zovav {
namespace {

/// The balls of the level being played; 0 when no level is.
int ballsOfActiveLevel() {
    // The cast gives null both for no scene and for a scene that is no level, so either ends in 0.
    const auto* scene = dynamic_cast<LevelScene*>(GameScene::activeScene());
    return scene && scene->hasGame() ? scene->manager().fruitCounter.superFruitsCollectedByLevel() : 0;
}

} // namespace

std::unique_ptr<ILevelFeature> MagicBallsFeature::createIfActive(ILevelInfoExtra& /*levelInfo*/) {
    MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    // isActiveOnBackend goes first, as it refreshes the schedule that isActiveForPlayer reads.
    if (league.isActiveOnBackend() && league.isActiveForPlayer()) {
        return std::make_unique<MagicBallsFeature>();
    }
    return nullptr;
}

std::unique_ptr<ILevelSceneDecorator> MagicBallsFeature::getLevelSceneDecorator() {
    return std::make_unique<MagicBallsLevelSceneDecorator>();
}

std::unique_ptr<ILoseLevelPopUpDecorator> MagicBallsFeature::getLoseLevelPopUpDecorator() {
    return std::make_unique<MagicBallsLoseDecorator>();
}

void MagicBallsLevelSceneDecorator::setScene(LevelScene& levelScene) {
    scene_ = &levelScene;
}

void MagicBallsLevelSceneDecorator::onLevelWin(int /*finalScore*/) {
    if (!scene_ || !scene_->hasGame()) {
        return;
    }
    if (const int balls = scene_->manager().fruitCounter.superFruitsCollectedByLevel(); balls > 0) {
        MagicBallsEventManager::Instance().addBalls(balls);
    }
}

void MagicBallsLoseLevelPopUpComponent::showPopUp(LoseLevelPopUp& popup) {
    ballsCount_->setText(Translation::_("Super balls: {count}", {{"count", std::to_string(ballsOfActiveLevel())}}));
    popup.setStateLayoutEvent(LoseLevelPopUp::Events::MagicBallsEvent);
    magicBallsLayout_->setState(MagicBallsMode::Standard);
}

void MagicBallsLoseDecorator::initLoseLevelPopUp(LoseLevelPopUp& popUp) {
    auto* component = popUp.featureComponents().getComponent<MagicBallsLoseLevelPopUpComponent>();
    if (!component) {
        Log::error("The lose pop-up has no MagicBallsLoseLevelPopUpComponent");
        return;
    }
    component_ = component;
    component->showPopUp(popUp);
    // The dark overlay gives up as the close button does, warning first while there are balls to lose.
    popUp.closeOnBlackOverlayClick();
}

// True lets the close go on, false holds it back. With 4 balls, the first click shows the warning
// and returns false; the second returns true if the warning was on view, and otherwise shows it
// again. With 0 balls the first click already returns true.
bool MagicBallsLoseDecorator::onCloseClick(LoseLevelPopUp& popUp) {
    // The layout alone proves nothing, because showPopUp sets the same one at the start;
    // closeIndex_ adds that the warning has been put up.
    if (closeIndex_ && popUp.wasShownAtClose(LoseLevelPopUp::Events::MagicBallsEvent)) {
        isWarningSeen_ = true;
    }
    if (isWarningSeen_ || !component_ || ballsOfActiveLevel() <= 0) {
        return true;
    }
    // Until the warning has been seen: another event's warning may have covered it, and then it shows again.
    closeIndex_ = true;
    popUp.setStateLayoutEvent(LoseLevelPopUp::Events::MagicBallsEvent);
    component_->showMagicBallsRemainingBonuses();
    return false;
}

} // namespace zovav
