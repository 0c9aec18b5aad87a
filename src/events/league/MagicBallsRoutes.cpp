#include "events/league/MagicBallsRoutes.h"

#include "backend/client/Api.h"
#include "events/league/MagicBallsEventManager.h"
#include "events/league/MagicBallsPopUps.h"
#include "level/HubParams.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {
namespace {

/// One run of the end flow: the pop-up answers once, by the collect's flight or by a close, whichever comes first.
struct EndFlow {
    Handle<EndMagicBallsPopUp> popUp;
    bool isAnimPlayedOnce = false;
    bool isAnimShowed = false;
    CallbackVoid callback;

    void finish() { takeAndCall(callback); }
};

} // namespace

void EndMagicBallsRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    // Until the league's rows have come or been read, the place is unknown: the prize waits for a later arrival.
    if (!league.isPrizeDue() || !league.isLeagueLoaded() || !Api::Instance().isOnline()) {
        callback();
        return;
    }
    // The league ends as the player answers; the chain goes on once the pop-up has gone.
    showPopUP(
        scene, [] { MagicBallsEventManager::Instance().endEvent(); }, std::move(callback));
}

void EndMagicBallsRoute::showPopUP(GameScene& parentScene, CallbackVoid callback) {
    showPopUP(parentScene, std::move(callback), {});
}

void EndMagicBallsRoute::showPopUP(GameScene& parentScene, CallbackVoid callback, CallbackVoid onGone) {
    const Player& player = Api::Instance().currentPlayer();
    EndMagicBallsPopUp::Params params{.avatar = player.avatar,
                                      .photo = player.photo,
                                      .name = player.name(),
                                      .levelsCount = player.getLastLevel(),
                                      .ballsCount = MagicBallsEventManager::Instance().getCorrectBallsCount()};
    auto flow = std::make_shared<EndFlow>();
    flow->callback = std::move(callback);
    AnalyticsManager::Instance().logMagicBallsEvent(MagicBallsAnalyticsEvents::OpenEndEventPopUp);
    EndMagicBallsPopUp::createPopUp(parentScene, std::move(params))
        .then([flow](EndMagicBallsPopUp& popUp) {
            flow->popUp = &popUp;
            popUp.signalOnClose.add(&popUp, [flow] { flow->finish(); });
            popUp.signalOnCollect.add(&popUp, [flow] {
                if (std::exchange(flow->isAnimShowed, true) || !flow->popUp) {
                    return;
                }
                flow->popUp->startFlyAnim([flow] {
                    if (std::exchange(flow->isAnimPlayedOnce, true)) {
                        return;
                    }
                    if (flow->popUp) {
                        flow->popUp->hide();
                    }
                    flow->finish();
                });
            });
        })
        .whenGone([onGone = std::move(onGone)] { callIfSet(onGone); });
}

void MagicBallsStartRoute::miniRoute(GameScene& /*scene*/, MiniRouteParams& /*args*/, const CallbackVoid& callback) {
    callback();
}

void MagicBallsTutorialPopUpRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    if (!dynamic_cast<IHubScene*>(&scene)) {
        callback();
        return;
    }
    MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    // The league pop-up hides itself for the rules, which this hub shows over itself as long as it lasts.
    league.infoButton.remove(&scene);
    league.infoButton.add(&scene, [&scene] { showPopUp(scene, true, [] {}); });
    if (!league.isActiveOnBackend() || !league.isActiveForPlayer() || league.isTutorialShowed()) {
        callback();
        return;
    }
    showPopUp(scene, false, std::move(callback));
    league.setIsTutorialShowed(true);
}

void MagicBallsTutorialPopUpRoute::showPopUp(GameScene& chooseLevelScene, bool isMagicBallsInfo,
                                             CallbackVoid callback) {
    Handle<GameScene> hub = &chooseLevelScene;
    auto played = std::make_shared<bool>(false);
    MagicBallsTutorialPopUp::createPopUp(chooseLevelScene)
        .then([played](MagicBallsTutorialPopUp& popUp) {
            popUp.onPlayClick.add(&popUp, [&popUp, played] {
                *played = true;
                popUp.hide();
            });
        })
        .whenGone([hub, played, isMagicBallsInfo, callback = std::move(callback)] {
            // Once this one has gone, so that the level's pop-up is not refused for loading over it.
            auto* scene = dynamic_cast<IHubScene*>(hub.get());
            if (*played && isMagicBallsInfo && scene) {
                scene->openNextLevelPopUp();
            }
            callIfSet(callback);
        });
}

} // namespace zovav
