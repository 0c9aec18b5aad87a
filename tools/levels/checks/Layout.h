#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Blueprint.h"

namespace zovav::levels {

/// What lies where on a board, whatever its colours and layers: the likeness by which levels are told apart.
class Layout {
public:
    explicit Layout(const Blueprint& level);

    /// Whether the two differ in five cells or fewer, as they are or mirrored.
    bool resembles(const Layout& other) const;

private:
    using Grid = std::array<std::uint64_t, kMaxSide * kMaxSide>;

    Grid cells_{};
    Grid mirrored_{};
};

/// Equal for boards with the same cells.
std::string shapeKey(const Blueprint& level);
/// Equal for levels with the same aims, whatever their order and quantities.
std::string aimsKey(const Blueprint& level);

} // namespace zovav::levels
