// The events of screens, friends, timed events and adverts.

#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/Rounding.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/AnalyticsManager.h"
#include "tracking/Statistics2.h"
#include "tracking/providers/Statistics2_AppsFlyer.h"

#include <algorithm>

namespace zovav {

namespace {

// Sent in place of the number of lives while they are unlimited, so that the parameter stays a
// plain number.
constexpr int kUnlimitedLives = 100;
// Compared for equality with the running count, so each value stands for one single view and not
// for a range.
constexpr int kRewardedMilestones[] = {10, 20, 40, 60};

// Taking StatisticsParameters by type lets the methods below pass braced lists directly. A member
// of the same name in AnalyticsManager would hide this function from them.
void logEvent(const std::string& name, const StatisticsParameters& list) {
    Statistics2::logEvent(name, list);
}

// Looked up anew on each call, so the events describe whoever is the current player at that
// moment.
const Player& player() {
    return Api::Instance().currentPlayer();
}

StatisticsParameters firstVideoBlock() {
    return {{"level", playerNextLevel()}, {"launch", player().launch}};
}

} // namespace

// The pop-up is not tied to a level being played, so the counters are those of the player's next
// level. They are loaded first if needed, which is why this cannot be const.
StatisticsParameters AnalyticsManager::livesBlock() {
    ensureLoaded();
    const AnalyticsLinks& links = AnalyticsLinks::Instance();
    StatisticsParameters list{{"lives", links.hasUnlimitedLives() ? kUnlimitedLives : links.lives()}};
    currentInfo_.appendLevelStatistics(playerNextLevel(), list);
    return list;
}

void AnalyticsManager::logOpenLivesPopUp() {
    logEvent("Open Lives PopUp", livesBlock());
}

void AnalyticsManager::logCloseLivesPopUp() {
    logEvent("Close Lives PopUp", livesBlock());
}

void AnalyticsManager::logOpenTaskPopUp(int tasks, bool canDoTasks) {
    logEvent("Open Task PopUp", {{"tasks", tasks}, {"canDoTasks", canDoTasks ? 1 : 0}});
}

void AnalyticsManager::logCloseTaskPopUp(int tasks, bool canDoTasks) {
    logEvent("Close Task PopUp", {{"tasks", tasks}, {"canDoTasks", canDoTasks ? 1 : 0}});
}

void AnalyticsManager::logStartTask(int taskId) {
    logEvent("Start Task", {{"taskId", taskId}});
}

void AnalyticsManager::logFinishTask(int taskId) {
    logEvent("Finish Task", {{"taskId", taskId}});
}

void AnalyticsManager::logOpenCoinsPopup(const PurchaseReferer& referer) {
    logEvent("Open Coins PopUp", {{"referer", toString(referer.referer)}, {"referId", referer.refererId}});
}

void AnalyticsManager::logCloseCoinsPopup(const PurchaseReferer& referer) {
    logEvent("Close Coins PopUp", {{"referer", toString(referer.referer)}, {"referId", referer.refererId}});
}

void AnalyticsManager::logInviteFriendsAction(InviteReferrer referrer, InviteType type) {
    logEvent("Invite Friends Action", {{"referrer", analyticsName(referrer)}, {"inviteType", analyticsName(type)}});
}

void AnalyticsManager::logRateGameAction(RateType type) {
    logEvent("Rate Game Action", {{"rateType", analyticsName(type)}});
}

void AnalyticsManager::logSocialEvent(SocialAnalyticsEvents event) {
    logEvent("Social Event", {{"name", analyticsName(event)},
                              {"friends", static_cast<int>(player().friends.size())},
                              {"requests", static_cast<int>(player().requests.size())}});
}

// Reported to AppsFlyer alone; no Statistics2 event goes with it.
void AnalyticsManager::logSocialLogIn() {
    Statistics2_AppsFlyer::logDirectEvent("FBlogin");
}

void AnalyticsManager::logGrowUpEvent(GrowUp subaction) {
    logEvent("Grow Up Event", {{"subaction", analyticsName(subaction)}});
}

void AnalyticsManager::logBonusCollectionEvent(BonusCollectionAnalyticsEvents subaction, int eventId) {
    logEvent("BonusCollection", {{"eventId", eventId}, {"subaction", analyticsName(subaction)}});
}

void AnalyticsManager::logMagicBallsEvent(MagicBallsAnalyticsEvents subaction, int place, const std::string& prize) {
    // The event's id is taken from the current player, whereas logBonusCollectionEvent() is given
    // its id by the caller.
    StatisticsParameters list{{"eventId", player().magicBallsEvent.eventId}, {"subaction", analyticsName(subaction)}};
    if (subaction == MagicBallsAnalyticsEvents::PlayerPositionInRate) {
        list.setInt("rate", place);
        list.setString("gifts", prize);
    }
    logEvent("MagicBalls", list);
}

void AnalyticsManager::logOpenAppFromPushNotification(const std::string& pushTypeId, const std::string& variantId) {
    logEvent("Open App from Push", {{"pushTypeId", pushTypeId}, {"variantId", variantId}});
}

void AnalyticsManager::logRewardedVideo(RewardedVideoReferrer referrer, AdvertAction action) {
    // The action is part of the event's name, as in "Rewarded Video Finish", so each action is an
    // event of its own.
    logEvent("Rewarded Video " + analyticsName(action), {{"referrer", analyticsName(referrer)}});
    // Only a video watched to its end counts towards getWatchedRewardedCount() and the milestones.
    if (action == AdvertAction::Finish) {
        safeRewardedVideoImpression();
    }
}

void AnalyticsManager::safeRewardedVideoImpression() {
    ensureLoaded();
    // The new total goes both into the stored record and into the local that is checked below. It
    // stops at the largest int instead of wrapping round to negative.
    const int watched = userInfo_.rewardedVideos = saturatingAdd(userInfo_.rewardedVideos, 1);
    SecuredKeyValue::writeAsyncLater(kUserKey, userInfo_);
    // As the count grows by one at a time, each milestone is met once: going from 9 to 10 sends
    // "Rewarded_10", and 11 sends nothing.
    if (std::ranges::count(kRewardedMilestones, watched) > 0) {
        Statistics2_AppsFlyer::logDirectEvent("Rewarded_" + std::to_string(watched));
    }
}

void AnalyticsManager::logInterstitialVideo(AdvertAction action) {
    // The table below has no word for Cancel, so this return must stay ahead of the lookup, which
    // would otherwise read past its end.
    if (action == AdvertAction::Cancel) {
        return;
    }
    constexpr const char* kWords[] = {"start", "click", "finish"};
    // The enumerator's value is the index, so the words must keep the order of AdvertAction. Click
    // gives "click" here and "IT_click" for AppsFlyer.
    const std::string word = kWords[static_cast<int>(action)];
    logEvent("Interstitial Video", {{Statistics2::SUB_ACTION_KEY, word}});
    Statistics2_AppsFlyer::logDirectEvent("IT_" + word, StatisticsParameters());
}

// Nothing here checks that this is the first video, and nothing is remembered; the caller has to
// make sure of it. The same holds for logFirstInterstitial().
void AnalyticsManager::logFirstRewarded() {
    logEvent("First Rewarded Video", firstVideoBlock());
}

void AnalyticsManager::logFirstInterstitial() {
    logEvent("First Interstitial Video", firstVideoBlock());
}

} // namespace zovav
