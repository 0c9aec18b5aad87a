#pragma once

#include "sandbox/server/ServerPaths.h"

namespace zovav {

/// Opens the daily wheel anew with the first record that a player is sent on each UTC day.
void addDailyBonus(ServerPaths& server);

} // namespace zovav
