/*
 * Decides whether to ask the player for a rating, a like or an update, and shows the pop-up for
 * it. A route whose prompt isn't due calls `next` at once; one that opens a pop-up hands `next` to
 * `whenGone`, so the chain waits for the player. The rating and like routes also leave flags in
 * the shared `MiniRouteParams`, by which a later step can tell what was just shown. Their lasting
 * marks are in `KeyValue`, while the update route remembers its one turn in memory only.
 */
#include "hub/prompts/Prompts.h"

#include "backend/client/Api.h"
#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "backend/progress/RecurringPrompt.h"
#include "framework/config/GameConfig.h"
#include "framework/device/IsPackageInstalled.h"
#include "framework/native/OmbrelNative.h"
#include "framework/storage/KeyValue.h"
#include "platform/Settings.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/routes/ExternalPages.h"

namespace zovav {
namespace {

constexpr const char* kSocialAppPackage = "com.facebook.katana";

constexpr RecurringPrompt kRatePrompt{RateGamePopUp::STORAGE_LIKE_SHOWN,
                                      {{{0, 4, 9}, {20, 9, 19}, {50, 19, 39}, {100, 49, 49}}}};

// True until the update route first runs; it isn't stored, so a new run of the game starts with
// true again.
struct UpdateState : Singleton<UpdateState> {
    bool startInSession = true;
};

PopUpRequest<MessagePopUp> createPrompt(GameScene& parent, const std::string& design, const CallbackVoid& onClose,
                                        CallbackVoid onButtonClick) {
    // Declining and closing share one callback, so a caller can't tell them apart.
    return MessagePopUp::createPopUp(parent, design,
                                     {.onClose = onClose, .onButtonClick = std::move(onButtonClick), .onNo = onClose});
}

} // namespace

PopUpRequest<MessagePopUp> RateGamePopUp::create(GameScene& parent, const CallbackVoid& onClose,
                                                 CallbackVoid onRateClick) {
    return createPrompt(parent, "RateGamePopUp", onClose, std::move(onRateClick));
}

void RateGamePopUp::markRated() {
    KeyValue::writeInt(STORAGE_LIKE_LIKED, 1);
}

void RateGamePopUp::markShown() {
    kRatePrompt.markShown();
}

bool RateGamePopUp::isRated() {
    return KeyValue::readInt(STORAGE_LIKE_LIKED) > 0;
}

int RateGamePopUp::getLastShownLaunch() {
    return kRatePrompt.getLastShownLaunch();
}

void RateMiniRoute::miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next) {
    if (!isTimeToShow(args)) {
        return next();
    }
    // Set before the prompt opens; `LikeMiniRoute::isTimeToShow` reads it to avoid two requests in
    // a row.
    args.rateGamePopUpWasJustShown = true;
    startRateRoute(scene, std::move(next));
}

bool RateMiniRoute::isTimeToShow(const MiniRouteParams& args) {
    return args.hasJustWonLevel && playerNextLevel() >= GameStory::Rate_PopUp_MinLevel &&
           kRatePrompt.isDue(RateGamePopUp::isRated());
}

void RateMiniRoute::startRateRoute(GameScene& scene, CallbackVoid next) {
    // Marked before the choice between the native review and the game's own pop-up, so that either
    // one counts as a showing when the next is timed.
    RateGamePopUp::markShown();
    if (OmbrelNative::tryToShowNativeReview()) {
        AnalyticsManager::Instance().logRateGameAction(RateType::Native_Rate_Opened);
        // The rated mark stays unset on this path, and the chain goes on without waiting for the
        // player.
        return next();
    }
    AnalyticsManager::Instance().logRateGameAction(RateType::Rate_Promt_Opened);
    const auto rate = [] {
        AnalyticsManager::Instance().logRateGameAction(RateType::Rate_Clicked);
        // The tap alone counts as having rated, since nothing here learns what the player does in
        // the store.
        RateGamePopUp::markRated();
        ExternalPages::openStorePage(IsPackageInstalled::OpenMode::Review);
    };
    // No close callback is needed, because `whenGone` takes `next` for both answers.
    RateGamePopUp::create(scene, {}, rate).whenGone(std::move(next));
}

