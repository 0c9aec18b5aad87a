/*
 * Arms a level booster when its button is pressed and settles the cost once the game reports that
 * it was applied. A press passes the stock check, or a purchase, and reaches `useBooster`, which
 * leaves a hook in the game's booster rules; that hook leads to `onBoosterApplied`. Blocks of the
 * buttons are counted, and each time the last one is lifted an unused booster may start to pulse.
 * `init` has to come before presses and blocks, because they reach the game through the scene it
 * stores.
 */
#include "level/scene/BoosterPanel.h"

#include "backend/progress/GameStory.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "economy/wallet/boosters/BuyBoosterRoute.h"
#include "framework/util/Random.h"
#include "level/LevelLinks.h"
#include "level/scene/LevelScene.h"
#include "match3/engine/VevidOrare3Core.h"
#include "services/analytics/AnalyticsLevel.h"
#include "shell/resources/SoundManager.h"
#include "stage/templates/Attributes.h"

#include <algorithm>

namespace zovav {
namespace {

constexpr int kPulseFromMovesLeft = 5;

} // namespace

void BoosterPanel::configure(Attributes& attributes) {
    attributes.read("bombSound", soundBoosterBomb_);
    attributes.read("stripeSound", soundBoosterStripe_);
    // `init` attaches the click handlers to the buttons found here, so this has to have run by
    // then.
    boosters_ = node().findAll<BoosterButton>();
}

void BoosterPanel::init(LevelScene& scene) {
    scene_ = &scene;
    for (BoosterButton* button : boosters_) {
        button->signalOnClick.add(this, [this, button] { onBoosterClick(*button); });
    }
}

void BoosterPanel::onBoosterClick(BoosterButton& button) {
    const Booster booster = button.booster();
    // The hook still carries the booster and the free flag of the previous arming. If this press
    // ends in a purchase that fails, the hook stays empty.
    scene_->manager().boosters.onBoosterDecrement = nullptr;
    if (button.isUnlimited() || BoosterManager::Instance().canUseBooster(booster)) {
        useBooster(booster, button.isUnlimited());
        return;
    }
    auto onBought = [this](BuyBoosterRoute::PurchaseResult result) {
        // A booster earned by video is armed without a look at the stock and passed on as free, so
        // it is not deducted later. A bought one must be in stock first.
        if (result.success && (result.boughtForVideo || BoosterManager::Instance().canUseBooster(result.booster))) {
            useBooster(result.booster, result.boughtForVideo);
        }
    };
    BuyBoosterRoute::startBuyBooster(booster, {RefererCategory::LevelScene, ""}, owned(this, onBought));
}

void BoosterPanel::useBooster(Booster booster, bool isFree) {
    Core_Boosters& rules = scene_->manager().boosters;
    // Set before the booster is armed, so that one applied within the call below is counted as
    // well. The comparison ignores reports about other boosters.
    rules.onBoosterDecrement = owned(this, [this, booster, isFree](Booster applied) {
        if (applied == booster) {
            onBoosterApplied(booster, isFree);
        }
    });
    rules.useBooster(booster);

    if (!isDefaultBoosterTutorialEnabled) {
        takeAndCall(customBoosterClickCallback_);
    } else if (const auto& showBoosterUsage = LevelLinks::Instance().showBoosterUsage) {
        hideCurrentTutorial_ = showBoosterUsage(*scene_, *this, booster);
    }
}

void BoosterPanel::onBoosterApplied(Booster booster, bool isFree) {
    if (!isFree) {
        BoosterManager::Instance().decrementBooster(scene_->currentLevel()->forAnalytics(), booster);
    }
    // Free uses count too: a booster applied once in this level is no longer a candidate for the
    // pulse.
    usedBoosters_.insert(booster);
    SoundManager::playEffect(booster == Booster::Stripes ? soundBoosterStripe_ : soundBoosterBomb_);
}

void BoosterPanel::disableBoosters() {
    for (BoosterButton* button : boosters_) {
        button->setButtonEnabled(false);
    }
    ++boosterDisables_;
    setPulsingBooster(nullptr);
    hideBoosterTutorial();
}

void BoosterPanel::enableBoosters() {
    // After two blocks the first unblock goes from 2 to 1 and leaves the buttons off; the second
    // reaches 0 and turns them on. Without the floor a surplus unblock would leave -1, and the
    // next two blocks would end at the first unblock.
    boosterDisables_ = std::max(boosterDisables_ - 1, 0);
    if (boosterDisables_ > 0) {
        return;
    }
    for (BoosterButton* button : boosters_) {
        button->setButtonEnabled(true);
    }
    pulseIfMovesAreShort();
    scene_->manager().boosters.cancelBooster();
}

void BoosterPanel::pulseIfMovesAreShort() {
    const int moves = scene_->manager().gameStatus.moves();
    const int levelId = scene_->currentLevel()->levelInfo()->levelId;
    // With five moves left down to one a button may pulse; with six or none it does not.
    if (levelId < GameStory::BOOSTER_PULSE_DURING_GAME_MIN_NEXT_LEVEL || moves < 1 || moves > kPulseFromMovesLeft) {
        return;
    }
    std::vector<BoosterButton*> unused = boosters_;
    std::erase_if(unused, [this](const BoosterButton* button) { return usedBoosters_.contains(button->booster()); });
    // Once each booster on the panel has been used there is nothing to draw from, and no pulse
    // starts.
    if (!unused.empty()) {
        setPulsingBooster(URandom::getArrayRandomElement(unused));
    }
}

void BoosterPanel::setPulsingBooster(BoosterButton* button) {
    BoosterButton* previous = std::exchange(pulsingBooster_, button);
    // Asking for the button that already pulses changes nothing, so its pulse is not restarted.
    if (previous == button) {
        return;
    }
    if (previous) {
        previous->stopButtonPulse();
    }
    if (button) {
        button->startButtonPulse();
    }
}

void BoosterPanel::makeBoosterUnlimited(Booster booster) {
    if (BoosterButton* button = getBoosterButton(booster)) {
        button->makeUnlimited();
    }
}

BoosterButton* BoosterPanel::getBoosterButton(Booster booster) const {
    const auto found = std::ranges::find(boosters_, booster, &BoosterButton::booster);
    return found == boosters_.end() ? nullptr : *found;
}

std::vector<Point> BoosterPanel::getPointsEligibleForBooster() const {
    return scene_->manager().boosters.getPointsEligibleForBooster();
}

void BoosterPanel::hideBoosterTutorial() {
    takeAndCall(hideCurrentTutorial_);
}

} // namespace zovav
