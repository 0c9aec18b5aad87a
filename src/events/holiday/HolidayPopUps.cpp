#include "events/holiday/HolidayPopUps.h"

#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "events/EventLinks.h"
#include "events/holiday/HolidayEventManager.h"
#include "framework/text/Translation.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kGiftFlyScale = 0.5f;
/// The box of each gift, gift 1 first.
constexpr const char* kGiftBoxes[] = {"Gift1", "Gift2", "Gift3"};

} // namespace

PopUpRequest<HolidayGiftPopUp> HolidayGiftPopUp::create(GameScene& parent, Params params) {
    return openPopUp<HolidayGiftPopUp>(parent, "HolidayGiftPopUp").then([params = std::move(params)](auto& popUp) {
        popUp.init(params);
    });
}

void HolidayGiftPopUp::init(const Params& someParams) {
    setTitle(Translation::_("A holiday gift"));
    popupParams_ = someParams;
    gitsView_->node().setAlpha(0);
    giftPlace_->node().setActive(false);
    signalOnClose.add(this, &HolidayGiftPopUp::onHideInitiated);
    getButton_->signalOnClick.add(this, &HolidayGiftPopUp::onGetClicked);
}

void HolidayGiftPopUp::onPopUpFullyVisible() {
    gitsView_->init(popupParams_.gift);
    const int index = popupParams_.giftId - 1;
    if (index >= 0 && index < static_cast<int>(std::size(kGiftBoxes))) {
        showGift(index);
    }
}

void HolidayGiftPopUp::showGift(int animationIndex) {
    giftPlace_->setState(kGiftBoxes[animationIndex]);
    giftPlace_->node().setActive(true);
    runTween(gitsView_->node(),
             Tween::DelayTime(WAIT_BEFORE_GIFT_CONTENT_SHOW).then(Tween::FadeToWidget(FADE_OUT_DURATION, 1)));
}

void HolidayGiftPopUp::onGetClicked() {
    if (hideStarted() || isGetClicked_) {
        return;
    }
    isGetClicked_ = true;
    gitsView_->node().setAlpha(1);
    giftItemsAnimation_->startFly(kGiftFlyScale, owned(this, [this] {
                                      onHideInitiated();
                                      hide();
                                  }));
}

void HolidayGiftPopUp::onHideInitiated() {
    if (taken_) {
        return;
    }
    taken_ = true;
    signalOnGetClick.raise();
}

void HolidayDecorCurrencyPopUp::showHolidayDecorCurrencyPopUp() {
    const HolidayEventManager& manager = HolidayEventManager::Instance();
    GameScene* scene = GameScene::activeScene();
    const EventLinks& links = EventLinks::Instance();
    if (!manager.isHolidayActive() || !scene || !links.isHub || !links.isHub(*scene)) {
        return;
    }
    showPopUp(*scene, manager.getActiveHolidayType(), [] {
        if (const auto& open = EventLinks::Instance().openNextLevel) {
            open();
        }
    });
}

void HolidayDecorCurrencyPopUp::showPopUp(GameScene& scene, HolidayType type, CallbackVoid callback) {
    createPopUp(scene, type, [callback = std::move(callback)](HolidayDecorCurrencyPopUp& popUp) {
        popUp.callback_ = callback;
        popUp.playButton->signalOnClick.add(&popUp, &HolidayDecorCurrencyPopUp::callBack);
        if (isLevelPopUpAfterClose) {
            popUp.signalOnClose.add(&popUp, &HolidayDecorCurrencyPopUp::callBack);
        }
    });
}

PopUpRequest<HolidayDecorCurrencyPopUp>
HolidayDecorCurrencyPopUp::createPopUp(GameScene& parent, HolidayType type,
                                       std::function<void(HolidayDecorCurrencyPopUp&)> callback) {
    return openPopUp<HolidayDecorCurrencyPopUp>(parent, "HolidayDecorCurrencyPopUp")
        .then([type, callback = std::move(callback)](HolidayDecorCurrencyPopUp& popUp) {
            popUp.init(type);
            if (callback) {
                callback(popUp);
            }
            if (hookOnPopUpCreated) {
                hookOnPopUpCreated(popUp);
            }
        });
}

void HolidayDecorCurrencyPopUp::init(HolidayType type) {
    setTitle(Translation::_("Holiday currency"));
    stateLayout_->setState(type);
    playButton->signalOnClick.add(this, [this] { hide(); });
}

void HolidayDecorCurrencyPopUp::callBack() {
    if (CallbackVoid callback = std::exchange(callback_, nullptr)) {
        callback();
    }
}

void HolidayCurrencyUpdate::refresh() {
    if (!HolidayEventManager::Instance().isHolidayActive()) {
        node().setActive(false);
        return;
    }
    node().setActive(true);
    updateCount();
    if (holidayCurrencyButton_ && !std::exchange(wired_, true)) {
        holidayCurrencyButton_->signalOnClick.add(this, &HolidayCurrencyUpdate::onHolidayCurrencyClick);
    }
}

void HolidayCurrencyUpdate::updateCount() {
    CoinsQuantityAutoupdate::updateCount(Api::Instance().currentPlayer().holidayEvent.currency);
}

void HolidayCurrencyUpdate::onEnable() {
    HolidayEventManager::Instance().signalOnCurrencyUpdated.add(
        this, [this](int currency) { CoinsQuantityAutoupdate::updateCount(currency); });
    updateCount();
}

void HolidayCurrencyUpdate::onDisable() {
    HolidayEventManager::Instance().signalOnCurrencyUpdated.remove(this);
}

} // namespace zovav
