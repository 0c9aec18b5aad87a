#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/rewards/BonusGift.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"
#include "framework/storage/KeyValue.h"

#include <vector>

namespace zovav {

class Random;

/// The billboard's series of five videos in a window of a day. Each step's prizes are drawn from a seed that the
/// window's start gives, so the pop-up can show the fifth step's prizes before they are won.
class MultipleRewardedVideoManager : public Singleton<MultipleRewardedVideoManager> {
public:
    static constexpr int64_t RESET_AFTER_MS = 86400000;
    static constexpr int MaxVideoCount = 5;
    static constexpr const char* STORAGE_IS_INTRO_SHOWN = "multiple_rewarded.is_intro_shown";
    static constexpr const char* STORAGE_SEED = "multiple_rewarded.seed";

    enum class PrizeType { Coins = 1, Booster = 2, UnlimitedLives = 3 };
    enum class PopUpMode { NoVideoAvailable = 0, Waiting = 1, Watching = 2, Rewarding = 3 };

    struct PrizeItem {
        PrizeType type = PrizeType::Coins;
        int quantity = 0;
        int64_t unlimitedLivesTime = 0;
        Booster booster = Booster::Bomb;

        bool operator==(const PrizeItem&) const = default;
    };
    using PrizeList = std::vector<PrizeItem>;

    /// Online, and past level 10.
    static bool isFeatureAvailable();
    static int getCompletedVideosCount();
    /// Five or more: a record that says more still ends its series.
    static bool completedAllVideos();
    static int64_t getEndTime();
    static bool isResetTimePassed();
    static bool isWaiting();
    static PopUpMode getPopUpMode();

    /// Starts a new series when the window has ended, whatever the count.
    void onBeforePopUp();
    void resetIfNeeded() { onBeforePopUp(); }
    void onTimeUp() { reset(); }
    void reset();

    static void acceptReset(Player& player, int64_t actionTime);
    static void acceptOneVideoWatch(Player& player, int64_t actionTime);

    /// Pays the prizes of the step that the next video completes, and returns them.
    PrizeList giveReward();

    PrizeList getRewardListByIndex(int index);
    static BonusGift getRewardGiftByPrizeList(const PrizeList& list);
    BonusGift getRewardGiftByIndex(int index) { return getRewardGiftByPrizeList(getRewardListByIndex(index)); }
    static void addPrizeToBonusGift(BonusGift& gift, const PrizeItem& prize);
    static int getTotalPrizesCount(int index);
    int getSeedForRewardIndex(int index) { return index + getSeed(); }
    static PrizeList getRareItemsList(int index);
    static PrizeList getRegularItemsList(int index);
    static PrizeItem getRandomPrizeFromList(const PrizeList& list, Random& generator);
    static void removeOnePrizeFromList(PrizeList& list, const PrizeItem& prize);

    int getSeed();
    void setSeed(int value);
    void updateSeedByTimestamp(int64_t ms) { setSeed(static_cast<int>(ms / 3600000)); }

    bool isIntroShown();
    void setIntroShown(bool shown);

    static void showRewardedVideo(CallbackSuccess callback);

private:
    KeyValueReaderBool isIntroShown_{STORAGE_IS_INTRO_SHOWN};
    KeyValueReaderInt seed_{STORAGE_SEED};
};

/// Pays one video's prizes and counts it. A series that is complete pays no more.
class MultipleRewardedVideoAction : public PendingAction {
public:
    explicit MultipleRewardedVideoAction(BonusGift gift = {})
        : PendingAction(PendingActionType::MultipleRewardedVideo), gift(std::move(gift)) {}

    void updatePlayer(Player& player) const override;

    BonusGift gift;
    bool shouldKeep = true;

private:
    void describe(JsonFields& json) override;
};

/// Starts a new series at the action's time.
class MultipleRewardedVideoResetAction : public PendingAction {
public:
    MultipleRewardedVideoResetAction() : PendingAction(PendingActionType::MultipleRewardedVideoReset) {}

    void updatePlayer(Player& player) const override;
};

} // namespace zovav
