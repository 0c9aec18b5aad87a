/*
 * Decides when to prompt the player to invite friends, shows the prompt and hands the invitation
 * text with its link to the share sheet. The hub's step asks isTimeToShow first; if that holds, it
 * marks the shared arguments and opens the pop-up, whose button leads to the native invitation.
 * The stored marks live in KeyValue and in kInvitePrompt, and they feed back into the next
 * decision.
 */
#include "social/invite/InviteFriends.h"

#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "backend/progress/RecurringPrompt.h"
#include "framework/device/DeviceServices.h"
#include "framework/storage/KeyValue.h"
#include "framework/text/Translation.h"
#include "platform/Settings.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

// Both strings are keys of stored values: renaming one makes the game forget what was saved under
// it.
constexpr std::string_view STORAGE_LAST_SHOWN = "invite.shown";
constexpr std::string_view STORAGE_IS_INVITED = "invite.invited";
constexpr RecurringPrompt kInvitePrompt{STORAGE_LAST_SHOWN, {{{0, 7, 12}, {20, 14, 24}, {50, 24, 44}, {100, 54, 54}}}};

// Without a configured host the link is empty, so the invitation goes out as text alone.
std::string inviteLink() {
    const std::string& host = settings().text("server.host");
    return host.empty() ? "" : "https://" + host + "/m3/tessarin/api/g/tessarin/invite";
}

void logStep(InviteType step) {
    AnalyticsManager::Instance().logInviteFriendsAction(InviteReferrer::Invite_Friends_Popup, step);
}

} // namespace

// The prompt is marked as shown when the pop-up is requested, not when it appears, so a request
// counts even if the player reacts to nothing.
PopUpRequest<MessagePopUp> InviteFriendsPopUp::create(GameScene& parent, CallbackVoid onInvite) {
    markShown();
    return MessagePopUp::createPopUp(parent, "InviteForCoinsPopUp", {.onButtonClick = std::move(onInvite)});
}

void InviteFriendsPopUp::markShown() {
    kInvitePrompt.markShown();
}

void InviteFriendsPopUp::markInvited() {
    KeyValue::writeBool(STORAGE_IS_INVITED, true);
}

bool InviteFriendsPopUp::isInvited() {
    return KeyValue::readBool(STORAGE_IS_INVITED);
}

int InviteFriendsPopUp::getLastShownLaunch() {
    return kInvitePrompt.getLastShownLaunch();
}

// `callback` runs on both paths, at once when nothing is due and otherwise after the pop-up has
// gone, so the launch steps can go on. The flag in `args` is set before the pop-up opens.
void InviteFriends::miniRouteInvite(GameScene& scene, MiniRouteParams& args, CallbackVoid callback) {
    if (!isTimeToShow(args)) {
        callIfSet(callback);
        return;
    }
    args.inviteFriendsPopUpWasJustShown = true;
    startRoute(scene, std::move(callback));
}

// A fresh start, no level just won, or a rate or like prompt just shown each rule the invitation
// out. Then the level must reach the minimum, and the recurring prompt must be due, which also
// depends on the invited mark.
bool InviteFriends::isTimeToShow(const MiniRouteParams& args) {
    return !args.freshStart && args.hasJustWonLevel && !args.rateGamePopUpWasJustShown && !args.likePopUpWasJustShown &&
           playerNextLevel() >= GameStory::Invite_Friends_PopUp_MinLevel &&
           kInvitePrompt.isDue(InviteFriendsPopUp::isInvited());
}

void InviteFriends::startRoute(GameScene& scene, CallbackVoid callback) {
    logStep(InviteType::Invite_Promt_Opened);
    const auto invite = [] {
        logStep(InviteType::Invite_Clicked);
        showNativeInviteFriends();
    };
    // The click and the end of the pop-up are separate: `invite` does not run `callback`, which
    // waits for whenGone.
    InviteFriendsPopUp::create(scene, invite).whenGone(std::move(callback));
}

void InviteFriends::showNativeInviteFriends() {
    ShareSheet::invite(
        Translation::_("Hi, I found an entertaining Zovav game. Also, there is a vantrel, which you need "
                       "to rebuild! Oh, and you can play with your pets inside the house!"),
        inviteLink());
    // No scene is passed in, so the active one is looked up here; without one the toast is left
    // out, though the invitation has already been handed over.
    if (GameScene* scene = GameScene::activeScene()) {
        scene->showToast(Translation::_("The invitation is copied. Paste it to a friend!"));
    }
}

} // namespace zovav
