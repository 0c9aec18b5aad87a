/*
 * Builds the loading tasks that lead from a ping through a login to a current player, and runs
 * them again after a re-login. The ping finishes whatever it finds; performApiAuth then chooses
 * between the backend and the offline copy, and both ways end in the same `done`, so the sequence
 * goes on. The optional steps are called while the lists are built, not when their turn comes.
 */
#include "backend/client/ApiAuth.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiOnline.h"
#include "backend/progress/PlayerProgress.h"
#include "framework/loading/LoadingTaskList.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/storage/KeyValue.h"

namespace zovav {
namespace {

constexpr int kServerStartingCoins = 5000;
constexpr int kStartingCoins = 1000;

/// The backend hands new players more coins than the game wants them to start with.
void adjustFirstLaunchCoins() {
    const Player& player = Api::Instance().currentPlayer();
    if (player.coins == kServerStartingCoins && player.launch == 1 && playerNextLevel() == 1) {
        // 5000 - 1000 = 4000 coins are spent as a queued action, so that the backend hears of it
        // with a later request.
        ApiPendingActions::Instance().addAction(UseCoinsAction(kServerStartingCoins - kStartingCoins));
    }
}

void performApiAuth(const CallbackVoid& done) {
    // A save that could not be opened holds the device's identifier: any other would log in as a new player.
    if (!ApiOnline::hasInternetConnection() || KeyValue::isSaveHeldBack()) {
        Api::Instance().authenticateOffline(done);
        return;
    }
    Api::Instance().authenticate(ApiAuth::getFbData(), [done](bool success) {
        if (!success) {
            Api::Instance().authenticateOffline(done);
            return;
        }
        ApiOnline::setOnlineMode();
        adjustFirstLaunchCoins();
        done();
    });
}

ApiAuth::Task make(const std::function<ApiAuth::Task()>& step) {
    // The empty task keeps the step's place and weight in the list.
    return step ? step() : LoadingTaskSimple::createEmpty();
}

} // namespace

ApiAuth::Task ApiAuth::getServerConnectionTasks() const {
    return LoadingTaskList::create({
        {ApiOnline::loadingCheckOnline(), 49},
        {make(steps.profileMergeCheck), 1},
        {LoadingTaskSimple::create(performApiAuth), 49},
        {make(steps.friends), 1},
    });
}

ApiAuth::Task ApiAuth::getLoadingTask(Task finalTask) const {
    return LoadingTaskList::create({
        {LoadingTaskParallel::create(getServerConnectionTasks(), make(steps.resources)), 80},
        {make(steps.managers), 10},
        {std::move(finalTask), 10},
    });
}

void ApiAuth::reAuthenticateUsingData(Task finalTask) {
    // The client goes first, then the listeners drop what mirrors it, and only then are the new
    // tasks made.
    Api::relogin();
    signalOnRelogin.raiseGuarded();
    if (showLoading) {
        showLoading("ApiAuth::reAuthenticateUsingData", getLoadingTask(std::move(finalTask)));
    }
}

} // namespace zovav
