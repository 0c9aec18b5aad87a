#pragma once

#include <vector>

#include "framework/json/Json.h"
#include "framework/util/Random.h"

namespace zovav {

class KindFeature;

/// Every registered kind, in order.
std::vector<const KindFeature*> allKinds();

/// A well-formed level that holds `kind` among a few others, thrown onto the board with no regard for one another.
JSONObject createRandomLevel(const KindFeature& kind, Random& random);

} // namespace zovav
