/*
 * Decides which piggy bank pop-up opens and passes the caller's callback through pop-ups and
 * payment, so that the caller can go on when the flow ends. A pending reward takes precedence:
 * miniRoute and startRoute then open PiggyEventFinishRoute, which finishes the bank on close.
 * Otherwise the ordinary pop-up opens, and its purchase button leads to buyPiggyBank and from
 * there back into these routes.
 */
#include "events/piggy/PiggyRoutes.h"

#include "economy/store/payments/PaymentRoute.h"
#include "economy/store/prices/ProductId.h"
#include "economy/store/prices/ProductIds.h"
#include "events/piggy/PiggyEventManager.h"
#include "events/piggy/PiggyPopUps.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {
namespace {

PiggyEventManager& piggy() {
    return PiggyEventManager::Instance();
}

void refreshSticker(GameScene& scene) {
    if (auto* sticker = scene.node().findFirst<PiggyEventSticker>()) {
        sticker->init();
    }
}

} // namespace

void PiggyEventRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, const CallbackVoid& callback) {
    PiggyEventManager& bank = piggy();
    if (bank.hasValidPendingReward()) {
        PiggyEventFinishRoute::openPopUp(callback);
        return;
    }
    if (bank.isPiggyEventActive()) {
        refreshSticker(scene);
        if (isTimeToShowPopUp()) {
            startRoute(callback);
            return;
        }
    } else if (bank.canStartPiggyEvent()) {
        bank.startPiggyEvent();
        // The sticker is refreshed after the start, as its init hides it while no bank is active.
        refreshSticker(scene);
        startRoute(callback);
        return;
    }
    callback();
}

// The bank must be buyable and the last showing more than 300,000 ms (5 minutes) ago; at exactly
// 300,000 ms the answer is still no.
bool PiggyEventRoute::isTimeToShowPopUp() {
    return piggy().hasEnoughPiggyCoins() && TimeUtilsMS::Now() - lastTimePopUpWasShown() > MIN_FULL_BANK_POPUP_INTERVAL;
}

void PiggyEventRoute::startRoute(const CallbackVoid& callback) {
    if (piggy().hasValidPendingReward()) {
        PiggyEventFinishRoute::openPopUp(callback);
    } else {
        openPopUp(callback);
    }
}

void PiggyEventRoute::openPopUp(const CallbackVoid& callback) {
    // Stored on each opening, whether from the hub, the sticker or a won level, so all of them
    // restart the interval that isTimeToShowPopUp checks.
    setLastTimePopUpWasShown(TimeUtilsMS::Now());
    GameScene* scene = GameScene::activeScene();
    if (!scene) {
        callback();
        return;
    }
    // The scene may be gone by the time the button is pressed, so the handle is tested then, and
    // the callback runs without a purchase if it is.
    Handle<GameScene> parent = scene;
    PiggyEventPopUp::createPopUp(*scene)
        .then([parent, callback](PiggyEventPopUp& popUp) {
            popUp.signalPurchasePiggyBankClick.add(&popUp, [parent, callback] {
                if (parent) {
                    buyPiggyBank(*parent, callback);
                } else {
                    callback();
                }
            });
        })
        .onClose(callback)
        .onDropped(callback);
}

// A failed payment brings the pop-up back with the same callback, so the player can try again.
// After a success two passes follow: startRoute opens the reward if one is pending, and once that
// is closed the second pass shows the bank as it then stands. Either pass ends the flow if the
// maximum of buyouts is reached.
void PiggyEventRoute::buyPiggyBank(GameScene& scene, const CallbackVoid& callback) {
    const PaymentRoute::Params params{.product = ProductId::getInAppProduct(ProductId::InApp_PiggyBank),
                                      .additionalInfo = {.referer = RefererCategory::PiggyEventPopUp}};
    PaymentRoute::of(scene).startPaymentRoute(params, [callback](bool success) {
        if (!success) {
            openPopUp(callback);
            return;
        }
        openPiggyEventImmediately([callback] { openPiggyEventImmediately(callback); });
    });
}

void PiggyEventRoute::openPiggyEventImmediately(const CallbackVoid& callback) {
    if (piggy().isMaxBuyoutCount()) {
        callback();
    } else {
        startRoute(callback);
    }
}

int64_t PiggyEventRoute::lastTimePopUpWasShown() {
    return KeyValue::readLong(STORAGE_PIGGY_POPUP_SHOWN_TIME);
}

void PiggyEventRoute::setLastTimePopUpWasShown(int64_t time) {
    KeyValue::writeLong(STORAGE_PIGGY_POPUP_SHOWN_TIME, time);
}

void PiggyEventFinishRoute::openPopUp(const CallbackVoid& callback) {
    GameScene* scene = GameScene::activeScene();
    if (!scene) {
        callback();
        return;
    }
    PiggyEventPopUp::createPopUp(*scene)
        .onClose([callback] {
            // Finishing comes before the callback, which may ask whether a reward is still
            // pending, as the sticker's click does. A dropped pop-up skips this step, so the bank
            // is not finished by a pop-up that was not closed.
            piggy().finishPiggyEvent();
            callback();
        })
        .onDropped(callback);
}

} // namespace zovav
