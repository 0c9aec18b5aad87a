#pragma once

#include "match3/engine/steps/CoreStep.h"

namespace zovav {

/// The show after a win: special fruits go off, then every move left becomes one more of them.
class Default_BonusScore : public CoreStep {
public:
    static constexpr int kBonusScore = 50;

    using CoreStep::CoreStep;

    void addBonusScore();

private:
    void detonateSpecialFruitsOnBoard(int delay);
    void placeSpecialFruits();
};

} // namespace zovav
