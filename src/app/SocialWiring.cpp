/*
 * Connects the social folder to its users and supplies the loading task that starts the social
 * network. `friendsRoute` and `thenRefreshOffer` build routes that fit the slots, and the connect
 * functions store them. Login results come back through callbacks, which may run long after the
 * call that started them, so the lambdas keep copies of what they need.
 */
#include "app/SocialWiring.h"

#include "app/startup/InitialGameLoader.h"
#include "backend/avatars/AvatarSocialLinks.h"
#include "backend/client/ApiAuth.h"
#include "economy/wallet/lives/LivesRoute.h"
#include "framework/loading/LoadingTasks.h"
#include "hub/HubLinks.h"
#include "shell/config/GameConfig.h"
#include "shell/widgets/Buttons.h"
#include "social/SocialLinks.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/WendrickFriendsRoute.h"
#include "social/invite/InviteFriends.h"
#include "social/login/FBLoginManager.h"
#include "social/login/SocialEnsureProfilesMergedRoute.h"
#include "social/login/SocialLoginRoute.h"
#include "social/network/FacebookSocial.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

// Fixes the request type now and leaves the scene and the continuation to the caller, so one
// function serves both sending lives and asking for them. The scene is ignored.
Route friendsRoute(RequestType defaultRequestType) {
    return [defaultRequestType](GameScene&, CallbackVoid next) {
        WendrickFriendsRoute::startRoute({defaultRequestType}, std::move(next));
    };
}

/// The hub's offer of coins depends on whether the player is logged in.
HubLinks::SocialRoute thenRefreshOffer(HubLinks::SocialRoute route) {
    // Wraps a login or logout route. The closure owns the route, and the inner callback has its
    // own copy of `done`, because the reference need not outlive the call.
    return [route = std::move(route)](GameScene& scene, const CallbackSuccess& done) {
        route(scene, [done](bool success) {
            // The offer is refreshed before the caller goes on, and after a failed attempt as well
            // as a successful one.
            FBLoginManager::Instance().refreshFbLoginCoinsButton();
            callIfSet(done, success);
        });
    };
}

void connectLogin() {
    ApiAuth& auth = ApiAuth::Instance();
    auth.steps.profileMergeCheck = SocialEnsureProfilesMergedRoute::getSocialEnsureProfileMergedLoadingTask;
    auth.steps.friends = FriendsManager::getLoadFriendsInBackgroundTask;
    auth.signalOnSuccessAuth.add(&auth, SocialEnsureProfilesMergedRoute::onSuccessAuth);
    SocialLinks::Instance().getOpenFirstSceneTask = InitialGameLoader::getOpenFirstSceneTask;

    AvatarSocialLinks& avatars = AvatarSocialLinks::Instance();
    // The function itself is stored, so the answer is worked out each time the avatars ask.
    avatars.isLogInAllowed = FBLoginManager::isFacebookAllowed;
    avatars.startLogIn = [](GameScene& scene, const CallbackVoid& done) {
        // `done` takes no result, so the avatars go on in the same way whether or not the login
        // succeeded. The wrapped route is a temporary that ends with this statement; the callback
        // it hands on doesn't refer to it.
        thenRefreshOffer(SocialLoginRoute::logIn)(scene, [done](bool) { done(); });
    };
}

void connectHubButtons() {
    HubLinks& hub = HubLinks::Instance();
    hub.launchSteps[LaunchStep::InviteFriends] = InviteFriends::miniRouteInvite;
    hub.openFriends = friendsRoute(RequestType::SendLives);
    hub.buttons[HubButton::Friends] = [](GameScene&, Node& strip) {
        // If the template yields no such button, the strip simply goes without it.
        if (auto* button = Templates::Instance().create<GGButton>("friends-button", strip)) {
            button->signalOnClick.add(button, [] { WendrickFriendsRoute::startRoute({}); });
        }
    };
    hub.buttons[HubButton::LogInCoins] = [](GameScene&, Node& strip) {
        if (auto* button = Templates::Instance().create<GGButton>("log-in-coins-button", strip)) {
            FBLoginManager::Instance().initFbLoginCoinsButton(*button);
        }
    };
    // Asked once, while connecting. Where Facebook is not allowed, both slots are left as they
    // were.
    if (FBLoginManager::isFacebookAllowed()) {
        hub.socialLogIn = thenRefreshOffer(SocialLoginRoute::logIn);
        hub.socialLogOut = thenRefreshOffer(SocialLoginRoute::logOut);
    }
}

} // namespace

void connectSocial() {
    connectLogin();
    connectHubButtons();
    LivesRouteLinks::Instance().askFriends = friendsRoute(RequestType::AskLives);
    LivesRouteLinks::Instance().inviteFriends = InviteFriends::showNativeInviteFriends;
}

LoadingTaskPtr SocialLoading::getLoadingTask() {
    // The list puts setting up the network first, then its SDK, then the question of who is logged
    // in. A failed SDK start is not reported: its result is dropped and `done` is called all the
    // same.
    return LoadingTaskList::createFromList({
        LoadingTaskSimple::createSync([] {
            Social::init(
                FacebookSocial({.appPrefix = std::string(GameConfig::kFacebookAppPrefix), .friendPhotoSize = "250"}));
        }),
        LoadingTaskSimple::create(
            [](const CallbackVoid& done) { SocialAuthenticate::Instance().initSDK([done](bool) { done(); }); }),
        LoadingTaskSimple::create([](const CallbackVoid& done) {
            SocialAuthenticate::Instance().isLoggedIn([done](std::optional<SocialAuthData> identity) {
                // Passed on even when it is empty, so the backend client also learns that nobody
                // is logged in.
                ApiAuth::setFbData(std::move(identity));
                // Called after the identity is stored, so that whatever waits for this task finds
                // it in place.
                done();
            });
        }),
    });
}

} // namespace zovav
