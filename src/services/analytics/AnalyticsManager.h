#pragma once

#include "backend/rewards/PaymentParams.h"
#include "framework/core/Routine.h"
#include "framework/core/Singleton.h"
#include "services/analytics/AccumulatedAnalytics.h"
#include "services/analytics/AnalyticsLevel.h"
#include "services/analytics/AnalyticsNames.h"
#include "tracking/IStatisticsProvider.h"

#include <vector>

namespace zovav {

/// The game's entry point to analytics: it turns what happens into named events, and keeps the stored counters that
/// assistance, offers and achievements depend on. The counters run whether or not any provider listens.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    /// A purchase for real money and where it was started.
    struct Purchase {
        std::string transactionId;
        std::string productId;
        std::optional<InAppPrice> price;
        PaymentCategory category = PaymentCategory::None;
        std::string storeTransactionId;
        PurchaseReferer referer;
    };

    /// Drops the level reports' manager too.
    static void relogin();

    /// Loads the counters, reports the day's activity and follows the coin balance from then on.
    Routine init();
    bool isInited() const { return isInited_; }

    // Levels

    void logOpenLevel(const AnalyticsLevel& level);
    void logLevelWin(const AnalyticsLevel& level);
    void logLevelLose(const AnalyticsLevel& level, LoseType type);
    /// `noMovesId` is the number of the lose offer being shown.
    void logNoMoreMoves(const AnalyticsLevel& level, int noMovesId);
    void logLevelBoosterUsage(const AnalyticsLevel& level, Booster booster);
    void logStartingBoosterUsage(const AnalyticsLevel& level, const std::vector<Booster>& boosters);
    void logAdditionalMovesForVideoUsage(const AnalyticsLevel& level);
    void logAimFinishStatistics(const AnalyticsLevel& level);

    // Money

    void logRealMoneyPaymentInitiated(const Purchase& purchase);
    void logRealMoneyPaymentCancel(const Purchase& purchase);
    /// Call it before the payment enters the player's history.
    void logRealMoneyPayment(const Purchase& purchase);
    void logInnerMoneyPayment(const std::string& productId, int quantity, int price, PaymentCurrency currency,
                              const PurchaseReferer& referer);
    void logInnerCurrencyUsage(int price, PaymentCurrency currency, const PurchaseReferer& referer);
    void logPurchaseEvent(const std::string& productId, const std::string& eventName);
    void logCoinsPurchaseSuccess(const std::string& purchaseId, const std::string& popUpVariant);
    void logSalePurchase(const std::string& saleId, const std::string& purchaseId);
    void logOfferState(const std::string& offerId, const std::string& purchaseId, OfferState state,
                       OfferReferrer referrer);

    // Screens, friends and timed events

    void logOpenLivesPopUp();
    void logCloseLivesPopUp();
    void logOpenTaskPopUp(int tasks, bool canDoTasks);
    void logCloseTaskPopUp(int tasks, bool canDoTasks);
    void logStartTask(int taskId);
    void logFinishTask(int taskId);
    void logOpenCoinsPopup(const PurchaseReferer& referer);
    void logCloseCoinsPopup(const PurchaseReferer& referer);
    void logInviteFriendsAction(InviteReferrer referrer, InviteType type);
    void logRateGameAction(RateType type);
    void logSocialEvent(SocialAnalyticsEvents event);
    void logSocialLogIn();
    void logGrowUpEvent(GrowUp subaction);
    void logBonusCollectionEvent(BonusCollectionAnalyticsEvents subaction, int eventId);
    /// `place` and the name of the `prize` it earns are sent with `PlayerPositionInRate` only.
    void logMagicBallsEvent(MagicBallsAnalyticsEvents subaction, int place = 0, const std::string& prize = "");
    void logOpenAppFromPushNotification(const std::string& pushTypeId, const std::string& variantId);

    // Adverts

    void logRewardedVideo(RewardedVideoReferrer referrer, AdvertAction action);
    void logInterstitialVideo(AdvertAction action);
    void logFirstRewarded();
    void logFirstInterstitial();

    // The counters

    int getWatchedRewardedCount() const { return userInfo_.rewardedVideos; }
    int getLosesOnCurrentLevel(int level) const { return currentInfo_.getLoses(level); }
    /// The losses on the `quantityOfLevels` levels just below `level`; 0 when there are not that many.
    int getTotalLosesBeforeLevel(int level, int quantityOfLevels) const;
    /// Whether any recent level was lost that often.
    bool isLostLevelTimesOrMore(int timesToLose) const;
    /// Whether extra moves were bought at most `quantityOfLevels` levels before `level`.
    bool isMoves5Purchased(int level, int quantityOfLevels) const;
    void appendLevelState(int level, JSONObject& state);

    bool madePurchaseDuringSession = false;
    bool madeFirstPurchaseDuringSession = false;

private:
    static constexpr const char* kCountersKey = "analytics.stats";
    static constexpr const char* kLossesKey = "analytics.stats.forlevels";
    static constexpr const char* kUserKey = "analytics.stats.user";

    void adopt(AccumulatedAnalyticsInfo counters, AccumulatedAnalyticsInfoForLevels losses, AccumulatedUserInfo user);
    void ensureLoaded();
    void count(int level, int AccumulatedAnalyticsInfo::*counter, int amount = 1);
    void logAppLogin();
    void reportCoins(int coins);
    void safeRewardedVideoImpression();

    /// The level's assistance, then `own`, then the level's counters.
    StatisticsParameters levelBlock(const AnalyticsLevel& level, const OptionalParameters& own = {});
    StatisticsParameters livesBlock();
    StatisticsParameters transactionBlock(const PurchaseReferer& referer) const;
    StatisticsParameters paymentBlock(const PurchaseReferer& referer) const;

    AccumulatedAnalyticsInfo currentInfo_;
    AccumulatedAnalyticsInfoForLevels currentInfoForLevels_;
    AccumulatedUserInfo userInfo_;
    bool isInited_ = false;
    std::optional<int> reportedCoins_;
};

} // namespace zovav
