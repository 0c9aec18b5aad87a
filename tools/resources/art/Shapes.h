#pragma once

#include <string>
#include <string_view>

namespace zovav {

/// Rewrites our path commands O (oval), R (rounded rectangle), P (rounded polygon) and N (star) as plain SVG.
/// Ovals, rectangles and stars all run clockwise, so several in one path merge into one silhouette.
std::string expandPath(std::string_view path);

} // namespace zovav
