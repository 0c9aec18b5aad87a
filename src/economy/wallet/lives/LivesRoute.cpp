/*
 * Takes a life so that a level can start, and opens the lives pop-up when there is none to take.
 * Each choice in the pop-up leads to a handler, which ends the route, tries again to take the
 * life, or brings the pop-up back. Steps that finish later are wrapped in owned together with the
 * route. A separate launch step offers free unlimited lives to a player who has been away, and
 * queues them as a pending action.
 */
#include "economy/wallet/lives/LivesRoute.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiOnline.h"
#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/wallet/WalletActions.h"
#include "economy/wallet/lives/LifeManager.h"
#include "economy/wallet/lives/LivesPopUp.h"
#include "economy/wallet/products/BuyInnerProductRoute.h"
#include "framework/text/Translation.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/adverts/RewardedVideoViewer.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/popups/MessagePopUp.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

bool needsRefill() {
    LifeManager& lives = LifeManager::Instance();
    // A window that was bought a moment ago would show in the count only from the next tick.
    lives.updateTimeToNext();
    // Both tests are needed, because isFullLife is false while lives are unlimited.
    return !lives.isFullLife() && !lives.isUnlimitedLives();
}

MessagePopUp::Params describeFreeLives(int hours) {
    const std::string count = std::to_string(hours);
    MessagePopUp::Params params{.title = Translation::_("Bonus")};
    // The singular has a sentence of its own; for 12 hours the message takes the count, and the
    // second line reads the number followed by the word for hours.
    if (hours > 1) {
        params.message =
            Translation::_("Congratulations! You get free unlimited lives for {count} hours", {{"count", count}});
        params.secondaryMessage = count + " " + Translation::_("hours");
    } else {
        params.message = Translation::_("Congratulations! You get free unlimited lives for 1 hour");
        params.secondaryMessage = count + " " + Translation::_("hour");
    }
    return params;
}

} // namespace

LivesRoute& LivesRoute::of(GameScene& scene) {
    return scene.attached<LivesRoute>();
}

void LivesRoute::startUseLifeRoute(CallbackSuccess callback) {
    startRoute(true, std::move(callback));
}

void LivesRoute::startShowLifePopUpRoute(CallbackSuccess callback) {
    startRoute(false, std::move(callback));
}

void LivesRoute::startRoute(bool useLife, CallbackSuccess callback) {
    if (begin(std::move(callback))) {
        // Set only after begin has accepted the callback, so a refused start does not change what
        // a running route is doing.
        useLife_ = useLife;
        runDefaultAction();
    }
}

void LivesRoute::runDefaultAction() {
    // useLife has a side effect and is reached only on the route that wants a life. The other
    // route goes straight to the pop-up.
    if (useLife_ && LifeManager::Instance().useLife()) {
        end(true);
    } else {
        showPopUp();
    }
}

void LivesRoute::showPopUp() {
    const auto connect = [this](LivesPopUp& popUp) {
        const LivesRouteLinks& links = LivesRouteLinks::Instance();
        // The handlers call these links without testing them, so a button with an empty link must
        // stay hidden.
        popUp.askFriendsButton->setVisible(links.askFriends != nullptr);
        popUp.inviteFriendsButton->setVisible(links.inviteFriends != nullptr);
        popUp.signalAskLivesClick.add(this, &LivesRoute::askFriends);
        popUp.signalRefillLivesClick.add(this, &LivesRoute::refill);
        popUp.signalShowRewardedClick.add(this, &LivesRoute::watchVideo);
        popUp.signalInviteFriendsClick.add(this, &LivesRoute::inviteFriends);
        popUp.signalOnClose.add(this, &LivesRoute::onClosed);
    };
    AnalyticsManager::Instance().logOpenLivesPopUp();
    // A dropped request still ends the route, with false, so its caller gets an answer.
    LivesPopUp::createPopUp(scene()).then(owned(this, connect)).onDropped(owned(this, [this] { end(false); }));
}

