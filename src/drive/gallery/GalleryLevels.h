#pragma once

#include "level/popups/LoseLevelPopUp.h"

namespace zovav {

class Driver;

/// Opens a main level with its moves spent, as a lost level leaves it, and gives the lose pop-up's parameters as the
/// lose logic would: its first orders unmet and more moves for sale.
LoseLevelPopUp::Params runOutOfMoves(Driver& driver, int levelId);

} // namespace zovav
