#pragma once

#include "backend/player/TaskRecords.h"
#include "backend/rewards/BonusGift.h"
#include "events/holiday/HolidayEventInfo.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "framework/storage/KeyValue.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zovav {

class ChildPrefab;
class HolidayCurrencyUpdate;
class HolidayEventSticker;
class Player;

/// The holiday event: a built-in holiday of four days whose won levels pay a currency that buys holiday looks of the
/// holiday tasks, with three gifts for the share bought. It ships switched off.
class HolidayEventManager : public Singleton<HolidayEventManager> {
public:
    /// The event's master switch.
    static constexpr bool IS_FEATURE_ENABLED = false;
    static constexpr int MAX_GIFT_ID = 3;
    static constexpr const char* CURRENT_HOLIDAY_STORAGE = "holidayManager.holidayId";

    HolidayEventManager();

    /// Forgets a stored holiday, and follows the player's currency.
    void init();

    int holidayId();
    void setHolidayId(int value);
    /// Null while no holiday runs.
    const HolidayEventInfo* holiday() const { return holiday_; }
    void setHoliday(const HolidayEventInfo* info) { holiday_ = info; }
    /// The registered one of that type, or null.
    const HolidayEventInfo* definition(HolidayType type) const;

    bool isHolidayActive() const;
    bool canStartHoliday(const HolidayEventInfo& info) const;
    /// Carries no start logic.
    bool startHoliday();
    const HolidayEventInfo* getActiveHoliday() const;

    /// Screens that are shown without the event running, in tests and the gallery, turn the switch on here; the game
    /// never does. Empty gives the switch back.
    void overrideSwitchForTesting(std::optional<bool> on) { switchOverride_ = on; }

    int64_t getRemainingTime() const;
    bool doesHolidayLast() const { return getRemainingTime() > 0; }

    // Of the current holiday; without one they give 0, empty texts and no gifts.
    int64_t getActiveHolidayEndTimestamp() const;
    HolidayType getActiveHolidayType() const;
    std::string getActiveHolidayName() const;
    std::string getActiveHolidayCurrencyName() const;
    std::vector<BonusGift> getActiveHolidayGifts() const;

    static std::vector<TaskPaidDecorItem> getPaidDecorByHoliday(const HolidayEventInfo* info);
    /// Not bought first, each part in the book's order.
    std::vector<TaskPaidDecorItem> getSortedFromBoughtToNotBoughtActiveHolidayPaidDecor() const;
    /// Bought over all paid decorations, to two decimals; 0 when there are none.
    static float getHolidayDecorPercent(const HolidayEventInfo* info);
    float getActiveHolidayDecorPercent() const { return getHolidayDecorPercent(holiday_); }

    static bool doesPlayerCollectedAllGifts();
    /// Gift 1 is the first; none outside the list.
    std::optional<BonusGift> getNextGift(int id) const;
    /// The next gift in order, once the share has reached it.
    std::optional<BonusGift> getActualGiftByPercent() const;
    int getTheoreticalGiftIdByPercent() const;
    bool isActualGiftIdEqualTheoretical() const;

    static int getHolidayCurrencyByCoins(int coins);
    static void scoreUpHolidayCurrencyAction(int eventId, int quantity);
    static void buyDecorForTask(int taskId, int serverId, int price);

    /// The current holiday's own counter, made in `place`; null without a current holiday.
    HolidayCurrencyUpdate* createHolidayCurrencyUpdate(ChildPrefab& place) const;
    /// The current holiday's hub sticker, made in `place`; null without a current holiday.
    HolidayEventSticker* createHolidayEventSticker(ChildPrefab& place) const;

    SignalInt signalOnCurrencyUpdated;

private:
    void onPlayerUpdated(const Player& player);

    std::map<HolidayType, std::unique_ptr<HolidayEventInfo>> holidays_;
    const HolidayEventInfo* holiday_ = nullptr;
    KeyValueReaderInt storedId_{CURRENT_HOLIDAY_STORAGE};
    std::optional<bool> switchOverride_;
};

} // namespace zovav
