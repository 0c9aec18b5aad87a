/*
 * Chooses between a game's own pop-up and the general list, and limits how often the launch step
 * shows either. The launch step tries Quenby's first showing, then checks the limits, then takes a
 * random game that has a pop-up, with the list as the fallback. What has been shown is recorded
 * only if the pop-up was not dropped. The once-a-run mark lives in memory, while the time stamp
 * and Quenby's flag are stored.
 */
#include "services/promotion/CrossPromoRoute.h"

#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "framework/core/Singleton.h"
#include "framework/device/IsPackageInstalled.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/Random.h"
#include "services/promotion/CrossPromoPopUps.h"

#include <algorithm>

namespace zovav {
namespace {

constexpr std::string_view POPUP_TIME_STAMP_STORAGE = "CrossPromoPopUpTimestamp";
constexpr std::string_view IS_QUENBY_SHOWED_FIRST_TIME = "CrossPromoQuenbyShowed";
constexpr int kExtraQuenbyChances = 2;

/// The games whose own pop-up may be shown. Hobbledeen's is ready, and waits for a line here.
struct CustomRoute {
    std::string_view customId;
    const char* popUp;
};

// A game without a row here is passed over by pickCustomPromo(), even if it is in the custom zone.
// The second text is the design handed to createPopUp().
constexpr CustomRoute customRoutes[] = {
    {"fenwhistle", "FenwhistleCrossPromoPopUp"},
    {"carrowdell", "CarrowdellCrossPromoPopUp"},
    {"brindlemark", "BrindlemarkCrossPromoPopUp"},
    {CrossPromoRoute::kQuenby, "QuenbyCrossPromoPopUp"},
};

struct PromoSession : Singleton<PromoSession> {
    bool promoShown = false;
};

const CustomRoute* findRoute(std::string_view customId) {
    const auto* route = std::ranges::find(customRoutes, customId, &CustomRoute::customId);
    return route == std::end(customRoutes) ? nullptr : route;
}

bool canShowCustom(const PromoGamePtr& game) {
    return game && findRoute(game->customId) && !IsPackageInstalled::isPackageInstalled(game->package);
}

// The three below answer whether a pop-up is on its way. They see to `callback` either way.

bool showCustom(GameScene& scene, const PromoGamePtr& game, CallbackVoid callback) {
    // Needs a game that passed canShowCustom(), since the route is used without a null check.
    return !CustomCrossPromoPopUp::createPopUp(scene, findRoute(game->customId)->popUp, game)
                .whenGone(std::move(callback))
                .isDropped();
}

bool showGameList(GameScene& scene, CallbackVoid callback) {
    if (!CrossPromoRoute::hasPromoInfo()) {
        // With no pop-up to wait for, the callback runs here, or whoever waits for the promotion
        // would never go on.
        callIfSet(callback);
        return false;
    }
    return !CrossPromoPopUp::createPopUp(scene, PromoGames::current().getAllPromos())
                .whenGone(std::move(callback))
                .isDropped();
}

bool showAnyPromo(GameScene& scene, CallbackVoid callback) {
    const PromoGamePtr game = CrossPromoRoute::pickCustomPromo();
    return game ? showCustom(scene, game, std::move(callback)) : showGameList(scene, std::move(callback));
}

bool shouldShowPromoMiniRoute(const MiniRouteParams& args) {
    if (PromoSession::Instance().promoShown || !args.freshStart) {
        return false;
    }
    // After a showing on Monday at 10:00 the next is due from Tuesday at 22:00.
    const bool isDue =
        KeyValue::readLong(POPUP_TIME_STAMP_STORAGE) <= TimeUtilsMS::Now() - CrossPromoRoute::SHOW_POPUP_DELTATIME_MS;
    // A player who has passed all levels needs neither the delay nor the minimum level, but still
    // gets at most one such showing a run.
    return (isDue && playerNextLevel() >= GameStory::SHOW_CROSS_PROMO_MIN_LEVEL) || isAllLevelsPassed();
}

} // namespace

void CrossPromoRoute::miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback) {
    const PromoGamePtr quenby = PromoGames::current().getGameByCustomId(kQuenby);
    if (!KeyValue::readBool(IS_QUENBY_SHOWED_FIRST_TIME) && canShowCustom(quenby)) {
        // The callback is moved away here, which is fine because the other branches cannot run
        // after this one.
        if (showCustom(scene, quenby, std::move(callback))) {
            KeyValue::writeBool(IS_QUENBY_SHOWED_FIRST_TIME, true);
        }
    } else if (!shouldShowPromoMiniRoute(args)) {
        callIfSet(callback);
    } else if (showAnyPromo(scene, std::move(callback))) {
        PromoSession::Instance().promoShown = true;
        KeyValue::writeLong(POPUP_TIME_STAMP_STORAGE, TimeUtilsMS::Now());
    }
}

void CrossPromoRoute::showPromo(GameScene& scene, CallbackVoid callback) {
    showAnyPromo(scene, std::move(callback));
}

void CrossPromoRoute::showRightPanelPromoPopUp(GameScene& scene, CallbackVoid callback) {
    // Checked before the call because showGameList() would run the callback itself when there is
    // no list.
    if (hasPromoInfo()) {
        showGameList(scene, std::move(callback));
    }
}

bool CrossPromoRoute::hasPromoInfo() {
    return !PromoGames::current().getAllPromos().empty();
}

bool CrossPromoRoute::isContainsConcretePromo(std::string_view customId) {
    // Unlike canShowCustom(), this does not ask whether the game is installed.
    return findRoute(customId) && PromoGames::current().getGameByCustomId(customId);
}

PromoGamePtr CrossPromoRoute::pickCustomPromo() {
    const PromoGames& record = PromoGames::current();
    PromoGameList candidates = record.getZone(PromoGames::ZoneCustom);
    if (const PromoGamePtr quenby = record.getGameByCustomId(kQuenby)) {
        // The zone already holds Quenby once. With three other games that makes six entries, three
        // of them Quenby's, so it comes first in half of the shuffles.
        candidates.insert(candidates.end(), kExtraQuenbyChances, quenby);
    }
    URandom::shuffleArray(candidates);
    // Taking the first showable entry of a shuffled list keeps the choice random, and passes over
    // installed games without a new draw.
    const auto chosen = std::ranges::find_if(candidates, canShowCustom);
    return chosen == candidates.end() ? nullptr : *chosen;
}

} // namespace zovav
