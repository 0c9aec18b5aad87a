#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "backend/rewards/BonusGift.h"
#include "framework/core/Singleton.h"

namespace zovav {

class Player;

/// The grow-up event: started from the hub, it runs for 68 hours on the device's clock and pays three gifts as the
/// main levels won since its start reach 2, 6 and 12. Its state is the record's three "growUpEvent" fields.
class GrowUpEventManager : public Singleton<GrowUpEventManager> {
public:
    static constexpr int64_t GROW_UP_EVENT_DURATION = 68LL * 60 * 60 * 1000;
    static constexpr int64_t GROW_UP_EVENT_INTERVAL = 6LL * 24 * 60 * 60 * 1000;
    static constexpr int kFirstLevelAfter = 34;
    static constexpr std::array<int, 3> giftsBarLevels{2, 6, 12};
    static constexpr int kLastGiftLevel = giftsBarLevels.back();

    /// A level of the record as the event counts with it. A reply may carry any number, and one far past the
    /// campaign would overflow the sums of levels below.
    static int saneLevel(int level) { return std::clamp(level, 0, 1 << 24); }

    /// Follows the record, and gives every main level its feature while the event runs.
    void init();
    void onPlayerUpdated(const Player& player);

    /// Negative once the end has passed.
    int64_t getEventRemainingTime() const;
    /// Running and not all gifts taken.
    bool isGrowUpEventNow() const;
    bool canStartGrowUpEvent() const;
    static bool isEnoughLevels();
    void startGrowUpEvent();

    /// Levels won since the start, and the threshold of the last gift taken (negative before the first).
    int wonLevels() const;
    int takenLevel() const;
    /// The earliest gift due now, or -1; none once the event has ended.
    int getGiftNumber() const;
    /// The threshold of the gift due now; 0 when none is.
    int getGiftLevel() const;
    bool isGiftTime() const { return getGiftNumber() >= 0; }
    bool hasBeenGiftReceived(int giftLevel) const { return takenLevel() >= giftLevel; }
    /// A fresh bundle for that gift, or none for a number beyond the table.
    static std::optional<BonusGift> getGrowUpEventGift(int giftNumber);
    /// Pays the gift of that threshold, unless it is no longer the one due: false then, and nothing is paid.
    bool scoreUpGrowUpEventGift(const BonusGift& gift, int giftLevel);

    int64_t growUpEventStart = 0;
    int64_t growUpEventEnd = 0;
    int nextLevelGrowUpEventStart = 0;
    int growUpEventGiftLevel = 0;
    bool isGrowUpEventPassedByPlayer = false;
};

} // namespace zovav
