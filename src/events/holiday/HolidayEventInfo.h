#pragma once

#include "backend/rewards/BonusGift.h"
#include "framework/text/Translation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zovav {

/// 0 stands for no holiday and has no name.
enum class HolidayType { Summer = 1 };

/// One holiday of the calendar: its four days, its task book's days, its currency and its three gifts.
class HolidayEventInfo {
public:
    static constexpr int64_t DEFAULT_DURATION = 4LL * 24 * 60 * 60 * 1000;
    static constexpr int64_t UNLIM_LIVES_DEFAULT = 30LL * 60 * 1000;

    virtual ~HolidayEventInfo() = default;

    virtual HolidayType getType() const = 0;
    virtual int getId() const { return static_cast<int>(getType()); }
    /// The days of the holiday task book that belong to it.
    virtual std::vector<int> getDayIds() const = 0;
    /// Gift 1 first.
    virtual std::vector<BonusGift> getGifts() const;
    virtual int64_t getStart() const = 0;
    virtual std::string getHolidayName() const = 0;
    virtual std::string getCurrencyName() const = 0;
    /// The key of its templates among the holiday widgets and stickers.
    virtual std::string getGlobalStorageId() const = 0;

    int64_t getDuration() const { return DEFAULT_DURATION; }
    int64_t getEnd() const { return getStart() + DEFAULT_DURATION; }
    bool isActive() const;
};

/// The summer holiday, dated long past, so that it never runs by itself.
class SummerInfo : public HolidayEventInfo {
public:
    HolidayType getType() const override { return HolidayType::Summer; }
    std::vector<int> getDayIds() const override { return {1}; }
    int64_t getStart() const override;
    std::string getHolidayName() const override { return holidayName; }
    std::string getCurrencyName() const override { return holidayCurrencyName; }
    std::string getGlobalStorageId() const override { return "Summer"; }

    // Keys of the translations, which the screens look up.
    std::string holidayName = TRANSLATABLE("the Holiday Summer");
    std::string holidayCurrencyName = TRANSLATABLE("flowers");
};

/// Another holiday moved to a start of one's choosing, to try it out; nothing registers one.
class TestHolidayEventInfo : public HolidayEventInfo {
public:
    TestHolidayEventInfo(std::unique_ptr<HolidayEventInfo> info, int64_t startDate, bool shouldIncrementId = false)
        : shouldIncrementId(shouldIncrementId), info(std::move(info)), startDate(startDate) {}

    HolidayType getType() const override { return info->getType(); }
    /// The player's holiday, or the next one.
    int getId() const override;
    std::vector<int> getDayIds() const override { return info->getDayIds(); }
    std::vector<BonusGift> getGifts() const override { return info->getGifts(); }
    int64_t getStart() const override { return startDate; }
    std::string getHolidayName() const override { return info->getHolidayName(); }
    std::string getCurrencyName() const override { return info->getCurrencyName(); }
    std::string getGlobalStorageId() const override { return info->getGlobalStorageId(); }

    bool shouldIncrementId;
    std::unique_ptr<HolidayEventInfo> info;
    int64_t startDate;
};

/// The summer holiday from `startDate`.
class TestSummerInfo : public TestHolidayEventInfo {
public:
    explicit TestSummerInfo(int64_t startDate) : TestHolidayEventInfo(std::make_unique<SummerInfo>(), startDate) {}
};

} // namespace zovav
