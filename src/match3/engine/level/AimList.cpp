/*
 * Feeds a level's aims from a queue into display slots. `start` has to run first, because it
 * creates the slots; `assignNextPartIntoSlot` then takes aims in list order, and `removeFromSlot`
 * frees a slot for the next. Slots and active aims are kept as part ids, which index `aimParts_`,
 * so a copied list refers only to its own aims.
 */
#include "match3/engine/level/AimList.h"

#include "framework/util/Rounding.h"
#include "platform/Log.h"

#include <algorithm>

namespace zovav {

namespace {

/// Slots beyond the number of aims stay empty, so a wild "maxActive" need not be paid for in memory.
constexpr int kMaxSpareSlots = 16;

} // namespace

// With 2 remaining, a change of -5 logs -5/-3 and leaves 0.
void AimPart::changeQuantity(int diff) {
    remaining = saturatingAdd(remaining, diff);
    if (remaining < 0) {
        Log::error("AimPart changeQuantity negative value {}/{}", diff, remaining);
        remaining = 0;
    }
}

AimList::AimList(std::vector<AimPart> parts, int maxActive) : aimParts_(std::move(parts)), maxActive_(maxActive) {
    int partId = 0;
    for (AimPart& part : aimParts_) {
        part.partId = partId++;
    }
    // Three aims with a "maxActive" of 1000 get 19 slots. A negative number passes through here
    // and becomes no slots in `start`.
    maxActive_ = std::min(maxActive_, partId + kMaxSpareSlots);
}

void AimList::start() {
    nextPending_ = 0;
    activeAims_.clear();
    slots_.assign(std::max(maxActive_, 0), kEmptySlot);
}

bool AimList::isFinished(const AimPart& aim) const {
    if (aim.remaining != 0) {
        return false;
    }
    // `aimInfo` must not be null by this point.
    const int dependency = aim.aimInfo->dependency;
    return dependency == TaskType::None ||
           std::ranges::none_of(activeAims_, [&](int partId) { return getAim(partId).taskType == dependency; });
}

AimList::Ids AimList::getFinishedSlotsIds() const {
    Ids ids;
    for (int slotId = 0; slotId < getSlotsCount(); ++slotId) {
        if (!isSlotEmpty(slotId) && isFinished(*getSlot(slotId))) {
            ids.push_back(slotId);
        }
    }
    return ids;
}

AimList::Ids AimList::getEmptySlotsIds() const {
    Ids ids;
    for (int slotId = 0; slotId < getSlotsCount(); ++slotId) {
        if (isSlotEmpty(slotId)) {
            ids.push_back(slotId);
        }
    }
    return ids;
}

void AimList::removeFromSlot(int slotId) {
    // The exchange empties the slot and yields the id it held. An empty slot yields `kEmptySlot`,
    // which is no part id, so nothing is erased.
    const auto active = std::ranges::find(activeAims_, std::exchange(slots_[slotId], kEmptySlot));
    if (active != activeAims_.end()) {
        activeAims_.erase(active);
    }
}

// Expects an empty slot: an aim still in it would lose its slot but remain in `activeAims_`.
const AimPart* AimList::assignNextPartIntoSlot(int slotId) {
    if (nextPending_ == aimParts_.size()) {
        return nullptr;
    }
    AimPart& aim = aimParts_[nextPending_++];
    aim.slotId = slotId;
    slots_[slotId] = aim.partId;
    activeAims_.push_back(aim.partId);
    return &aim;
}

// The slots keep their content, since the list counts as finished by the queue and the active aims
// alone.
void AimList::clearPendingAims() {
    nextPending_ = aimParts_.size();
    activeAims_.clear();
}

} // namespace zovav
