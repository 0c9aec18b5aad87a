#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/player/SubRecords.h"
#include "events/backend/BackendEventData.h"
#include "framework/core/Singleton.h"
#include "match3/engine/Booster.h"

namespace zovav {

class Player;

/// The schedule entry's parameters. It has none: only its presence counts.
struct BirdTreeEventData : JsonRecord<BirdTreeEventData> {
    void describe(JsonFields& /*json*/) {}
};

/// The win streak ("Bird's Tree"): while the backend schedules it, every main level won raises the step from 0 to 3,
/// and each main level starts with the free boosters of the step. Giving a level up resets it.
class BirdTreeEventManager : public Singleton<BirdTreeEventManager> {
public:
    static constexpr int BIRDTREE_EVENT_MIN_REMAINING_LEVELS = 10;
    static constexpr int MAX_VALID_GIFT = 3;
    static bool isFeatureEnabled() { return true; }

    /// Reads the schedule once: the manager keeps the entry it found until a re-login.
    void init();

    void updateEventInfo();
    bool isBackendEventActive() const;
    /// Within its window, joined, and its parameters were read.
    bool isEventActive() const;
    bool canStartEvent() const;
    bool hasEnoughLevelsLeft() const;
    /// Joins the scheduled run, which resets the step.
    bool startEvent();

    /// 0 without an entry.
    int64_t getEndTime() const;
    int64_t getRemainingTime() const;
    int getCurrentGiftId() const { return birdTree().gift; }
    bool canGiveGift() const { return getCurrentGiftId() < MAX_VALID_GIFT; }
    void giveGift();
    void resetGifts() { updateGift(0); }
    void updateGift(int step);

    /// The free starting boosters of a step, empty for step 0.
    static std::vector<Booster> getGiftInfo(int step);

private:
    static const PlayerBirdTree& birdTree();

    BackendEventPtr data_;
    std::optional<BirdTreeEventData> birdEventData_;
};

} // namespace zovav
