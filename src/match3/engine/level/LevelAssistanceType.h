#pragma once

namespace zovav {

/// How the colours of falling fruits are biased to make a level easier or harder.
enum class LevelAssistanceType {
    None = 0,
    Probability1Fruit20 = 1,
    Probability1Fruit25 = 2,
    Probability1Fruit28 = 3,
    Probability2Fruit14 = 4,
    Probability2Fruit15 = 5,
    Probability2Fruit16 = 6,
    HardAssistAddFruit = 7,
    HardAssistMixFruitSpawn = 8,
    HardAssistMixFruitSpawn05 = 9,
    HardAssistMixFruitSpawn02 = 10,
    HardAssistMixFruitSpawn03 = 11,
};

/// How much help the player gets; each step maps to assistance types.
enum class AssistanceLevel { Easy3 = -3, Easy2 = -2, Easy1 = -1, Normal = 0, Hard1 = 1, Hard2 = 2, Hard3 = 3 };

} // namespace zovav
