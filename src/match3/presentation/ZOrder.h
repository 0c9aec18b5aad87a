#pragma once

namespace zovav {

/// The depths of board sprites within a row. Each row lies `TableSprite::kDepthPerRow` in front of the one below.
struct ZOrder {
    static constexpr int ClimberSwapFruit = -10000;
    static constexpr int BottomLayer = 200;
    static constexpr int FruitLayerBelow = 250;
    static constexpr int FruitLayer = 300;
    static constexpr int TopLayer = 400;
    static constexpr int JellyLayer = 450;
    static constexpr int AboveTopLayer1 = 451;
    static constexpr int AboveTopLayer2 = 452;
    static constexpr int FlyLayer = 500;
    static constexpr int ShuffleAnimationLayer = 2000;
    static constexpr int CellCoverLayer = 3400;
    static constexpr int EffectsLayer = 3450;
    static constexpr int ShineUnderFlyLayer = 3550;
    static constexpr int FlyFruitLayer = 3650;
    static constexpr int SuperFruitLayerBelow = 10000;
    static constexpr int ScoreLayer = 10050;
    static constexpr int SuperFruitLayer = 10100;
    static constexpr int TextLayer = 10100;
    /// Above every other effect.
    static constexpr int BoosterLayer = 20101;
};

} // namespace zovav
