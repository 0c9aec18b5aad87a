/*
 * Brings the holiday into main levels through decorators, one for each place where it shows. Those
 * for the pop-ups and the win scene look up their component, keep a handle to it and leave the
 * scene as it is when there is none. A win queues its currency at once, while RewardComponent only
 * displays the same amount: showHoliday() lowers the counter by it, and startFlyAnimation() later
 * lets the flowers bring it back. Both sides use getHolidayCurrencyByCoins(), so that the shown
 * and the paid amount agree.
 */
#include "events/holiday/HolidayLevelFeature.h"

#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/holiday/HolidayPopUps.h"
#include "level/end/WinModeEndLevelScene.h"
#include "level/popups/LevelPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "platform/Log.h"
#include "shell/tween/UTweenManager.h"

#include <string>

namespace zovav {
namespace {

using Tween = UTweenAction;

/// What the lose pop-up promises for a level.
constexpr int kShownLevelScore = 50;
constexpr float kCurrencyFadeDuration = 0.8f;
/// The pull of the flowers' curve: they rise beside their label first and turn to the counter only above the heads of
/// Grandma and Grandpa, who stand between the two.
constexpr glm::vec2 kFlowersPass{180, 400};

} // namespace

std::unique_ptr<ILevelFeature> HolidayLevelFeature::createIfActive(ILevelInfoExtra& /*info*/) {
    if (!HolidayEventManager::Instance().isHolidayActive()) {
        return nullptr;
    }
    return std::make_unique<HolidayLevelFeature>();
}

std::unique_ptr<ILevelSceneDecorator> HolidayLevelFeature::getLevelSceneDecorator() {
    return std::make_unique<HolidayLevelSceneDecorator>();
}

std::unique_ptr<ILoseLevelPopUpDecorator> HolidayLevelFeature::getLoseLevelPopUpDecorator() {
    return std::make_unique<HolidayEventLoseLevelPopUpDecorator>();
}

std::unique_ptr<ILevelPopUpDecorator> HolidayLevelFeature::getLevelPopUpDecorator() {
    return std::make_unique<HolidayEventLevelPopUpDecorator>();
}

std::unique_ptr<IWinLevelSceneDecorator> HolidayLevelFeature::getWinLevelSceneDecorator() {
    return std::make_unique<HolidayWinLevelSceneDecorator>();
}

void HolidayLevelSceneDecorator::onLevelWin(int finalScore) {
    // Credited to the event id that the player's record holds at the moment of the win. A final
    // score of 52 gives 20.8, which is cut to 20.
    HolidayEventManager::scoreUpHolidayCurrencyAction(Api::Instance().currentPlayer().holidayEvent.eventId,
                                                      HolidayEventManager::getHolidayCurrencyByCoins(finalScore));
}

void HolidayEventLevelPopUpComponent::onRegisteredOnScene() {
    node().setActive(false);
}

void HolidayEventLevelPopUpDecorator::initPopUp(LevelPopUp& popUp) {
    auto* component = popUp.featureComponents().getComponent<HolidayEventLevelPopUpComponent>();
    if (!component) {
        return;
    }
    component_ = component;
    component->node().setActive(true);
    // The layout is optional; without it the badge still shows, with no state set for the type.
    if (auto* layout = component->node().component<StateLayout>()) {
        layout->setState(HolidayEventManager::Instance().getActiveHolidayType());
    }
}

void HolidayEventLoseLevelPopUpComponent::showPopUp(LoseLevelPopUp& popup) {
    popup.setStateLayoutEvent(LoseLevelPopUp::Events::HolidayEvent);
    holidayTypeLayout_->setState(HolidayEventManager::Instance().getActiveHolidayType());
    holidayeEventModeLayout_->setState(HolidayEventMode::Standard);
    // For the fixed score of 50 this reads "20"; it is a promise for a win, not the result of the
    // lost level.
    holidayCurrencyAmount_->setText(std::to_string(HolidayEventManager::getHolidayCurrencyByCoins(kShownLevelScore)));
    // Tapping round the pop-up is a close like the button, so it too meets the reminder first.
    popup.closeOnBlackOverlayClick();
}

void HolidayEventLoseLevelPopUpDecorator::initLoseLevelPopUp(LoseLevelPopUp& popUp) {
    auto* component = popUp.featureComponents().getComponent<HolidayEventLoseLevelPopUpComponent>();
    if (!component) {
        Log::error("The lose pop-up has no HolidayEventLoseLevelPopUpComponent");
        return;
    }
    component_ = component;
    component->showPopUp(popUp);
}

bool HolidayEventLoseLevelPopUpDecorator::onCloseClick(LoseLevelPopUp& /*popUp*/) {
    if (closeIndex_ == 0) {
        // Moves on whether or not there is a component, so a pop-up without one still closes at
        // the second tap instead of refusing each time.
        closeIndex_ = 1;
        if (component_) {
            component_->showMessage();
        }
        return false;
    }
    return true;
}

void RewardComponent::onRegisteredOnScene() {
    stateLayout_->setState(RewardView::Simple);
}

void RewardComponent::showHoliday(WinModeEndLevelScene& scene, HolidayType type) {
    // Has to come first: getHolidayCurrency() reads the score through it and gives 0 without it,
    // so the label would say "+0" and the counter would not be lowered.
    scene_ = &scene;
    stateLayout_->setState(RewardView::Holiday);
    holidayTypeLayout_->setState(type);
    currencyLabel_->setText("+" + std::to_string(getHolidayCurrency()));
    prepareGUI();
}

int RewardComponent::getHolidayCurrency() const {
    return scene_ ? HolidayEventManager::getHolidayCurrencyByCoins(scene_->score()) : 0;
}

void RewardComponent::prepareGUI() {
    setCurrencyUpdate();
    if (currencyUpdate_) {
        // The win is in the balance already; the counter shows it only as the flowers land.
        currencyUpdate_->enableAnimationMode();
        // With a balance of 120 and a win of 20 the counter starts at 100, and the flight brings
        // it back to 120.
        currencyUpdate_->substractCount(getHolidayCurrency());
    }
}

void RewardComponent::setCurrencyUpdate() {
    // Keeps the first counter, so a repeated call doesn't create another in the same place.
    if (currencyUpdate_) {
        return;
    }
    currencyUpdate_ = HolidayEventManager::Instance().createHolidayCurrencyUpdate(*holidayCurrencyPlace_);
    if (currencyUpdate_) {
        // Nothing is explained over a won level.
        for (Collider* collider : currencyUpdate_->node().findAll<Collider>()) {
            collider->setEnabled(false);
        }
    }
}

void RewardComponent::startFlyAnimation() {
    // The counter is tested first, so a call without one doesn't use up the single flight. From
    // then on flown_ keeps repeated taps from adding the currency again.
    if (!currencyUpdate_ || std::exchange(flown_, true)) {
        return;
    }
    runTween(*holidayCurrencyNode_, Tween::FadeToWidget(kCurrencyFadeDuration, 0));
    flyAnimation_->coinsQuantity = currencyUpdate_.get();
    flyAnimation_->coinsFlyFrom = &holidayTypeLayout_->node();
    // The amount is not subtracted here because prepareGUI() has already taken it off; doing both
    // would leave the counter short by one win.
    flyAnimation_->startFly({.scoreToAddDuringAnimation = getHolidayCurrency(),
                             .maxPos = kFlowersPass,
                             .shouldSubstractCount = false,
                             .onAnimationEnd = owned(this, [this] {
                                 // This runs when the flight ends, by which time the counter may
                                 // be gone, so the handle is tested again.
                                 if (currencyUpdate_) {
                                     currencyUpdate_->disableAnimationMode();
                                 }
                             })});
}

void HolidayWinLevelSceneDecorator::initScene(ILevelFeatureScene& scene) {
    auto* win = dynamic_cast<WinModeEndLevelScene*>(&scene);
    RewardComponent* component = scene.featureComponents().getComponent<RewardComponent>();
    // Both are needed, the scene for its score and the component to show it. If either is missing,
    // component_ stays empty and onContinueClick() does nothing.
    if (!win || !component) {
        return;
    }
    component_ = component;
    component->showHoliday(*win, HolidayEventManager::Instance().getActiveHolidayType());
}

void HolidayWinLevelSceneDecorator::onContinueClick() {
    if (component_) {
        component_->startFlyAnimation();
    }
}

} // namespace zovav
