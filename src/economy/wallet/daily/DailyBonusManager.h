#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/rewards/BonusGift.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "framework/storage/KeyValue.h"

namespace zovav {

enum class DailyBonusMode {
    /// A spin without a video, which the game does not offer at present.
    Simple,
    RewardedVideo,
    /// A spin is due, but no video is loaded.
    RewardedVideoNoFill,
    NotAvailable,
};

/// The rules of the daily wheel: who may spin, what lies on it and how a prize is paid. The backend opens each day.
class DailyBonusManager : public Singleton<DailyBonusManager> {
public:
    static constexpr int MaxDailyBonusSpins = 5;
    static constexpr const char* LAST_DAILY_BONUS_TIME_USAGE_STORAGE = "dailyBonusTimeUsage";
    static constexpr const char* DAILY_POPUP_OPEN_LAST_TIMESTAMP = "dailyBonusOpenTime";

    static DailyBonusMode getDailyBonusMode();
    static bool isDailyBonusLevelReached();

    /// Draws the sector that the next spin will stop on.
    static int getDailyBonusSector();
    static std::optional<BonusGift> getSectorGift(int sector);

    /// Once a day by the UTC calendar, counting openings from the button.
    bool canAutoOpenDailyBonusPopUp();

    /// Pays the prize and counts the spin.
    void getDailyBonusReward(const BonusGift& gift);

    /// When the last prize was paid.
    KeyValueReaderLong dailyBonusTimeUsage{LAST_DAILY_BONUS_TIME_USAGE_STORAGE};
    KeyValueReaderLong dailyPopUpOpenLastTime{DAILY_POPUP_OPEN_LAST_TIMESTAMP};

    /// A player far enough along to be reminded of tomorrow's wheel has just taken a prize.
    Signal<> signalOnPlanPush;

private:
    static constexpr float JackPotProbability = 1.0f / 24;
};

/// Pays a prize of the wheel and counts the spin.
class DailyBonusRewardAction : public PendingAction {
public:
    explicit DailyBonusRewardAction(BonusGift gift = {}, bool isVideo = false)
        : PendingAction(PendingActionType::DailyBonusReward), gift(std::move(gift)), isVideo(isVideo) {}

    void updatePlayer(Player& player) const override;

    BonusGift gift;
    /// False for the first spin of a day, which starts the count anew.
    bool isVideo;

private:
    void describe(JsonFields& json) override;
};

} // namespace zovav
