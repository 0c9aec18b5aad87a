#pragma once

#include "framework/util/TimeUtilsMS.h"
#include "services/push/PushNotification.h"

namespace zovav {

/// The kinds of push, by the names that the push server knows.
namespace PushId {

inline constexpr std::string_view PUSH_ID_PLANNED_REMINDER_0 = "day0";
inline constexpr std::string_view PUSH_ID_PLANNED_REMINDER_1 = "day1";
inline constexpr std::string_view PUSH_ID_PLANNED_REMINDER_4 = "day4";
inline constexpr std::string_view PUSH_ID_PLANNED_REMINDER_10 = "day10";
inline constexpr std::string_view PUSH_ID_PLANNED_REMINDER_30 = "day30";
inline constexpr std::string_view PUSH_ID_CONSTRUCTION_1 = "building1";
inline constexpr std::string_view PUSH_ID_CONSTRUCTION_2 = "building2";
inline constexpr std::string_view PUSH_ID_CONSTRUCTION_3 = "building3";
inline constexpr std::string_view PUSH_ID_CONSTRUCTION_X = "buildingX";
inline constexpr std::string_view PUSH_ID_FULL_LIVES = "lives";
inline constexpr std::string_view PUSH_ID_UNLIMITED_LIVES = "unlimLives";
inline constexpr std::string_view PUSH_ID_DAILY_BONUS = "dailyBonus";
inline constexpr std::string_view PUSH_ID_COINS_POPUP_REWARDED = "coinsPopUpRewarded";

} // namespace PushId

/// One wording, as translation keys. Its id comes from its place in the list.
struct VariantInfo {
    std::string_view text;
    std::string_view title{};
};

/// One kind of push.
struct PushInfo {
    std::string_view id;
    /// All 0 for the kinds whose caller knows the time.
    PushInfoParams pushInfoParams{};
    PushNotification::NightMode nightMode = PushNotification::NightMode::morning;
    std::vector<VariantInfo> unnamedVariants;
    /// These use "{name}" and "{dog}".
    std::vector<VariantInfo> namedVariants{};
};

/// The catalogue of pushes.
struct NotificationsInfoHolder {
    static constexpr int64_t DAILY_BONUS_USAGE_INTERVAL = 25 * TimeUtilsMS::kHour;
    static constexpr int64_t COINS_POPUP_REWARDED_USAGE_INTERVAL = 5 * TimeUtilsMS::kHour;
    /// How long after a construction has ended its push comes.
    static constexpr int64_t WAIT_AFTER_READY_DEFAULT_TIME = 5 * TimeUtilsMS::kMinute;

    /// Throws for an id that is not one of `PushId`.
    static const PushInfo& get(std::string_view pushId);
};

} // namespace zovav
