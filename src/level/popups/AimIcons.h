#pragma once

#include <span>

namespace zovav {

class Node;
struct AimPart;

/// Fills the children of `row`, each an `<item/>`, with the aims' icons and counts, and hides those left over.
/// Aims beyond the children are not shown, nor is a count of 0.
void showAimIcons(const Node& row, std::span<const AimPart> aims);

} // namespace zovav
