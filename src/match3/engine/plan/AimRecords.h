#pragma once

#include "framework/util/Point.h"
#include "match3/engine/level/AimList.h"

#include <optional>

namespace zovav {

/// An aim enters a slot of the panel, or (without `aimPart`) leaves it.
struct AimsTaskInfo {
    int slotId = 0;
    std::optional<AimPart> aimPart{};
};

/// A collected item flies to a cell instead of the aims panel.
struct CustomAimProcessorInfo {
    Point pointTo;
    const AimInfo* aimInfo = nullptr; ///< Whose icon flies.
    int taskTag = 0;
};

/// An item was collected for an aim (`task`) or for a piece on the board (`info`).
struct AimTaskCollected {
    std::optional<AimPart> task{};
    int diff = 0;
    bool isAnimated = false;
    std::optional<CustomAimProcessorInfo> info{};
};

} // namespace zovav
