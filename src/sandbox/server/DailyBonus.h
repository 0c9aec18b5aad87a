#pragma once

#include "sandbox/server/ServerPaths.h"

namespace zovav {

/// Opens the daily wheel anew with the first record that a player is sent on each UTC day, and makes the next of the
/// statue's seven gifts due for a player who has bought it.
void addDailyBonus(ServerPaths& server);

} // namespace zovav