void LivesRoute::askFriends() {
    // The route stays open while the friends pop-up is up, and returns to the lives pop-up
    // afterwards.
    LivesRouteLinks::Instance().askFriends(scene(), owned(this, [this] { showPopUp(); }));
}

void LivesRoute::refill() {
    // A failed purchase brings the pop-up back. After a successful one the route for a level takes
    // its life from the refilled five, while the route that only shows the pop-up ends with false.
    const auto onAnswer = [this](bool success) {
        if (!success) {
            showPopUp();
        } else if (useLife_) {
            runDefaultAction();
        } else {
            end(false);
        }
    };
    // The product is picked from the count at the moment of the tap: 2 lives give the small
    // refill, 1 or 0 the full one. Delivery fills the lives in both cases.
    BuyInnerProductRoute::startBuyInnerProductRoute(LifeManager::Instance().refillLivesProduct(),
                                                    {.referer = RefererCategory::LivesPopUp,
                                                     .immediateTransaction = true,
                                                     .isStillNeeded = needsRefill,
                                                     .deliver = [] { LifeManager::Instance().makeLivesFull(); }},
                                                    owned(this, onAnswer));
}

void LivesRoute::watchVideo() {
    const auto onAnswer = [this](bool watched) {
        if (!watched) {
            return showPopUp();
        }
        // The video is worth one life. On the way to a level the count goes from 0 to 1 and back
        // to 0 as the life is taken at once; otherwise the life stays and the pop-up opens again
        // with the new count.
        LifeManager::Instance().returnLife();
        runDefaultAction();
    };
    RewardedVideoViewer::showVideoAndLoadNextRoute(RewardedVideoReferrer::Lives, owned(this, onAnswer));
}

void LivesRoute::inviteFriends() {
    AnalyticsManager::Instance().logInviteFriendsAction(InviteReferrer::Lives_Popup, InviteType::Invite_Clicked);
    LivesRouteLinks::Instance().inviteFriends();
    end(true);
}

void LivesRoute::onClosed() {
    AnalyticsManager::Instance().logCloseLivesPopUp();
    const Route& crossPromo = LivesRouteLinks::Instance().crossPromo;
    // The test is for exactly 0, so a player with unlimited lives, whose count is negative, does
    // not get the cross-promotion.
    if (crossPromo && LifeManager::Instance().lifeQuantity() == 0) {
        crossPromo(scene(), owned(this, [this] { end(false); }));
    } else {
        end(false);
    }
}

void FreeULivesRoute::miniRoute(GameScene& scene, MiniRouteParams&, CallbackVoid next) {
    if (!ApiOnline::isOnline() || !isTimeForULives()) {
        return next();
    }
    startULivesRoute(scene, std::move(next));
}

bool FreeULivesRoute::isTimeForULives() {
    if (LifeManager::Instance().isUnlimitedLives() || playerNextLevel() < GameStory::FREE_ULIVES_MIN_LEVEL) {
        return false;
    }
    Api& api = Api::Instance();
    // Both must lie more than three days back. A player away for four days whose last window began
    // two days ago gets nothing, so windows of any origin hold the gift back.
    return api.getTimeSinceLastLaunch() > SINCE_LAST_LAUNCH &&
           api.currentPlayer().unlimitedLifesStartTime < TimeUtilsMS::Now() - SINCE_LAST_LAUNCH;
}

void FreeULivesRoute::startULivesRoute(GameScene& scene, CallbackVoid next) {
    MessagePopUp::Params params = describeFreeLives(GIVE_HOURS);
    // Closing the pop-up and pressing its button share one handler, so a player who dismisses it
    // has the gift queued too. The lives become unlimited once the player record carries the
    // window.
    params.onClose = params.onButtonClick = [] {
        BonusGift gift;
        gift.unlimitedLivesTime = TimeUtilsMS::hoursToMs(GIVE_HOURS);
        ApiPendingActions::Instance().addAction(UnlimitedLivesGiftAction(std::move(gift)));
    };
    MessagePopUp::createPopUp(scene, "FreeUlivesPopUp", std::move(params)).whenGone(std::move(next));
}

} // namespace zovav
