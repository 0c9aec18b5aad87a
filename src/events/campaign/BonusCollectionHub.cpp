/*
 * Starts a campaign from the hub when one may begin, and runs the sticker that opens it
 * afterwards. The route step passes its callback on along every branch, so the rest of the route
 * goes on whether or not a campaign starts. The sticker keeps no state of the campaign but its id,
 * so the route calls `init()` on it again once the campaign has started.
 */
#include "events/campaign/BonusCollectionHub.h"

#include "events/EventLinks.h"
#include "events/campaign/BonusCollectionManager.h"
#include "events/campaign/BonusCollectionPopUps.h"
#include "framework/storage/KeyValue.h"
#include "platform/Log.h"
#include "shell/scenes/LoadingScene.h"
#include "world/tasks/TaskManager.h"

namespace zovav {
namespace {

BonusCollectionManager& campaign() {
    return BonusCollectionManager::Instance();
}

// The test is a hook in `EventLinks`. While none is set, no scene counts as the hub and the route
// step is passed over.
bool isHub(const GameScene& scene) {
    const auto& isHub = EventLinks::Instance().isHub;
    return isHub && isHub(scene);
}

void initSticker(GameScene& scene) {
    if (auto* sticker = scene.node().findFirst<BonusEventSticker>()) {
        sticker->init();
    }
}

} // namespace

void BonusEventStartRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, const CallbackVoid& callback) {
    if (!isHub(scene)) {
        callback();
        return;
    }
    startRoute(scene, callback);
}

void BonusEventStartRoute::startRoute(GameScene& scene, const CallbackVoid& callback) {
    if (campaign().isEventActive()) {
        initSticker(scene);
        callback();
        return;
    }
    if (!campaign().canStartEvent()) {
        callback();
        return;
    }
    // The start does not wait for the animation, so a scene that fails to play still leaves the
    // campaign started.
    campaign().startEvent();
    Handle<GameScene> hub = &scene;
    TaskManager::Instance().startCustomTaskAnimation(BONUS_TASK_NAME, [hub, callback](bool played) {
        if (hub) {
            if (const auto& skip = EventLinks::Instance().skipNextTasksPopUp) {
                skip(*hub);
            }
            initSticker(*hub);
        }
        // The pop-up takes over the callback only when the animation played and the hub is still
        // there. A hub that has gone is no error, so only an unplayed task is logged.
        if (played && hub) {
            showBonusLevelInfoPopUp(*hub, callback);
        } else {
            if (!played) {
                Log::error("Custom task wasn't done");
            }
            callback();
        }
    });
}

// Play from here does not write `STORAGE_SHOWN`, so the sticker's first tap still explains the
// campaign.
void BonusEventStartRoute::showBonusLevelInfoPopUp(GameScene& scene, const CallbackVoid& callback) {
    BonusLevelInfoPopUp::createPopUp(
        scene, {.onPlayClickAction =
                    [] { BonusCollectionManager::Instance().openBonusCollectionScene({.openNextScene = false}); }})
        .then([callback](BonusLevelInfoPopUp& popUp) { popUp.signalOnClose.add(&popUp, callback); })
        .onDropped(callback);
}

void BonusEventSticker::onCreate() {
    bonusCollectionButton_->signalOnClick.add(this, [this] { onBonusCollectionClick(); });
    bonusCollectionTimer_->signalOnTimeUp.add(this, [this] { hide(); });
    init();
}

void BonusEventSticker::init() {
    if (!campaign().isEventActive()) {
        hide();
        return;
    }
    eventId_ = campaign().getBonusCollection().eventId;
    show();
}

void BonusEventSticker::show() {
    setTimer();
    setVisible(true);
}

void BonusEventSticker::hide() {
    setVisible(false);
}

// `init()` can run more than once, so a countdown already set is left alone.
void BonusEventSticker::setTimer() {
    if (!bonusCollectionTimer_->isSet()) {
        bonusCollectionTimer_->startTimer(campaign().getEndTime());
    }
}

void BonusEventSticker::onBonusCollectionClick() {
    // The hub takes taps while its loading screen still fades out.
    if (LoadingScene::IsInteractiveLoadingActive()) {
        return;
    }
    // The stored value is a campaign's id and no plain flag, so a new campaign is explained again:
    // with 41 stored and 42 running, the pop-up comes first.
    if (KeyValue::readInt(STORAGE_SHOWN) == eventId_) {
        openBonusCollectionScene();
    } else {
        openBonusLevelInfoPopUp();
    }
}

void BonusEventSticker::openBonusLevelInfoPopUp() {
    if (GameScene* scene = GameScene::activeScene()) {
        BonusLevelInfoPopUp::createPopUp(*scene,
                                         {.onPlayClickAction = owned(this, [this] { openBonusCollectionScene(); })});
    }
}

// Reached from the pop-up only through Play, so closing it unplayed leaves the mark unwritten.
void BonusEventSticker::openBonusCollectionScene() {
    KeyValue::writeInt(STORAGE_SHOWN, eventId_);
    campaign().openBonusCollectionScene({.openNextScene = false});
}

} // namespace zovav
