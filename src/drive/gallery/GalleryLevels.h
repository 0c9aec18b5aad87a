#pragma once

#include "level/popups/LoseLevelPopUp.h"

namespace zovav {

/// The lose pop-up's parameters for a main level given up as the lose logic would: its first orders unmet and more
/// moves for sale.
LoseLevelPopUp::Params lostLevelParams(int levelId);

} // namespace zovav
