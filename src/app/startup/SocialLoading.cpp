/*
 * Installs Facebook as the social network, starts its SDK and then reads the stored identity, one
 * step after the other, since each needs the one before.
 */
#include "app/startup/SocialLoading.h"

#include "backend/client/ApiAuth.h"
#include "framework/config/GameConfig.h"
#include "framework/loading/LoadingTasks.h"
#include "social/network/FacebookSocial.h"

namespace zovav::SocialLoading {
namespace {

void installNetwork() {
    Social::init(FacebookSocial({.appPrefix = std::string(GameConfig::FacebookAppPrefix), .friendPhotoSize = "250"}));
}

// The SDK's result is ignored, so a failed start does not hold up the loading.
void startSdk(const CallbackVoid& done) {
    SocialAuthenticate::Instance().initSDK([done](bool) { done(); });
}

void readIdentity(const CallbackVoid& done) {
    SocialAuthenticate::Instance().isLoggedIn([done](std::optional<SocialAuthData> identity) {
        // Set before done, so the steps that follow find the identity. Without a login an empty
        // optional is passed on.
        ApiAuth::setFbData(std::move(identity));
        done();
    });
}

} // namespace

LoadingTaskPtr getLoadingTask() {
    return LoadingTaskList::createFromList({
        LoadingTaskSimple::createSync(installNetwork),
        LoadingTaskSimple::create(startSdk),
        LoadingTaskSimple::create(readIdentity),
    });
}

} // namespace zovav::SocialLoading
