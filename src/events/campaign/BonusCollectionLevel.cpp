/*
 * Lets a catalogue level be played as a bonus level and reports its end to the campaign. The level
 * info carries one feature, which hands out a decorator each for the scene, the pre-level pop-up
 * and the lose pop-up. Each decorator looks up its own component among the feature components and
 * drives the widgets through it; a missing component is logged and its part left out. Win, loss
 * and quit all meet in `endBonusCollectionLevel`.
 */
#include "events/campaign/BonusCollectionLevel.h"

#include "events/campaign/BonusCollectionManager.h"
#include "framework/text/Translation.h"
#include "level/popups/LevelPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "level/scene/LevelScene.h"
#include "level/scene/ScorePanel.h"
#include "platform/Log.h"
#include "shell/resources/ResourceHolder.h"

namespace zovav {

// Only the number falls back to 1, for 0 or 9 alike; `levelInfo` is kept as given. The caller must
// therefore pass a number and a level that belong together.
BonusCollectionLevelInfoExtra::BonusCollectionLevelInfoExtra(int bonusLevelId,
                                                             std::shared_ptr<const LevelInfo> levelInfo)
    : bonusLevelId_(bonusLevelId >= 1 && bonusLevelId <= BonusCollectionManager::BONUS_COLLECTION_LEVELS ? bonusLevelId
                                                                                                         : 1),
      levelInfo_(std::move(levelInfo)), resourceHolder_(std::make_shared<ResourceHolder>()) {
    // One holder for each level played, as the level manager frees the last level's pictures when the next loads.
    resourceHolder_->addFile(backgroundName);
    addFeature(std::make_unique<BonusCollectionMainFeature>());
}

// The bonus number is not handed over: the manager credits the win to the next level in the
// player's record.
void BonusCollectionLevelInfoExtra::openNextSceneOnWin(LevelScene& /*scene*/, int score) {
    BonusCollectionManager::Instance().endBonusCollectionLevel(true, score);
}

// Quitting is reported just as a loss is, so it costs a life too.
void BonusCollectionLevelInfoExtra::openNextSceneOnQuit(LevelScene& /*scene*/) {
    BonusCollectionManager::Instance().endBonusCollectionLevel(false, 0);
}

void BonusCollectionLevelInfoExtra::openNextSceneOnLose(LevelScene& /*scene*/) {
    BonusCollectionManager::Instance().endBonusCollectionLevel(false, 0);
}

// The total is added outside the translated text, so the third level reads "Level 3/8" in English.
std::string BonusCollectionLevelInfoExtra::getLevelPopUpTitle() const {
    return Translation::_("Level {count}", {{"count", std::to_string(bonusLevelId_)}}) + "/" +
           std::to_string(BonusCollectionManager::BONUS_COLLECTION_LEVELS);
}

const Sprite* BonusCollectionLevelInfoExtra::getLevelBackground() const {
    return resourceHolder_->getTexture(backgroundName);
}

std::unique_ptr<ILevelSceneDecorator> BonusCollectionMainFeature::getLevelSceneDecorator() {
    return std::make_unique<BonusCollectionSceneDecorator>();
}

// A new decorator for each call, so the two-step closing starts afresh with `closeIndex_` false.
std::unique_ptr<ILoseLevelPopUpDecorator> BonusCollectionMainFeature::getLoseLevelPopUpDecorator() {
    return std::make_unique<BonusCollectionLoseLevelPopUpDecorator>();
}

std::unique_ptr<ILevelPopUpDecorator> BonusCollectionMainFeature::getLevelPopUpDecorator() {
    return std::make_unique<BonusCollectionLevelPopUpDecorator>();
}

// Must run before `getLevelWinAnimation()`, which copies both handles as they are at that moment.
void BonusCollectionSceneDecorator::setScene(LevelScene& levelScene) {
    scene_ = &levelScene;
    component_ = levelScene.featureComponents().getComponent<BonusCollectionLevelSceneComponent>();
    if (!component_) {
        Log::error("The level scene has no BonusCollectionLevelSceneComponent");
    }
}

// The action captures the handles and not the decorator, so it does not depend on the decorator's
// lifetime. They are tested when it runs, and `next` is called outside that test, as the win would
// otherwise stop here.
LevelFeatureDelayedAction BonusCollectionSceneDecorator::getLevelWinAnimation() {
    return [scene = scene_, component = component_](const CallbackVoid& next) {
        if (scene && component) {
            scene->panel->showLevelEndCoins(*component->girlEndLevel);
            if (Node* grandpa = scene->find<Node>("guestGrandpa")) {
                grandpa->setActive(false);
            }
            if (Node* girl = scene->find<Node>("guestGirl")) {
                girl->setActive(true);
            }
        }
        next();
    };
}

void BonusLevelPopupComponent::show(LevelPopUp& popUp) {
    popUp.setAdditionalEventMode(LevelPopUp::AdditionalEventLayout::BonusCollection);
    // The next level's number less one is the count of levels passed: 0 at the start, 8 at the
    // end.
    const int passed = BonusCollectionManager::Instance().getNextLevelId() - 1;
    bonusCollectionProgressBar_->node().setActive(true);
    // 0.125 is one eighth, so three passed levels fill 0.375 of the bar. It has to change together
    // with `BONUS_COLLECTION_LEVELS`.
    bonusCollectionProgressBar_->setValue(static_cast<float>(passed) * 0.125f);
    for (size_t i = 0; i < bonusCollectionGifts_.size(); ++i) {
        // The state follows the levels passed and not the record's `gifts`. With 3 passed, the
        // first prize shows as received and those at 6 and 8 as still to come.
        bonusCollectionGifts_[i]->setState(passed < BonusCollectionManager::BONUS_GIFTS_LEVELS[i]
                                               ? EventGiftState::ToReceive
                                               : EventGiftState::Received);
    }
}

void BonusCollectionLevelPopUpDecorator::initPopUp(LevelPopUp& popUp) {
    if (auto* component = popUp.featureComponents().getComponent<BonusLevelPopupComponent>()) {
        component->show(popUp);
    } else {
        Log::error("The level pop-up has no BonusLevelPopupComponent");
    }
}

void BonusCollectionLoseLevelPopUpComponent::show(LoseLevelPopUp& popUp) {
    popUp.setStateLayoutEvent(LoseLevelPopUp::Events::BonusCollection);
    bonusCollectionStateLayout_->setState(BonusCollectionMode::Standard);
}

void BonusCollectionLoseLevelPopUpComponent::showRemainingLives(int lives) {
    bonusCollectionStateLayout_->setState(BonusCollectionMode::RemainingLives);
    for (size_t i = 0; i < plates_.size(); ++i) {
        // With 2 lives, plates 0 and 1 are active and plate 2 is not. The index is cast to int
        // because `lives - 1` is -1 at no lives, which an unsigned comparison would turn into a
        // huge number.
        plates_[i]->setState(static_cast<int>(i) > lives - 1 ? BonusCollectionLifeActivity::Unactive
                                                             : BonusCollectionLifeActivity::Active);
    }
}

void BonusCollectionLoseLevelPopUpDecorator::initLoseLevelPopUp(LoseLevelPopUp& popUp) {
    auto* component = popUp.featureComponents().getComponent<BonusCollectionLoseLevelPopUpComponent>();
    if (!component) {
        Log::error("The lose pop-up has no BonusCollectionLoseLevelPopUpComponent");
        return;
    }
    // Set only when the component was found. Left empty, it makes `onCloseClick` give up at the
    // first click, as there are no lives to show.
    component_ = component;
    component->show(popUp);
    // The dimming layer gives up too, so it must also show the lives first.
    popUp.closeOnBlackOverlayClick();
}

// False holds the closing back, true lets it go on. The count shown still includes the life at
// stake, as the loss is queued only when `endBonusCollectionLevel` runs.
bool BonusCollectionLoseLevelPopUpDecorator::onCloseClick(LoseLevelPopUp& /*popUp*/) {
    if (closeIndex_ || !component_) {
        return true;
    }
    closeIndex_ = true;
    component_->showRemainingLives(BonusCollectionManager::Instance().getRemainingLives());
    return false;
}

} // namespace zovav
