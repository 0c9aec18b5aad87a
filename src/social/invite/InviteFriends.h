#pragma once

#include "shell/popups/MessagePopUp.h"
#include "shell/routes/Route.h"

namespace zovav {

/// The prompt to invite friends, with its stored marks.
struct InviteFriendsPopUp {
    static PopUpRequest<MessagePopUp> create(GameScene& parent, CallbackVoid onInvite);

    static void markShown();
    static void markInvited();
    static bool isInvited();
    /// 0 when it has never been shown.
    static int getLastShownLaunch();
};

struct InviteFriends {
    /// The hub's launch step.
    static void miniRouteInvite(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
    static bool isTimeToShow(const MiniRouteParams& args);
    static void startRoute(GameScene& scene, CallbackVoid callback);
    /// Hands the invitation to the system, which on a desktop is the clipboard.
    static void showNativeInviteFriends();
};

} // namespace zovav
