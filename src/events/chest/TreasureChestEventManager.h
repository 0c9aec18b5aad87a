#pragma once

#include <cstdint>

#include "backend/player/SubRecords.h"
#include "backend/rewards/BonusGift.h"
#include "framework/core/Singleton.h"

namespace zovav {

class Player;

/// The treasure chest: started from the hub when no grow-up event runs, it lasts 32 hours on the device's clock and
/// opens on the win scene of the tenth main level won since its start.
class TreasureChestEventManager : public Singleton<TreasureChestEventManager> {
public:
    static constexpr int64_t DURATION = 32LL * 60 * 60 * 1000;
    static constexpr int64_t INTERVAL = 7LL * 24 * 60 * 60 * 1000;
    static constexpr int LEVELS_QUANTITY_TO_PASS_TO_RECEIVE_GIFT = 10;
    static constexpr int GIFT_RECEIVED_VALUE = 1;
    static constexpr int kFirstLevelAfter = 34;

    /// Follows the record, and gives every main level its feature while the chest waits.
    void init();
    void onPlayerUpdated(const Player& player);

    int64_t getEventRemainingTime() const;
    /// Running and the chest not yet received.
    bool isEventActive() const;
    bool canStartEvent() const;
    static bool isPlayerLevelOK();
    bool isEnoughTimePassed() const;
    static bool isEnoughLevels();
    void startEvent();

    bool isGiftLevel() const;
    bool wasGiftGiven() const { return isEventPassedByPlayer_; }
    bool canGiveGift() const { return !wasGiftGiven() && isGiftLevel(); }
    static BonusGift getGift();
    /// Pays the chest, unless it is no longer due: false then, and nothing is paid.
    bool scoreUpGift();
    int getStartLevel() const { return treasureChest_.eventStartLevel; }
    int64_t getEventEnd() const { return eventEnd_; }

private:
    PlayerTreasureChest treasureChest_;
    int64_t eventEnd_ = DURATION;
    bool isEventPassedByPlayer_ = false;
};

} // namespace zovav
