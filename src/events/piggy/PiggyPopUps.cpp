/*
 * Draws the state of the piggy bank: a live coin counter, the bar with its two goals, the pop-up
 * and the hub sticker. They keep no copy of the bank's state beyond what is on display and ask
 * PiggyEventManager for it when they are set up. The pop-up picks its mode once, in init, and that
 * mode later decides whether the coins fly when it is fully visible. It does not finish the bank
 * itself; the route that opened it does that on close.
 */
#include "events/piggy/PiggyPopUps.h"

#include "economy/store/prices/ProductId.h"
#include "economy/store/prices/ProductIds.h"
#include "events/piggy/PiggyEventManager.h"
#include "events/piggy/PiggyRoutes.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/Translation.h"

namespace zovav {
namespace {

PiggyEventManager& piggy() {
    return PiggyEventManager::Instance();
}

} // namespace

void PiggyCoinsQuantityAutoupdate::updateCount() {
    CoinsQuantityAutoupdate::updateCount(piggy().piggyCoins());
}

// The signal reports changes from now on, so the count is also read once here to catch up with
// what happened while the label was disabled.
void PiggyCoinsQuantityAutoupdate::onEnable() {
    piggy().signalOnPiggyCoinsUpdated.add(this, [this](int coins) { CoinsQuantityAutoupdate::updateCount(coins); });
    updateCount();
}

void PiggyCoinsQuantityAutoupdate::onDisable() {
    piggy().signalOnPiggyCoinsUpdated.remove(this);
}

void PiggyEventBar::init() {
    const PiggyEventManager& bank = piggy();
    progressRunner_->setValue(bank.getPiggyEventProgress());
    using State = PiggyEventGoal::EventGoalState;
    minGoal_->setState(bank.hasEnoughPiggyCoins() ? State::Achieved : State::ToAchieve);
    maxGoal_->setState(bank.hasMaximumPiggyCoins() ? State::Achieved : State::ToAchieve);
}

PopUpRequest<PiggyEventPopUp> PiggyEventPopUp::createPopUp(GameScene& parent) {
    return openPopUp<PiggyEventPopUp>(parent, "PiggyEventPopUp").then([](auto& popUp) { popUp.init(); });
}

// The order of the checks matters. A pending reward comes before everything else, and the
// additional buyout before the fill level. Full is tested before enough, because a full bank also
// has enough: with the goals at 7,000 and 12,000, a bank of 9,000 gives CanBuyMode and one of
// 12,000 gives FullMode.
PiggyEventPopUp::Mode PiggyEventPopUp::getCurrentMode() {
    const PiggyEventManager& bank = piggy();
    const bool opened = bank.convertStepsToBuyout() == PiggyEventManager::BuyoutType::AdditionalBuyout;
    if (bank.hasValidPendingReward()) {
        return opened ? Mode::AdditionalRewardedMode : Mode::RewardMode;
    }
    if (opened) {
        return Mode::AdditionalMode;
    }
    if (bank.hasMaximumPiggyCoins()) {
        return Mode::FullMode;
    }
    return bank.hasEnoughPiggyCoins() ? Mode::CanBuyMode : Mode::InitialMode;
}

void PiggyEventPopUp::onStart() {
    okButton_->signalOnClick.add(this, [this] { onOkClick(); });
    purchaseButton_->signalOnClick.add(this, [this] { onPurchaseClick(); });
    guiCoins_->setActive(false);
}

void PiggyEventPopUp::init() {
    setTitle(Translation::_("Piggy Bank"));
    setMode(getCurrentMode());
    setTimer();
    updatePurchaseLabel();
}

void PiggyEventPopUp::setMode(Mode mode) {
    mode_ = mode;
    stateLayout_->setState(mode);
    piggyEventBar_->init();
    updatePiggyCoins(piggy().piggyCoins());
}

void PiggyEventPopUp::setTimer() {
    const PiggyEventManager& bank = piggy();
    timerLabel_->startTimer(bank.isPiggyEventActive() ? bank.piggyEventEnd() : 0);
}

// Without a price the button keeps the text it already has.
void PiggyEventPopUp::updatePurchaseLabel() {
    if (const std::optional<InAppPrice> price = ProductId::priceById(ProductId::InApp_PiggyBank)) {
        purchaseButton_->setButtonText(price->toString());
    }
}

void PiggyEventPopUp::updatePiggyCoins(int amount) {
    coinsLabel_->setText(NumbersFormat::formatLongNumber(amount));
}

void PiggyEventPopUp::onPopUpFullyVisible() {
    if (mode_ == Mode::RewardMode || mode_ == Mode::AdditionalRewardedMode) {
        launchCoinsFlyAnimation();
    }
}

// The label counts down from the whole bank as the coins leave it: with 7,000 in the bank, a first
// batch of 500 shows 6,500. The manager's own count is not touched here.
void PiggyEventPopUp::launchCoinsFlyAnimation() {
    guiCoins_->setActive(true);
    scoreToAddDuringAnimation_ = piggy().piggyCoins();
    coinsFlyAnimation_->startFly({.scoreToAddDuringAnimation = scoreToAddDuringAnimation_,
                                  .maxPos = glm::vec2(-450, 100),
                                  .shouldSubstractCount = false,
                                  .onAnimationEnd = owned(this, [this] { onCoinsFlyAnimationEnd(); }),
                                  .onCoinsAdded = owned(this, [this](int added) { onCoinsAdded(added); })});
}

void PiggyEventPopUp::onCoinsAdded(int amount) {
    scoreToAddDuringAnimation_ -= amount;
    // The batches may add up to more than the start value, so the label stops at zero.
    updatePiggyCoins(std::max(scoreToAddDuringAnimation_, 0));
}

void PiggyEventPopUp::onCoinsFlyAnimationEnd() {
    updatePiggyCoins(0);
    hideInitiated();
}

void PiggyEventPopUp::onOkClick() {
    hideInitiated();
}

// The first click starts the hiding, and the check above the signal ignores further ones, so one
// pop-up asks for one purchase. As hide() raises no close signal, the listener of
// signalPurchasePiggyBankClick has to carry the route on.
void PiggyEventPopUp::onPurchaseClick() {
    if (hideStarted()) {
        return;
    }
    signalPurchasePiggyBankClick.raise();
    PiggyBankAnalytics::logPiggyBankEvent(PiggyBankAnalyticsEvents::BuyOutPressed);
    hide();
}

void PiggyEventSticker::onStart() {
    piggyButton_->signalOnClick.add(this, &PiggyEventSticker::onPiggyBankClick);
    piggyBackwardTimer_->signalOnTimeUp.add(this, [this] { hide(); });
    piggy().signalOnPiggyEventFinished.add(this, [this] { hide(); });
    init();
}

void PiggyEventSticker::onEnable() {
    // Shown again by the launch step, whose bank may have begun while it was hidden.
    piggyBackwardTimer_->updateTimer();
}

// Nothing to undo: the listeners are added once in onStart, not at each enabling.
void PiggyEventSticker::onDisable() {}

void PiggyEventSticker::init() {
    if (!piggy().isPiggyEventActive()) {
        hide();
        return;
    }
    show();
    piggy().updatePiggyCoins();
}

void PiggyEventSticker::show() {
    setVisible(true);
    // A countdown that is already set is left running, so init can be called again, as the routes
    // do, without restarting it.
    if (!piggyBackwardTimer_->isSet()) {
        setTimer();
    }
}

void PiggyEventSticker::hide() {
    // The whole sticker goes, so that its column closes up.
    setVisible(false);
}

void PiggyEventSticker::setTimer() {
    const PiggyEventManager& bank = piggy();
    piggyBackwardTimer_->startTimer(bank.isPiggyEventActive() ? bank.piggyEventEnd() : 0);
}

// A click does nothing without an active scene or while that scene is blocked. When the route ends
// the bank is asked again, because a reward may be pending by then, and its opening follows
// straight away.
void PiggyEventSticker::onPiggyBankClick() {
    GameScene* scene = GameScene::activeScene();
    if (!scene || scene->isBlocked()) {
        return;
    }
    PiggyEventRoute::startRoute([] {
        if (piggy().hasValidPendingReward()) {
            PiggyEventFinishRoute::openPopUp([] {});
        }
    });
}

} // namespace zovav