PopUpRequest<MessagePopUp> LikeGamePopUp::create(GameScene& parent, const CallbackVoid& onClose,
                                                 CallbackVoid onLikeClick) {
    return createPrompt(parent, "LikeGamePopUp", onClose, std::move(onLikeClick));
}

void LikeGamePopUp::markLiked() {
    KeyValue::writeInt(STORAGE_LIKE_LIKED, 1);
}

void LikeGamePopUp::markShown() {
    KeyValue::writeInt(STORAGE_LIKE_SHOWN, 1);
}

bool LikeGamePopUp::isLiked() {
    return KeyValue::readInt(STORAGE_LIKE_LIKED) > 0;
}

bool LikeGamePopUp::isShown() {
    return KeyValue::readInt(STORAGE_LIKE_SHOWN) > 0;
}

void LikeMiniRoute::miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next) {
    if (!isTimeToShow(args)) {
        return next();
    }
    args.likePopUpWasJustShown = true;
    // Marked before the pop-up opens, so the one showing is used up even if the player turns it
    // down.
    LikeGamePopUp::markShown();
    const auto like = [] {
        LikeGamePopUp::markLiked();
        openGameGroup();
    };
    LikeGamePopUp::create(scene, {}, like).whenGone(std::move(next));
}

bool LikeMiniRoute::isTimeToShow(const MiniRouteParams& args) {
    const int level = playerNextLevel();
    // The next level must lie in a window that includes its lower bound but not its upper one. A
    // player who passes it without seeing the prompt is no longer asked.
    return !args.freshStart && !args.rateGamePopUpWasJustShown && !args.inviteFriendsPopUpWasJustShown &&
           level >= GameStory::LikeMe_MinNextLevel && level < GameStory::LikeMe_MinNextLevel_Second &&
           !LikeGamePopUp::isShown() && !LikeGamePopUp::isLiked();
}

void LikeMiniRoute::openGameGroup() {
    const std::string groupId = GameConfig::facebookGroupId();
    const std::string appLink = settings().text("social.groupAppLink");
    const std::string webPage = settings().text("social.groupWebPage");
    // Either sign of the app is enough: that it answers the link, or that its package is
    // installed.
    const bool hasApp = IsPackageInstalled::canUseUrlSchema(appLink) ||
                        IsPackageInstalled::isPackageInstalled(std::string(kSocialAppPackage));
    std::string url;
    // The package can be present while no app link is configured; the web page then serves
    // instead. With the page "W/" and the group "42" the result is "W/42/".
    if (hasApp && !appLink.empty()) {
        url = appLink + groupId;
    } else if (!webPage.empty()) {
        url = webPage + groupId + "/";
    }
    // Without a group id the links would name no group, so an empty address is passed on, as when
    // neither link is configured.
    ExternalPages::open(groupId.empty() ? std::string() : url);
}

PopUpRequest<MessagePopUp> UpdateGamePopUp::create(GameScene& parent, const CallbackVoid& onClose,
                                                   CallbackVoid onUpdateClick) {
    return createPrompt(parent, "UpdateGamePopUp", onClose, std::move(onUpdateClick));
}

void UpdateGameMiniRoute::miniRoute(GameScene& scene, MiniRouteParams&, const CallbackVoid& next) {
    // Reads and clears the flag in one step. The turn is spent even if no update turns out to be
    // available, so later passes go straight to `next`.
    if (!std::exchange(UpdateState::Instance().startInSession, false)) {
        return next();
    }
    startUpdateRoute(scene, next);
}

bool UpdateGameMiniRoute::startUpdateRoute(GameScene& scene, const CallbackVoid& callback) {
    if (!newLevelAvailable()) {
        // `callback` may be empty here, hence the guarded call.
        callIfSet(callback);
        return false;
    }
    // On this path `callback` waits for the pop-up to go, so the function returns true before it
    // has been called.
    UpdateGamePopUp::create(scene, {}, [] { ExternalPages::openStorePage(); }).whenGone(callback);
    return true;
}

bool UpdateGameMiniRoute::newLevelAvailable() {
    // Both must hold: with 500 levels in this version and 520 on the backend, a player still at
    // level 300 isn't asked. Equal numbers mean there is nothing to update to.
    return kGameLastLevelId < Api::Instance().getLastBackendLevel() && isAllLevelsPassed();
}

} // namespace zovav
