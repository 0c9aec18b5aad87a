#pragma once

#include "drawn/Drawing.h"
#include "model/Blueprint.h"

namespace zovav::levels {

/// The level of a hand-made drawing, still without moves. `docs/levels.md` gives the notation.
Blueprint readDrawnLevel(const Drawing& drawing);

} // namespace zovav::levels
