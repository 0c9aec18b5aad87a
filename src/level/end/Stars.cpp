/*
 * Works out the star balance from the player's progress, shows it in counters and animates a star
 * flying into one. Player updates make StarBalance recompute, and a changed result is signalled to
 * the enabled counters, which rewrite their labels. A flight puts its counter on hold, so that the
 * number moves only by explicit additions until the last hold is released.
 */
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
/// Of the counter's icon: how wide the star ends.
constexpr float kTargetWidth = 0.86f;
/// Of the star's width.
constexpr float kSparkleSize = 0.07f;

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
    // Last level 12 with 9 stars spent gives 3; with 15 spent it gives 0. Until a spending
    // function is set, nothing is deducted.
    const int stars = std::max(player.getLastLevel() - (spending_ ? spending_(player) : 0), 0);
    // The new value is stored before the signal, so a listener that reads stars() already sees it.
    if (std::exchange(stars_, stars) != stars) {
        signalStarsChanged.raise(stars);
    }
}

void StarsQuantityAutoupdate::onEnable() {
    StarBalance::Instance().signalStarsChanged.add(this, [this] { updateCount(); });
    // Changes made while the counter was disabled were not heard, so it catches up here.
    updateCount();
}

void StarsQuantityAutoupdate::onDisable() {
    // The balance may not exist at this point, and then there is nothing to disconnect from.
    if (StarBalance* balance = StarBalance::existing()) {
        balance->signalStarsChanged.remove(this);
    }
}

void StarsQuantityAutoupdate::enableAnimationMode() {
    // Must come before the hold is counted, as updateCount does nothing during one. From a balance
    // of 12, the win panel then subtracts 1 to show 11, and the landing star brings back 12.
    updateCount();
    ++animationModeRequests_;
}

void StarsQuantityAutoupdate::disableAnimationMode() {
    // An unmatched release stops at 0; a negative count would keep updateCount from ever matching
    // 0.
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
    // Only the label is clamped. A balance of 0 less 1 is kept as -1 and shown as 0, so adding 1
    // later gives 0 and not 1.
    starsLabel_->setNumber(std::max(count, 0));
}

void StarsFlyAnimation::configure(Attributes& attributes) {
    starsClip_ = SkeletalClip::read(attributes, "starsClip");
    attributes.read("flySound", soundFly_);
    attributes.read("landSound", soundLand_);
}

void StarsFlyAnimation::startFly(Node& star, StarsQuantityAutoupdate& counter, Params params) {
    counter.enableAnimationMode();
    // Handles, because the star is removed at the end of its flight and the counter may go while
    // the routine waits.
    startRoutine(this, launchStarAnimation(Handle(&star), Handle(&counter), std::move(params)));
}

Routine StarsFlyAnimation::launchStarAnimation(Handle<Node> star, Handle<StarsQuantityAutoupdate> counter,
                                               Params params) {
    // Measured before the change of parent and set again after it, so the star does not jump on
    // screen.
    const glm::vec2 start = node().toLocal(star->worldPosition());
    // A starSize of 380 both ways puts the control point 266 across and -38 in height from the
    // start.
    const glm::vec2 middle = start + params.starSize * glm::vec2(0.7f, -0.1f);
    const Node& icon = *counter->icon;
    // Cut to a whole number: an icon 60 wide gives 51, so a star 100 wide shrinks to a scale of
    // 0.51.
    const auto target = static_cast<float>(static_cast<int>(kTargetWidth * icon.width()));
    // The counter's icon is a square with its star in the middle: the flying star settles onto it there.
    const glm::vec2 end = node().toLocal(icon.worldPosition());
    star->setParent(node());
    star->setPosition(start);
    star->setDepth(1);

    SoundManager::playEffect(soundFly_);
    const auto sparkleSize = static_cast<float>(static_cast<int>(kSparkleSize * star->width()));
    startRoutine(this, showStarWay(start - glm::vec2(0, star->height() / 2), middle, end, sparkleSize));
    restartTween(*star, Tween::RotateBy(kFlightSeconds, 360));
    runTween(*star, Tween::ScaleTo(kFlightSeconds, target / star->width()));
    runTween(*star, Tween::MoveToBezier(kFlightSeconds, middle, end).then(Tween::RemoveFromParent()));

    co_await seconds(kFlightSeconds);
    // If the counter has gone, the sound and the callback still follow, so a caller that counts
    // finished flights is not left waiting.
    if (counter) {
        counter->addCount(1);
        counter->icon->setScale(1.4f);
        runTween(*counter->icon, Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.4f, 1)));
        counter->disableAnimationMode();
    }
    SoundManager::playEffect(soundLand_);
    callIfSet(params.onAnimationEnd);
}

Routine StarsFlyAnimation::showStarWay(glm::vec2 start, glm::vec2 middle, glm::vec2 end, float size) {
    QuadraticBezierCurve way(middle);
    // Both ends are included, which makes 21 sparkles; their pauses add up to 0.84 seconds, within
    // the star's one-second flight.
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
