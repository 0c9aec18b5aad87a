#include "level/end/WinModeEndLevelScene.h"

#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "economy/wallet/coins/CoinsQuantityAutoupdate.h"
#include "framework/core/EachSecond.h"
#include "level/end/Stars.h"
#include "level/scene/GirlEndLevel.h"
#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"
#include "shell/widgets/BlackOverlay.h"
#include "stage/templates/Attributes.h"
#include "stage/widgets/SpriteWidget.h"

#include <algorithm>
#include <cmath>

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float STAR_SIZE = 380;
constexpr float SHOW_UP_SCENE_DURATION = 0.6f;
constexpr float FADE_IN_COINS_TEXT_DURATION = 0.8f;
constexpr float kCollectByItselfAfter = 5;
constexpr glm::vec2 kCoinsPass{-266, 0};
/// Kept clear at the screen's sides: 24 pixels on a window 720 high.
constexpr float kCastMargin = 36;
/// How far at most the cast steps out towards the sides of a wide screen.
constexpr float kCastAside = 200;

} // namespace

WinModeEndLevelScene::WinModeEndLevelScene()
    : blackOverlay_(this, "blackOverlay"), girlEndLevel_(this, "girlEndLevel"), coinsQuantity_(this, "coinsQuantity"),
      starsQuantity_(this, "starsQuantity"), coinsFlyAnimation_(this, "coinsFlyAnimation"),
      starsFlyAnimation_(this, "starsFlyAnimation") {}

void WinModeEndLevelScene::configure(Attributes& attributes) {
    attributes.read("winSound", soundWinMode_);
}

void WinModeEndLevelScene::fitCast() {
    // The panel is sized while its template is still being built.
    Node* cast = cast_.get();
    if (!cast) {
        return;
    }
    const std::vector<Node*> members = cast->children();
    if (castX_.size() != members.size()) {
        castX_.clear();
        for (const Node* member : members) {
            castX_.push_back(member->position().x);
        }
    }
    float reach = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        reach = std::max(reach, std::abs(castX_[i]) + members[i]->width() / 2);
    }
    if (reach <= 0) {
        return;
    }
    const float room = node().width() / 2 - kCastMargin;
    cast->setScale(std::min(1.0f, room / reach));
    // Where the screen has room, they step aside from the prizes shown in the middle.
    const float aside = std::clamp(room - reach, 0.0f, kCastAside);
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i]->setX(castX_[i] + std::copysign(aside, castX_[i]));
    }
}

void WinModeEndLevelScene::init(const Params& params) {
    params_ = params;
    fitCast();
    decorators_ = params.level->getWinLevelSceneDecorators();
    SoundManager::playEffect(soundWinMode_);
    labelTitle_->setText(params.level->getLevelPopUpTitle());
    labelScore_->setNumber(params.score);

    // The winnings are in the balances already; the counters show them only when they have flown in.
    coinsQuantity_->enableAnimationMode();
    coinsQuantity_->substractCount(params.score);
    starsQuantity_->enableAnimationMode();
    starsQuantity_->substractCount(1);

    getButton_->signalOnClick.add(this, &WinModeEndLevelScene::onGetClick);
    blackOverlay_->signalOnClick.add(this, &WinModeEndLevelScene::onGetClick);
    EachSecond::waitSecondsInObject(this, kCollectByItselfAfter, [this] { onGetClick(); });
    girlEndLevel_->hideJarAnimation();

    featureComponents().onRegisteredOnScene();
    for (const auto& decorator : decorators_) {
        decorator->initScene(*this);
    }
    featureComponents().readShownPicturesAhead();

    // It fades in from nothing, so the level's pages that it shares would be freed before it is first drawn.
    preloadSprites(node(), [](const SpriteWidget& widget) { return !widget.node().isActiveInTree(); });
    node().setAlpha(0);
    runTween(node(), Tween::FadeToWidget(SHOW_UP_SCENE_DURATION, 1).then(Tween::CallFunc([this] {
        for (const auto& decorator : decorators_) {
            decorator->onSceneFullyVisible();
        }
    })));
}

void WinModeEndLevelScene::onGetClick() {
    if (std::exchange(isClicked_, true)) {
        return;
    }
    const CallbackVoid onEnd = owned(this, [this] { onFlightEnded(); });
    runTween(*scoreHolderNode_, Tween::FadeToWidget(FADE_IN_COINS_TEXT_DURATION, 0));
    coinsFlyAnimation_->startFly({.scoreToAddDuringAnimation = params_.score,
                                  .maxPos = kCoinsPass,
                                  .shouldSubstractCount = false,
                                  .onAnimationEnd = onEnd});
    starsFlyAnimation_->startFly(*star_, *starsQuantity_,
                                 {.starSize = {STAR_SIZE, STAR_SIZE}, .onAnimationEnd = onEnd});

    getButton_->setEnabled(false);
    // Its work is done: greyed, it would only dull the chest's or the gift's prizes shown above it.
    runTween(getButton_->node(), Tween::FadeToWidget(FADE_IN_COINS_TEXT_DURATION, 0));
    for (const auto& decorator : decorators_) {
        decorator->onContinueClick();
    }
}

void WinModeEndLevelScene::onFlightEnded() {
    if (--flightsLeft_ == 0) {
        LevelFeatureUtilities::collectAndCallCallbacks(decorators_,
                                                       &IWinLevelSceneDecorator::getAfterCoinsAndStarsAnimation,
                                                       owned(this, [this] { signalAnimationEnd.raise(); }));
    }
}

} // namespace zovav
