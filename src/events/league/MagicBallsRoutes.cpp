#include "events/league/MagicBallsRoutes.h"

#include "backend/client/Api.h"
#include "events/league/MagicBallsEventManager.h"
#include "framework/text/Translation.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/popups/MessagePopUp.h"

namespace zovav {

void EndMagicBallsRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    // Until the league's rows have come or been read, the place is unknown: the prize waits for a later arrival.
    if (!league.isPrizeDue() || !league.isLeagueLoaded() || !Api::Instance().isOnline()) {
        callback();
        return;
    }
    showPopUP(scene, std::move(callback));
}

void EndMagicBallsRoute::showPopUP(GameScene& parentScene, CallbackVoid callback) {
    MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    const int place = league.getCurrentPlace();
    const std::string balls = std::to_string(league.getCorrectBallsCount());
    MessagePopUp::Params params;
    if (place > 0) {
        params.message =
            Translation::_("You collected {balls} super balls and finished in place {place}. Here is your prize!",
                           {{"balls", balls}, {"place", std::to_string(place)}});
        params.secondaryMessage = Translation::_("Place {place}", {{"place", std::to_string(place)}});
    } else {
        params.message = Translation::_(
            "You collected {balls} super balls. Thank you for taking part, here is your prize!", {{"balls", balls}});
        params.secondaryMessage = balls;
    }
    // The pop-up answers with at most one of the two, so the league ends once however it is closed.
    params.onClose = params.onButtonClick = [] { MagicBallsEventManager::Instance().endEvent(); };
    AnalyticsManager::Instance().logMagicBallsEvent(MagicBallsAnalyticsEvents::OpenEndEventPopUp);
    MessagePopUp::createPopUp(parentScene, "EndMagicBallsPopUp", std::move(params)).whenGone(std::move(callback));
}

void MagicBallsStartRoute::miniRoute(GameScene& /*scene*/, MiniRouteParams& /*args*/, CallbackVoid callback) {
    callback();
}

void MagicBallsTutorialPopUpRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    if (!league.isActiveOnBackend() || !league.isActiveForPlayer() || league.isTutorialShowed()) {
        callback();
        return;
    }
    league.setIsTutorialShowed(true);
    showPopUp(scene, std::move(callback));
}

void MagicBallsTutorialPopUpRoute::showPopUp(GameScene& scene, CallbackVoid callback) {
    MessagePopUp::createPopUp(scene, "MagicBallsTutorialPopUp", {.title = Translation::_("Help Derir")})
        .whenGone(std::move(callback));
}

} // namespace zovav
