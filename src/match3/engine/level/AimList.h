#pragma once

#include "match3/engine/board/SmallVector.h"
#include "match3/engine/level/AimInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace zovav {

/// One aim of a level.
struct AimPart {
    int remaining = 0;
    int partId = 0; ///< Its index among the level's aims.
    int slotId = 0;
    const AimInfo* aimInfo = nullptr; ///< Null for an unknown task name; no game is made of such a level.
    int taskType = TaskType::None;
    int taskTag = 0; ///< A colour, or 0.
    std::optional<std::string> helperTextureId;

    /// Never goes below 0.
    void changeQuantity(int diff);
    std::string getIconName() const { return aimInfo->getIconName(taskTag); }
    /// Equal for aims that share an icon.
    int getTypeHash() const { return taskType * 10000 + taskTag; }
};

/// The aims of a level: a queue of which `maxActive` are shown at a time, in slots. Copies are independent.
class AimList {
public:
    /// Part ids, or slot ids.
    using Ids = SmallVector<int, 8>;

    AimList() = default;
    AimList(std::vector<AimPart> parts, int maxActive);

    /// Makes every aim pending and every slot empty.
    void start();
    /// True once no aim is pending and none is left in a slot.
    bool isFinished() const { return activeAims_.empty() && nextPending_ == aimParts_.size(); }
    /// Nothing remains of the aim, and no active aim is of the type it depends on.
    bool isFinished(const AimPart& aim) const;

    const std::vector<AimPart>& getAllAims() const { return aimParts_; }
    AimPart& getAim(int partId) { return aimParts_[partId]; }
    const AimPart& getAim(int partId) const { return aimParts_[partId]; }
    /// The part ids of the aims in slots, oldest first.
    const Ids& activeAims() const { return activeAims_; }

    int getMaxActiveAims() const { return maxActive_; }
    int getSlotsCount() const { return static_cast<int>(slots_.size()); }
    bool isSlotEmpty(int slotId) const { return slots_[slotId] == kEmptySlot; }
    /// The aim shown in the slot, or null.
    const AimPart* getSlot(int slotId) const { return isSlotEmpty(slotId) ? nullptr : &getAim(slots_[slotId]); }
    Ids getFinishedSlotsIds() const;
    Ids getEmptySlotsIds() const;

    void removeFromSlot(int slotId);
    /// Moves the next pending aim into the slot; null if none is pending.
    const AimPart* assignNextPartIntoSlot(int slotId);
    /// Drops every aim that is still open, which wins the level. An aid of the test panel.
    void clearPendingAims();

private:
    static constexpr int kEmptySlot = -1;

    std::vector<AimPart> aimParts_;
    int maxActive_ = 0;
    std::size_t nextPending_ = 0;
    Ids activeAims_;
    Ids slots_;
};

} // namespace zovav
