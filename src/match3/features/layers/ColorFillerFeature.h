#pragma once

#include "framework/util/Point.h"
#include "match3/features/layers/StandartLayers.h"

namespace zovav {

enum class ColorFillerDirection { North = 0, South = 1, East = 2, West = 3 };

/// A full filler leaves the board.
struct TakeOffParams {
    ColorFillerDirection direction = ColorFillerDirection::North;
    Point texturePoint; ///< The piece's second cell, which carries its picture.
};

/// A piece that fills up with the fruits of its colour that no aim wants, then fires a line through its first cell.
/// Its layer count is not a count but a code of colour and direction.
class ColorFillerFeature final : public StandartLayers {
public:
    static constexpr int MAX_AIM_NUMBER_TO_TAKE_OFF = 12;

    int stateTakeOffTag = 0;
    int statePerformTakeOff = 0;  ///< At the piece's first cell, with `TakeOffParams`.
    int stateMoveProgressBar = 0; ///< At its second cell, with the number of new fruits as an `int`.

    using StandartLayers::StandartLayers;

    void init() override;

    static constexpr int getColor(int layer) { return (layer - 1) / 4 + 1; }
    static constexpr ColorFillerDirection getDirection(int layer) { return ColorFillerDirection{(layer - 1) % 4}; }
    static constexpr int getLayer(int color, ColorFillerDirection direction) {
        return color * 4 - 3 + static_cast<int>(direction);
    }
    /// In degrees, anticlockwise from north.
    static int getRotationByDirection(ColorFillerDirection direction);

private:
    bool readLevelInfo(LevelInfo& level) const override { return readMultiLayers(level, 2); }
    std::unique_ptr<AlgorithmExtension> createRules() const override;
};

} // namespace zovav
