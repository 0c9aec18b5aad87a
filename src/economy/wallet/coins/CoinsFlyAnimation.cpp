/*
 * Launches coins one after another along a curve and counts the reward up on a counter as they
 * land. startFly finds the ends, holds the counter and starts the launching routine; each arrival
 * starts land, which adds its share in two parts. The coins of one launch share a Flight that
 * carries what is still to be added, so the last coin can add the rest. holds_ counts holds taken
 * and not yet given back, and onDestroy returns them.
 */
#include "economy/wallet/coins/CoinsFlyAnimation.h"

#include "shell/resources/SoundManager.h"
#include "shell/skeletal/UISkeletal.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kPauseBetweenParts = 0.01f;
constexpr float kCoinTilt = -35;
constexpr int DEPTH = 100;

// Climbs from the start through its parents, so the nearest match wins. An empty id finds nothing.
Node* findNear(const Node& start, const std::string& id) {
    for (const Node* scope = &start; scope && !id.empty(); scope = scope->parent()) {
        if (Node* found = scope->findNode(id)) {
            return found;
        }
    }
    return nullptr;
}

void bump(Node& icon) {
    // Coins land about 0.06 s apart, less than the 0.16 s of a bump, so the tween is restarted for
    // each.
    restartTween(icon, Tween::ScaleTo(0.04f, 1.2f).then(Tween::ScaleTo(0.12f, 1)));
}

} // namespace

/// `scoreToAddDuringAnimation` counts down as the coins land.
struct CoinsFlyAnimation::Flight : Params {};

void CoinsFlyAnimation::configure(Attributes& attributes) {
    attributes.read("counter", counterId_);
    attributes.read("from", fromId_);
    attributes.read("to", toId_);
    attributes.read("coinClip", coinsClip_);
    attributes.read("collectSound", soundCollectCoins_);
}

void CoinsFlyAnimation::onDestroy() {
    // The counter may belong to a screen that stays.
    while (holds_ > 0) {
        releaseCounter();
    }
}

void CoinsFlyAnimation::startFly(Params params) {
    findEnds();
    if (coinsQuantity) {
        ++holds_;
        // The hold comes before the subtraction: taking it first brings the label to the balance,
        // which would overwrite a number already stepped back. With 500 coins, 100 of them new,
        // the label drops to 400 and climbs back.
        coinsQuantity->enableAnimationMode();
        if (params.shouldSubstractCount) {
            coinsQuantity->substractCount(params.scoreToAddDuringAnimation);
        }
    }
    startRoutine(this, launchCoins(std::make_shared<Flight>(Flight{std::move(params)})));
}

void CoinsFlyAnimation::findEnds() {
    // Handles that are already set are kept. The counter goes first because the target may fall
    // back to it below.
    if (const Node* counter = coinsQuantity ? nullptr : findNear(node(), counterId_)) {
        coinsQuantity = counter->findFirst<CoinsQuantityAutoupdate>();
    }
    if (!coinsFlyFrom) {
        coinsFlyFrom = findNear(node(), fromId_);
    }
    if (!coinsFlyTo) {
        coinsFlyTo = findNear(node(), toId_);
    }
    if (!coinsFlyTo && coinsQuantity) {
        Node* icon = coinsQuantity->find("icon");
        coinsFlyTo = icon ? icon : &coinsQuantity->node();
    }
}

Routine CoinsFlyAnimation::launchCoins(std::shared_ptr<Flight> flight) {
    for (int number = 1; number <= COINS_QUANTITY; ++number) {
        co_await seconds(PAUSE_BETWEEN_COINS_LAUNCHES);
        launchCoin(flight, number == COINS_QUANTITY);
    }
    // Plays once, right after the last launch and so before that coin lands.
    SoundManager::playEffect(soundCollectCoins_);
}

void CoinsFlyAnimation::launchCoin(const std::shared_ptr<Flight>& flight, bool isLast) {
    const auto placeOf = [this](const Handle<Node>& end) {
        // An end that is not set becomes this node's origin.
        return end ? node().toLocal(end->worldPosition()) : glm::vec2(0);
    };
    const glm::vec2 from = placeOf(coinsFlyFrom);
    const glm::vec2 to = placeOf(coinsFlyTo);
    const glm::vec2 way = to - from;
    // The default bend is the midpoint pushed sideways by 18% of the way: from (0, 0) to (100, 0)
    // it is (50, 18).
    const glm::vec2 middle = flight->maxPos.value_or(from + way * 0.5f + glm::vec2(-way.y, way.x) * 0.18f);
    const float endSize = coinsQuantity ? coinsQuantity->node().height() : flight->startSize;

    Node& coin = node().addChild("flyingCoin");
    coin.setSize(glm::vec2(flight->startSize));
    coin.setDepth(DEPTH);
    coin.setRotation(kCoinTilt);
    coin.setPosition(from);
    coin.add<UISkeletal>().lazyPlayInfiniteClip(SkeletalClip::named(coinsClip_));

    // The landing runs on this component, not on the coin, which is removed right after the call.
    const auto onArrival = [this, flight, isLast] { startRoutine(this, land(flight, isLast)); };
    runTween(coin, Tween::ScaleTo(COINS_FLY_DURATION, endSize / flight->startSize));
    runTween(coin, Tween::MoveToBezier(COINS_FLY_DURATION, middle, to)
                       .then(Tween::CallFunc(owned(this, onArrival)))
                       .then(Tween::RemoveFromParent()));
}

Routine CoinsFlyAnimation::land(std::shared_ptr<Flight> flight, bool isLast) {
    if (coinsFlyTo && coinsFlyTo->name() == "icon") {
        bump(*coinsFlyTo);
    }
    // A reference, so each part is taken from what is left after the pauses. A reward of 100 lands
    // as 10, 9, 8, 7, 6, 6, 5, 4, 4 and finally 41, the whole remainder.
    const int& remaining = flight->scoreToAddDuringAnimation;
    co_await seconds(kPauseBetweenParts);
    addPart(*flight, remaining / 10);
    co_await seconds(kPauseBetweenParts);
    addPart(*flight, isLast ? remaining : remaining / 10);
    if (isLast) {
        co_await seconds(1);
        releaseCounter();
        callIfSet(flight->onAnimationEnd);
    }
}

void CoinsFlyAnimation::addPart(Flight& flight, int amount) {
    flight.scoreToAddDuringAnimation -= amount;
    if (coinsQuantity) {
        coinsQuantity->addCount(amount);
    }
    callIfSet(flight.onCoinsAdded, amount);
}

void CoinsFlyAnimation::releaseCounter() {
    if (holds_ > 0 && coinsQuantity) {
        coinsQuantity->disableAnimationMode();
    }
    holds_ = std::max(holds_ - 1, 0);
}

} // namespace zovav
