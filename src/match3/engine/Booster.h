#pragma once

namespace zovav {

/// A helper that the player owns. The values are stored in the player record.
enum class Booster {
    Bomb = 0,    ///< Used inside a level.
    Stripes = 1, ///< Used inside a level.
    Start_Moves5 = 2,
    Start_BombStripe = 3,
    Start_Super = 4,
};

/// Every kind, in the order of their values.
inline constexpr Booster kAllBoosters[] = {Booster::Bomb, Booster::Stripes, Booster::Start_Moves5,
                                           Booster::Start_BombStripe, Booster::Start_Super};

/// A special fruit that comes with extra moves bought after a loss.
enum class OfferFruitType { Super = 1, Line = 2, Bomb = 3 };

} // namespace zovav
