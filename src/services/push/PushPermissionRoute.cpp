/*
 * Decides when to ask for the notification permission and passes control on through callbacks. The
 * hub's launch step leads to `checkPushPermissions`, while `askInteractive` shows a pop-up first
 * and goes on to the system's question only after a yes. On this platform the permission always
 * counts as given, so the checks pass straight to the callback.
 */
#include "services/push/PushPermissionRoute.h"

#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "framework/text/Translation.h"
#include "shell/popups/MessagePopUp.h"

namespace zovav {
namespace {

struct PermissionState : Singleton<PermissionState> {
    bool askedInSession = false;
};

} // namespace

void PushPermissionRoute::askNonInteractive(const CallbackVoid& callback) {
    if (!hasPermissions()) {
        PushSupport::askForPermissions();
    }
    callIfSet(callback);
}

void PushPermissionRoute::checkPushPermissions(GameScene&, const CallbackVoid& callback) {
    bool& asked = PermissionState::Instance().askedInSession;
    if (asked || hasPermissions()) {
        asked = true;
    } else {
        askNonInteractive([] { Log::info("Non interactive ready"); });
    }
    callIfSet(callback);
}

void PushPermissionRoute::askInteractive(GameScene& scene, const CallbackVoid& callback) {
    NotificationPopUp::create(
        scene, [callback] { askNonInteractive(callback); }, callback);
}

void PushMiniRoute::miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& next) {
    // The level named by AskPushPermissions is itself still too early; the check starts with the
    // one after it.
    if (playerNextLevel() <= GameStory::AskPushPermissions || args.freshStart) {
        return next();
    }
    PushPermissionRoute::checkPushPermissions(scene, next);
}

void NotificationPopUp::create(GameScene& parent, CallbackVoid onYes, const CallbackVoid& onNo) {
    // A no, a close and a drop all lead to `onNo`, so a waiting flow goes on in each case.
    MessagePopUp::createPopUp(
        parent, "NotificationPopUp",
        {.title = Translation::_("Notifications"), .onClose = onNo, .onYes = std::move(onYes), .onNo = onNo})
        .onDropped(onNo);
}

} // namespace zovav
