#pragma once

#include "match3/engine/plan/DetonationRecords.h"
#include "match3/engine/steps/CoreStep.h"

#include <span>
#include <vector>

namespace zovav {

/// Rearranges the normal fruits of a board that has no figure.
class Core_Shuffle : public CoreStep {
public:
    static constexpr int ShuffleTime = 1000;

    using CoreStep::CoreStep;

    /// Applies and plans the first of ten tries that gives a figure. False, with the board as it was, if none does.
    bool shuffle();

private:
    void planShuffleAnimation(std::span<const ShuffleReplacement> replacements);
};

} // namespace zovav
