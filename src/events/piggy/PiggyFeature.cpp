/*
 * Carries one level's piggy bank coins from the start of the level to the pop-up after it. The
 * feature fixes the count when it is made, and the scene decorator reads that same count for the
 * deposit and for the animation. On a win, onLevelWin pays the coins in and sets isWinOnLevel,
 * which getAfterLevelRoute reads later to decide whether the bank's route runs. The decorator
 * looks up its component in setScene; without one the coins are still paid in, but no pig is
 * shown.
 */
#include "events/piggy/PiggyFeature.h"

#include "events/piggy/PiggyEventManager.h"
#include "events/piggy/PiggyRoutes.h"
#include "framework/text/NumbersFormat.h"
#include "framework/util/Easing.h"
#include "level/scene/LevelScene.h"
#include "platform/Log.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kScreenHeight = 1080;

} // namespace

std::unique_ptr<ILevelFeature> PiggyLevelFeature::createIfActive(ILevelInfoExtra& levelInfo) {
    const PiggyEventManager& piggy = PiggyEventManager::Instance();
    if (!levelInfo.isMainLevel() || !piggy.isPiggyEventActive()) {
        return nullptr;
    }
    const int coins = piggy.getPiggyCoinsForOneLevel();
    return coins > 0 ? std::make_unique<PiggyLevelFeature>(coins) : nullptr;
}

std::unique_ptr<ILevelSceneDecorator> PiggyLevelFeature::getLevelSceneDecorator() {
    return coinsForLevel > 0 ? std::make_unique<PiggyLevelSceneDecorator>(*this) : nullptr;
}

// Has to be asked after onLevelWin: until a win is recorded it returns an empty action, so a lost
// level does not lead to the bank's pop-up.
LevelFeatureDelayedAction PiggyLevelFeature::getAfterLevelRoute() {
    if (!isWinOnLevel) {
        return {};
    }
    return [](const CallbackVoid& next) { PiggyEventRoute::startRoute(next); };
}

void PiggyLevelSceneComponent::showPiggyBankAnimation(int coins, CallbackVoid callback) {
    // Half the screen plus one icon height puts the pig out of view at both ends: an icon 200 high
    // gives 540 + 200 = 740, and the node travels from y 740 to 0 and then on to -740.
    const float above = kScreenHeight * 0.5f + piggyBankIcon_->height();
    const float x = piggyBankNode_->position().x;
    piggyCoinsLabel_->setText(NumbersFormat::formatLongNumber(coins));
    piggyBankNode_->setPosition({x, above});
    piggyCoinsHolder_->setActive(false);
    piggyBankPanel_->setDepth(GameScene::TopDepth());
    piggyBankPanel_->node().setActive(true);

    Node& holder = *piggyCoinsHolder_;
    Node& pig = *piggyBankIcon_;
    const auto showCoins = [&holder] {
        holder.setAlpha(0);
        holder.setScale(0.5f);
        holder.setActive(true);
        runTween(holder, Tween::FadeToWidget(0.4f, 1));
        runTween(holder, Tween::Ease(Easing::EaseOut, Tween::ScaleTo(0.3f, 1.2f))
                             .then(Tween::Ease(Easing::EaseIn, Tween::ScaleTo(0.3f, 1))));
    };
    // This chain sets the timing, and its delays match the tweens started beside it: 0.6 s for the
    // coins (0.3 + 0.3) and 1.4 s for the pig (0.6 + 0.8). The panel hides and the callback runs
    // after 0.5 + 0.6 + 1.4 + 0.5 = 3 s. Change a tween and its delay together.
    runTween(*piggyBankNode_, Tween::Ease(Easing::EaseOut, Tween::MoveTo(0.5f, {x, 0}))
                                  .then(Tween::CallFunc(showCoins))
                                  .then(Tween::DelayTime(0.6f))
                                  .then(Tween::CallFunc([&pig] {
                                      runTween(pig, Tween::Ease(Easing::EaseOut, Tween::ScaleTo(0.6f, 1.2f))
                                                        .then(Tween::Ease(Easing::EaseIn, Tween::ScaleTo(0.8f, 1))));
                                  }))
                                  .then(Tween::DelayTime(1.4f))
                                  .then(Tween::Ease(Easing::EaseIn, Tween::MoveTo(0.5f, {x, -above})))
                                  .then(Tween::CallFunc(owned(this, [this, callback = std::move(callback)] {
                                      hide();
                                      if (callback) {
                                          callback();
                                      }
                                  }))));
}

void PiggyLevelSceneComponent::hide() {
    piggyBankPanel_->node().setActive(false);
}

void PiggyLevelSceneDecorator::setScene(LevelScene& levelScene) {
    component_ = levelScene.featureComponents().getComponent<PiggyLevelSceneComponent>();
    if (!component_) {
        Log::error("The level scene has no PiggyLevelSceneComponent");
    }
}

void PiggyLevelSceneDecorator::onLevelWin(int /*finalScore*/) {
    if (!parent_) {
        return;
    }
    PiggyEventManager::Instance().addPiggyCoins(parent_->coinsForLevel);
    parent_->isWinOnLevel = true;
}

LevelFeatureDelayedAction PiggyLevelSceneDecorator::getBeforeLevelWinAnimation() {
    return [this](CallbackVoid next) { playPiggyAnimation(std::move(next)); };
}

void PiggyLevelSceneDecorator::playPiggyAnimation(CallbackVoid callback) {
    // With nothing to animate the callback runs at once, so that what follows the animation is not
    // held up.
    if (!component_ || !parent_) {
        callback();
        return;
    }
    component_->showPiggyBankAnimation(parent_->coinsForLevel, std::move(callback));
}

void PiggyLevelSceneDecorator::onSkipClick() {
    if (component_) {
        component_->hide();
    }
}

} // namespace zovav
