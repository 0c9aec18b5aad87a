/*
 * Runs social log-in and log-out under the busy overlay and brings the rest of the game in line
 * with the outcome. After a log-in the identity is stored, friends are reloaded and the profile
 * merge starts; its result decides between answering the caller and authenticating anew. After a
 * log-out the stored identity and the merge mark are cleared.
 */
#include "social/login/SocialLoginRoute.h"

#include "backend/client/ApiAuth.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/LoadingOverlay.h"
#include "social/SocialLinks.h"
#include "social/friends/FriendsManager.h"
#include "social/login/FBLoginManager.h"
#include "social/login/SocialEnsureProfilesMergedRoute.h"
#include "social/network/Social.h"

namespace zovav {
namespace {

using MergeRoute = SocialEnsureProfilesMergedRoute;

void onLoggedIn(const SocialAuthData& identity, const CallbackSuccess& callback) {
    // Clearing the mark must come before startRoute. Were the same account's id still stored, the
    // route would take the profiles as merged and never ask the backend.
    MergeRoute::onLogIn();
    ApiAuth::Instance().makeSocialLoggedIn(identity);
    // Nothing waits for this reload; the merge starts while it may still be running.
    FriendsManager::Instance().forceReloadFriends([] { Log::info("Friends updated"); });
    AnalyticsManager::Instance().logSocialLogIn();
    MergeRoute::startRoute(identity, [callback](MergeRoute::Result result) {
        if (result.isReloginRequired) {
            ApiAuth::Instance().reAuthenticateUsingData(SocialLinks::Instance().getOpenFirstSceneTask());
        } else {
            FBLoginManager::Instance().refreshFbLoginCoinsButton();
            // A merge that failed or was put off also ends here with true, since the log-in itself
            // succeeded.
            callIfSet(callback, true);
        }
    });
}

} // namespace

void SocialLoginRoute::logIn(GameScene& scene, const CallbackSuccess& callback) {
    if (!FBLoginManager::isFacebookAllowed() || ApiAuth::Instance().isSocialLoggedIn()) {
        // One expression answers both cases: false without the social network, true when the
        // player is already logged in.
        callIfSet(callback, FBLoginManager::isFacebookAllowed());
        return;
    }
    const CallbackVoid stopWaiting = scene.loading().showUntilCalled();
    SocialAuthenticate::Instance().logIn([stopWaiting, callback](const std::optional<SocialAuthData>& identity) {
        // The overlay goes first, as the merge route puts up its own for its requests.
        stopWaiting();
        if (identity) {
            onLoggedIn(*identity, callback);
        } else {
            callIfSet(callback, false);
        }
    });
}

void SocialLoginRoute::logOut(GameScene& scene, const CallbackSuccess& callback) {
    if (!FBLoginManager::isFacebookAllowed()) {
        callIfSet(callback, false);
        return;
    }
    const CallbackVoid stopWaiting = scene.loading().showUntilCalled();
    SocialAuthenticate::Instance().logOut([stopWaiting, callback](bool success) {
        stopWaiting();
        if (success) {
            // The logged-out state has to be set before the button is refreshed, because the
            // button's visibility depends on it. A failed log-out leaves state and mark as they
            // were.
            ApiAuth::Instance().makeSocialLoggedOut();
            MergeRoute::onLogOut();
            FBLoginManager::Instance().refreshFbLoginCoinsButton();
        }
        callIfSet(callback, success);
    });
}

} // namespace zovav
