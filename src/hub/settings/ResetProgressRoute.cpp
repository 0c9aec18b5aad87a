/*
 * Guards the way to a fresh start: the route checks the connection, asks for confirmation, and
 * then has the backend wipe the progress. Every exit that leaves progress as it was leads to the
 * caller's `callback`. After a successful reset control passes to a new login with the hub links'
 * first-scene task, and `callback` is not called.
 */
#include "hub/settings/ResetProgressRoute.h"

#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "backend/client/ApiOnline.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "hub/HubLinks.h"
#include "shell/scenes/LoadingOverlay.h"

namespace zovav {
namespace {

void resetProgress(GameScene& scene, const CallbackVoid& callback) {
    scene.loading().show();
    // The answer may come after the scene is gone, so the scene is held by a handle and tested
    // before its overlay is hidden. The rest runs either way.
    Api::Instance().resetProgress([waiting = Handle<GameScene>(&scene), callback](bool success) {
        if (waiting) {
            waiting->loading().hide();
        }
        if (!success) {
            return callIfSet(callback);
        }
        BoosterManager::setActiveBoosters({});
        ApiAuth::Instance().reAuthenticateUsingData(HubLinks::Instance().getOpenFirstSceneTask());
    });
}

} // namespace

PopUpRequest<MessagePopUp> ResetProgressConfirmationPopUp::create(GameScene& parent, CallbackVoid onYes,
                                                                  const CallbackVoid& onNo) {
    return MessagePopUp::createPopUp(parent, "ResetProgressConfirmationPopUp",
                                     {.onClose = onNo, .onYes = std::move(onYes), .onNo = onNo})
        .onDropped(onNo);
}

void ResetProgressRoute::startResetProgressRoute(GameScene& scene, const CallbackVoid& callback) {
    if (!ApiOnline::isOnline()) {
        NoInternetPopUp::createWithCancel(scene, callback);
        return;
    }
    ResetProgressConfirmationPopUp::create(
        scene, [&scene, callback] { resetProgress(scene, callback); }, callback);
}

} // namespace zovav
