/*
 * Shows the orders of a level as cards in slots and keeps their numbers in step with the rules.
 * `ScoreAims` creates a card from a template for a slot, and the card then listens to the status
 * itself, applying the changes that carry its part id. At a sync the card takes the rules' count
 * and remembers how far it jumped, so that changes still to arrive are not subtracted twice.
 * `ScoreAims::init` must run before `showAim`, since it sizes the slots and stores the status
 * handed to each card.
 */
#include "level/scene/ScoreAims.h"

#include "match3/engine/level/GameStatus.h"
#include "shell/resources/GlobalIconStorage.h"
#include "shell/resources/SoundManager.h"
#include "shell/skeletal/UISkeletal.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"

#include <algorithm>

namespace zovav {
namespace {

using Tween = UTweenAction;

// Goes by the number of slots, not of orders shown, so a card keeps its place when a neighbour
// leaves. With two slots the cards sit at 140 and -152, with three at 300, 9 and -280.
float getSlotY(int slotId, std::size_t slotCount) {
    if (slotCount == 1) {
        return 9;
    }
    if (slotCount == 2) {
        return slotId == 0 ? 140 : -152;
    }
    return slotId == 0 ? 300 : slotId == 1 ? 9 : -280;
}

// Jumps to `scale` and settles back to 1, so a value above 1 reads as a swell and one below 1 as a
// pop-in.
void bump(Node& node, float scale) {
    node.setScale(scale);
    restartTween(node, Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.3f, 1)));
}

} // namespace

void ScoreAim::configure(Attributes& attributes) {
    attributes.read("doneSound", soundAimDone_);
    attributes.read("appearSound", soundAimAppear_);
}

void ScoreAim::init(const AimPart& aim, GameStatus& status) {
    gameStatus_ = &status;
    partId_ = aim.partId;
    status.signalTaskChanged.add(this, [this](int partId, int change) { onTaskChanged(partId, change); });

    // An order that names nobody keeps the template's customer.
    const GlobalIconStorage& icons = GlobalIconStorage::Instance();
    if (const Sprite* hero = icons.heroIcons->getIcon(aim.helperTextureId.value_or(""))) {
        heroSprite_->setSprite(hero);
        happyHeroSprite_->setSprite(icons.heroIcons->getIcon(*aim.helperTextureId + "-happy"));
    }
    taskIconSprite_->setSprite(icons.aimIcons->getIcon(aim.getIconName()));
    // With `canBeDone` false a new card that starts at 0 gets no tick, because it has not been
    // marked as done before.
    setRemaining(aim.remaining, false);

    // The wait lets the order that had this slot leave first.
    card_->setScale(0);
    runTween(*card_, Tween::DelayTime(0.2f).then(Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.35f, 1))));
}

void ScoreAim::onTaskChanged(int partId, int change) {
    if (partId == partId_) {
        // Takes out what a sync has already subtracted. With 3 in flight and a change of -2, both
        // are known: `countedInFlight_` falls to 1 and the number moves by -2 + 2 = 0. With 1 in
        // flight and the same change, the number falls by 1. A positive change clamps to 0 here
        // and is added in full.
        const int countedAlready = std::clamp(-change, 0, countedInFlight_);
        countedInFlight_ -= countedAlready;
        setRemaining(remaining_ + change + countedAlready, true);
        bump(taskIconSprite_->node(), 1.3f);
    }
}

void ScoreAim::setRemaining(int count, bool canBeDone) {
    // Once marked, an order stays done while the count is 0 or less, whatever `canBeDone` says; a
    // count above 0 takes the mark back.
    const bool isDone = count <= 0 && (canBeDone || markedAsDone_);
    // Only a change of state reaches `showDone`, so the sound and the burst do not replay with
    // each further change at 0. The mark is stored even when the card is leaving, but without the
    // effects.
    if (std::exchange(markedAsDone_, isDone) != isDone && !hideStarted_) {
        showDone(isDone);
    }
    remaining_ = std::max(count, 0);
    labelQuantity_->setNumber(remaining_);
}

void ScoreAim::showDone(bool done) {
    labelQuantity_->setVisible(!done);
    tick_->setActive(done);
    happyHeroSprite_->setVisible(done);
    if (done) {
        bump(*tick_, 0.2f);
        bump(heroSprite_->node(), 1.2f);
        burst_->setVisible(true);
        burst_->lazyPlay(burst_->clip());
        SoundManager::playEffectOnce(soundAimDone_, 200);
    }
}

void ScoreAim::hide() {
    // A second call would restart the shrinking and queue another removal.
    if (std::exchange(hideStarted_, true)) {
        return;
    }
    SoundManager::playEffectOnce(soundAimAppear_, 100);
    restartTween(*card_, Tween::Ease(Easing::EaseInBack, Tween::ScaleTo(0.3f, 0)));
    // Its burst may still be in the air.
    runTween(node(), Tween::DelayTime(1).then(Tween::RemoveFromParent()));
}

void ScoreAim::synchonizeAimScores() {
    // A level may ask for less than nothing, and the rules take it as nothing left.
    const int real = std::max(gameStatus_->tasks.getAim(partId_).remaining, 0);
    if (remaining_ < real) {
        Log::warning("Sync aims rem={} real={}", remaining_, real);
    }
    // Remembers the gap before `setRemaining` overwrites `remaining_`. A shown 5 against a real 3
    // adds 2, and later changes of -2 in all then leave the number at 3.
    countedInFlight_ += std::max(remaining_ - real, 0);
    setRemaining(real, true);
}

void ScoreAims::configure(Attributes& attributes) {
    attributes.read("aimTemplate", prefabOneAim_);
}

void ScoreAims::init(GameStatus& status, Node& scoreLabel) {
    gameStatus_ = &status;
    scoreLabel_ = &scoreLabel;
    const int maxActive = status.tasks.getMaxActiveAims();
    slots_.resize(maxActive);
    using enum OrdersQuantityMode;
    // A count other than 1 or 2 takes the layout for three, which matches the last case of
    // `getSlotY`.
    ordersStateLayout_->setState(maxActive == 1 ? One : maxActive == 2 ? Two : Three);
}

void ScoreAims::showAim(int slotId, const AimPart& aim) {
    // Sends off the card that holds the slot, which would otherwise stay on screen once its handle
    // is overwritten.
    hideAim(slotId);
    if (auto* indicator = Templates::Instance().create<ScoreAim>(prefabOneAim_, *aimPlace_)) {
        slots_.at(slotId) = indicator;
        indicator->node().setPosition({0, getSlotY(slotId, slots_.size())});
        indicator->init(aim, *gameStatus_);
    }
}

void ScoreAims::hideAim(int slotId) {
    if (ScoreAim* indicator = getSlot(slotId)) {
        // The card lives on for about a second while it shrinks, but `getSlot` reports the slot as
        // empty from here on.
        slots_[slotId].reset();
        indicator->hide();
    }
}

ScoreAim* ScoreAims::getSlot(int slotId) const {
    // An id out of range counts as an empty slot, so `hideAim` ignores it.
    return slotId >= 0 && slotId < std::ssize(slots_) ? slots_[slotId].get() : nullptr;
}

glm::vec2 ScoreAims::getAimPosition(int slotId) const {
    const ScoreAim* indicator = getSlot(slotId);
    // Without a card the column's own position serves as the target.
    return indicator ? indicator->getAimPosition() : node().worldPosition();
}

void ScoreAims::synchonizeAimScores() {
    for (const Handle<ScoreAim>& indicator : slots_) {
        if (indicator) {
            indicator->synchonizeAimScores();
        }
    }
}

} // namespace zovav
