/*
 * Settles whether the device's profile and a social account belong together, and remembers the
 * account's id once they do. The route first asks the backend for a soft merge; if that does not
 * merge but returns both profiles, the player chooses one and a hard merge follows. Paths end in
 * finish, some after a refresh of the player. Overlay and lifetime of the pending calls are
 * handled by whileBusy.
 */
#include "social/login/SocialEnsureProfilesMergedRoute.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/storage/KeyValue.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/LoadingOverlay.h"
#include "social/login/LogInPopUps.h"

namespace zovav {
namespace {

constexpr std::string_view MERGED_PROFILE_KEY = "merged.profile";

} // namespace

void SocialEnsureProfilesMergedRoute::startRoute(const std::optional<SocialAuthData>& socialData, Callback callback) {
    if (isProfileMerged(socialData)) {
        callIfSet(callback, Result{});
    } else {
        // The object must belong to a shared_ptr, since whileBusy calls shared_from_this. The
        // pointer made here dies with the statement; the pending request's callback then holds the
        // route.
        std::make_shared<SocialEnsureProfilesMergedRoute>(*socialData, std::move(callback))->check();
    }
}

LoadingTaskPtr SocialEnsureProfilesMergedRoute::getSocialEnsureProfileMergedLoadingTask() {
    // The result is dropped, so loading goes on whether or not the merge worked.
    return LoadingTaskSimple::create(
        [](const CallbackVoid& done) { startRoute(ApiAuth::getFbData(), [done](Result) { done(); }); });
}

// No social account counts as merged, as there is nothing to join. With \"42\" stored, the account
// 42 is skipped, while 43 starts a new check.
bool SocialEnsureProfilesMergedRoute::isProfileMerged(const std::optional<SocialAuthData>& socialData) {
    return !socialData || socialData->userId == getMergedProfileId();
}

void SocialEnsureProfilesMergedRoute::onSuccessAuth(const std::optional<SocialAuthData>& socialData) {
    if (socialData && !socialData->userId.empty()) {
        setMergedProfileId(socialData->userId);
    }
}

std::string SocialEnsureProfilesMergedRoute::getMergedProfileId() {
    return KeyValue::readString(MERGED_PROFILE_KEY);
}

void SocialEnsureProfilesMergedRoute::setMergedProfileId(std::string id) {
    KeyValue::writeString(MERGED_PROFILE_KEY, std::move(id));
}

SocialEnsureProfilesMergedRoute::SocialEnsureProfilesMergedRoute(SocialAuthData fbData, Callback callback)
    : fbData_(std::move(fbData)), finalCallback_(std::move(callback)), scene_(GameScene::activeScene()) {}

template <class Next>
auto SocialEnsureProfilesMergedRoute::whileBusy(Next next) {
    // `stopWaiting` stays null without a scene, so the route also works when there is no overlay
    // to show.
    const CallbackVoid stopWaiting = scene_ ? scene_->loading().showUntilCalled() : nullptr;
    // The parameter pack lets one wrapper serve callbacks of different shapes: one reply for the
    // merges, three values for the player refresh.
    return [stopWaiting, keepAlive = shared_from_this(), next](const auto&... answer) {
        callIfSet(stopWaiting);
        next(answer...);
    };
}

void SocialEnsureProfilesMergedRoute::check() {
    Api::softProfileMerge(fbData_, whileBusy([this](const Reply& reply) { onChecked(reply); }));
}

void SocialEnsureProfilesMergedRoute::onChecked(const Reply& reply) {
    // A finished soft merge is marked before the refresh, so a failing refresh does not cause
    // another merge.
    if (reply && reply->merge) {
        setMergedProfileId(fbData_.userId);
        refreshPlayer();
        return;
    }
    // The question needs both profiles and a scene. Otherwise the route ends without storing the
    // id, and a later start tries again.
    if (!reply || !reply->currentPlayer || !reply->previousPlayer || !scene_) {
        finish(false);
        return;
    }
    // The pop-up's callbacks hold `self`, because no request is pending to keep the route alive
    // while the player decides.
    const auto self = shared_from_this();
    const CallbackVoid cancel = [self] { self->finish(false); };
    MergeProfilesPopUp::createPopUp(*scene_, *reply)
        .then([self](MergeProfilesPopUp& popUp) {
            popUp.signalOnLoadClick.add(nullptr, [self](const MergeProfileDiff& chosen) { self->merge(chosen); });
        })
        .onClose(cancel)
        .onDropped(cancel);
}

void SocialEnsureProfilesMergedRoute::merge(const MergeProfileDiff& chosen) {
    Api::hardProfileMerge(fbData_, chosen, whileBusy([this](const Reply& reply) { onMerged(reply); }));
}

void SocialEnsureProfilesMergedRoute::onMerged(const Reply& reply) {
    if (!reply || !reply->merge) {
        // Suppose the current player is 7: a merge into 7 just reloads that player, while a merge
        // into 9 means the device must log in again as 9.
        finish(false);
    } else if (reply->mergedPlayerId == Api::Instance().currentPlayer().playerId) {
        refreshPlayer();
    } else {
        setMergedProfileId(fbData_.userId);
        finish(true);
    }
}

void SocialEnsureProfilesMergedRoute::refreshPlayer() {
    // The refresh's outcome is ignored, as the player record stays the same and no new log-in is
    // needed.
    const auto done = [this](bool, const JSONObject&, ApiRequestStatus) { finish(false); };
    ApiPendingActions::Instance().updatePlayerFromBackend(Api::LONG_TIMEOUT, whileBusy(done));
}

void SocialEnsureProfilesMergedRoute::finish(bool isReloginRequired) {
    takeAndCall(finalCallback_, Result{isReloginRequired});
}

} // namespace zovav
