#include "level/end/Stars.h"

#include "backend/client/Api.h"
#include "shell/resources/SoundManager.h"
#include "shell/skeletal/UISkeletal.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kFlightSeconds = 1;
constexpr float kPauseBetweenSparkles = 0.04f;
constexpr int kWaySteps = 20;

} // namespace

StarBalance::StarBalance() {
    Api::Instance().signalPlayerUpdated.add(this, [this] { refresh(); });
    refresh();
}

void StarBalance::setSpending(std::function<int(const Player&)> spending) {
    spending_ = std::move(spending);
    refresh();
}

void StarBalance::refresh() {
    const Player& player = Api::Instance().currentPlayer();
    const int stars = std::max(player.getLastLevel() - (spending_ ? spending_(player) : 0), 0);
    if (std::exchange(stars_, stars) != stars) {
        signalStarsChanged.raise(stars);
    }
}

void StarsQuantityAutoupdate::onEnable() {
    StarBalance::Instance().signalStarsChanged.add(this, [this] { updateCount(); });
    updateCount();
}

void StarsQuantityAutoupdate::onDisable() {
    if (StarBalance* balance = StarBalance::existing()) {
        balance->signalStarsChanged.remove(this);
    }
}

void StarsQuantityAutoupdate::enableAnimationMode() {
    updateCount();
    ++animationModeRequests_;
}

void StarsQuantityAutoupdate::disableAnimationMode() {
    animationModeRequests_ = std::max(animationModeRequests_ - 1, 0);
    updateCount();
}

void StarsQuantityAutoupdate::updateCount() {
    if (animationModeRequests_ == 0) {
        show(StarBalance::Instance().stars());
    }
}

void StarsQuantityAutoupdate::show(int count) {
    starsCount_ = count;
    starsLabel_->setNumber(std::max(count, 0));
}

void StarsFlyAnimation::configure(Attributes& attributes) {
    starsClip_ = SkeletalClip::read(attributes, "starsClip");
    attributes.read("flySound", soundFly_);
    attributes.read("landSound", soundLand_);
}

void StarsFlyAnimation::startFly(Node& star, StarsQuantityAutoupdate& counter, Params params) {
    counter.enableAnimationMode();
    const glm::vec2 start = node().toLocal(star.worldPosition());
    const glm::vec2 middle = start + params.starSize * glm::vec2(0.7f, -0.1f);
    const glm::vec2 end = node().toLocal(counter.icon->worldPosition());
    star.setParent(node());
    star.setPosition(start);
    star.setDepth(1);

    auto land = [this, counter = Handle(&counter), onEnd = std::move(params.onAnimationEnd)] {
        if (counter) {
            counter->addCount(1);
            counter->disableAnimationMode();
            counter->icon->setScale(1.4f);
            runTween(*counter->icon, Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.4f, 1)));
        }
        SoundManager::playEffect(soundLand_);
        callIfSet(onEnd);
    };
    SoundManager::playEffect(soundFly_);
    startRoutine(this, showStarWay(start, middle, end, 0.2f * star.width()));
    restartTween(star, Tween::RotateBy(kFlightSeconds, 360));
    runTween(star, Tween::ScaleTo(kFlightSeconds, 0.86f * counter.icon->width() / star.width()));
    runTween(
        star,
        Tween::MoveToBezier(kFlightSeconds, middle, end).then(Tween::CallFunc(land)).then(Tween::RemoveFromParent()));
}

Routine StarsFlyAnimation::showStarWay(glm::vec2 start, glm::vec2 middle, glm::vec2 end, float size) {
    QuadraticBezierCurve way(middle);
    for (int step = 0; step <= kWaySteps; ++step) {
        co_await seconds(kPauseBetweenSparkles);
        const float t = static_cast<float>(step) / kWaySteps;
        Node& sparkle = node().addChild("sparkle");
        sparkle.setSize({size, size});
        sparkle.setPosition(way.getNextPoint(start, end, t));
        sparkle.add<UISkeletal>().lazyPlayInfiniteClip(starsClip_);
        // The last ones stay small, so as not to hide the counter.
        const Tween swell = t > 0.7f ? Tween() : Tween::ScaleTo(0.5f, 2.5f);
        runTween(sparkle, swell.then(Tween::FadeToWidget(0.5f, 0)).then(Tween::RemoveFromParent()));
    }
}

} // namespace zovav
