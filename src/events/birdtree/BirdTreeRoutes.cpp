/*
 * Decides when the streak's pop-ups open and where each way out of them leads. Callers hand in a
 * callback that continues their own sequence; when the streak does not run or no scene is active,
 * it is called at once so that the sequence is not left waiting. Play leads to the next level
 * through a link held in `EventLinks`, which keeps these routes apart from the code that opens it.
 */
#include "events/birdtree/BirdTreeRoutes.h"

#include "events/EventLinks.h"
#include "events/birdtree/BirdTreeEventManager.h"
#include "events/birdtree/BirdTreePopUps.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/popups/LevelPopUp.h"

namespace zovav {

void BirdTreeCongratulationRoute::startBirdTreeCongratulationRoute(const CallbackVoid& callback) {
    GameScene* scene = GameScene::activeScene();
    if (!BirdTreeEventManager::Instance().isEventActive() || !scene) {
        callback();
        return;
    }
    BirdTreeCongratulationPopUp::createPopUp(*scene)
        .then([](BirdTreeCongratulationPopUp& popUp) {
            // Play does not run `callback`: the next level takes over from the steps that would
            // have followed.
            popUp.signalOnPlayClick.add(&popUp, [] { BirdTreeInfoChooseSceneRoute::openNextLevel(); });
        })
        .onClose(callback)
        .onDropped(callback);
}

void BirdTreeInfoChooseSceneRoute::miniRoute(GameScene& /*scene*/, MiniRouteParams& /*args*/, CallbackVoid callback) {
    if (!isTimeToShowPopUp()) {
        callback();
        return;
    }
    // Written before the pop-up is requested, so the interval counts from the request and not from
    // the close.
    setLastTimePopUpWasShown(TimeUtilsMS::Now());
    showBirdTreeEventPopUp([callback = std::move(callback)](bool play) {
        if (play) {
            openNextLevel();
        } else {
            callback();
        }
    });
}

bool BirdTreeInfoChooseSceneRoute::isTimeToShowPopUp() {
    // The interval is 7 * 60 * 1000 = 420000 ms and must be exceeded: at exactly 420000 it is
    // still too early.
    return TimeUtilsMS::Now() - lastTimePopUpWasShown() > MIN_BIRDTREE_EVENT_POPUP_INTERVAL;
}

void BirdTreeInfoChooseSceneRoute::showBirdTreeEventPopUp(const CallbackSuccess& callback) {
    GameScene* scene = GameScene::activeScene();
    if (!BirdTreeEventManager::Instance().isEventActive() || !scene) {
        callback(false);
        return;
    }
    BirdTreeEventPopUp::createPopUp(*scene)
        .then([callback](BirdTreeEventPopUp& popUp) {
            // The callback is copied into each of the three endings, as only one of them will be
            // the answer.
            popUp.signalOnPlayClick.add(&popUp, [callback] { callback(true); });
        })
        .onClose([callback] { callback(false); })
        .onDropped([callback] { callback(false); });
}

void BirdTreeInfoChooseSceneRoute::openNextLevel() {
    // The link may be unset, and then nothing opens.
    if (const auto& open = EventLinks::Instance().openNextLevel) {
        open();
    }
}

int64_t BirdTreeInfoChooseSceneRoute::lastTimePopUpWasShown() {
    return KeyValue::readLong(STORAGE_BIRDTREE_EVENT_SHOWN_TIME);
}

void BirdTreeInfoChooseSceneRoute::setLastTimePopUpWasShown(int64_t time) {
    KeyValue::writeLong(STORAGE_BIRDTREE_EVENT_SHOWN_TIME, time);
}

void BirdTreeLevelPopUpRoute::showBirdTreeEventInfoRoute(LevelPopUp& levelPopUp) {
    // The rules open once the pre-level pop-up has gone, and either way out of them brings it back.
    levelPopUp.signalOnHide.add(&levelPopUp, [] {
        BirdTreeInfoChooseSceneRoute::showBirdTreeEventPopUp(
            [](bool /*play*/) { BirdTreeInfoChooseSceneRoute::openNextLevel(); });
    });
    // Hidden only after the listener has been added, or the signal could pass before anyone heard
    // it.
    levelPopUp.hide();
}

} // namespace zovav
