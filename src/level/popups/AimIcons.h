#pragma once

#include <span>
#include <vector>

namespace zovav {

class Node;
struct AimPart;

/// One aim for each kind among `aims`, which is what an icon stands for, with all that is left of that kind.
std::vector<AimPart> aimKinds(std::span<const AimPart> aims);

/// Fills the children of `row`, each an `<item/>`, with the aims' icons and, if `withCounts`, their counts, and
/// hides those left over. Aims beyond the children are not shown, nor is a count of 0.
void showAimIcons(const Node& row, std::span<const AimPart> aims, bool withCounts = true);

} // namespace zovav
