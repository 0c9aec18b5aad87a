#pragma once

#include "match3/engine/steps/CoreStep.h"

namespace zovav {

/// The show after a win: special fruits go off, then every move left becomes one more of them.
class Default_BonusScore : public CoreStep {
public:
    static constexpr int BonusScore_NormalLevel = 50;

    using CoreStep::CoreStep;

    void addBonusScore();

private:
    static constexpr int AddBonusFruitInterval = 150;
    static constexpr int ReplacementTime = 350;
    static constexpr int BonusFruitScore = 1;

    void detonateSpecialFruitsOnBoard(int delay);
    void placeSpecialFruits();
};

} // namespace zovav
