#include "events/holiday/HolidayLevelFeature.h"

#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "events/holiday/HolidayEventManager.h"
#include "level/popups/LevelPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "platform/Log.h"

#include <string>

namespace zovav {
namespace {

/// What the lose pop-up promises for a level.
constexpr int kShownLevelScore = 50;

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

void HolidayLevelSceneDecorator::onLevelWin(int finalScore) {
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
    if (auto* layout = component->node().component<StateLayout>()) {
        layout->setState(HolidayEventManager::Instance().getActiveHolidayType());
    }
}

void HolidayEventLoseLevelPopUpComponent::showPopUp(LoseLevelPopUp& popup) {
    popup.setStateLayoutEvent(LoseLevelPopUp::Events::HolidayEvent);
    holidayTypeLayout_->setState(HolidayEventManager::Instance().getActiveHolidayType());
    holidayeEventModeLayout_->setState(HolidayEventMode::Standard);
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
        closeIndex_ = 1;
        if (component_) {
            component_->showMessage();
        }
        return false;
    }
    return true;
}

} // namespace zovav
