#pragma once

#include <set>
#include <string>
#include <vector>

#include "world/WorldSource.h"

namespace zovav {

/// What the world may name that other steps make.
struct WorldNames {
    /// Full sprite names, "world/..."
    const std::set<std::string>& sprites;
    const std::set<std::string>& sounds;
    /// The keys of the map configuration's tap sounds.
    const std::set<std::string>& tapSounds;
    const std::set<std::string>& templates;
    /// The keys of the map configuration's appear clips.
    const std::set<std::string>& appearClips;
};

/// The camera numbers that the borders must allow for: half the view's height in scene units at the farthest resting
/// zoom and at the farthest pinch, and the widths of the screens, as width over height.
struct ViewLimits {
    float restingHalfHeight = 3.03109F;
    float pinchedHalfHeight = 3.68061F;
    float narrowest = 4.0F / 3;
    float widest = 2560.0F / 1080;
};

/// Whether a walker could bump into the object: it stands up from the ground to a walker's height and is neither
/// ground nor passable. Litter and the like are too low, things up in the trees above the walkers.
bool standsInTheWay(const AuthoredObject& object);

/// The latest day that any record of the world names: the days through which the checks go.
int lastWorldDay(const AuthoredWorld& world);

/// Every fault of the world, each at its file and line; none for a sound world. Gives the click actions their ids.
std::vector<SourceError> checkWorld(AuthoredWorld& world, const WorldNames& names, const ViewLimits& view = {});

} // namespace zovav
