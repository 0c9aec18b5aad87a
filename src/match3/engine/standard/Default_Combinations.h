/*
 * Declares the step that joins the effects of special fruits tapped together, with a separate
 * routine for each pairing: super with super, super with another type, bomb with bomb, bomb with
 * line, line with line. They share one FigureDetonation, passed by reference, so their effects
 * gather in a single record.
 */
#pragma once

#include "match3/engine/board/PointList.h"
#include "match3/engine/steps/CoreStep.h"

namespace zovav {

class ComboUtils;
class Default_Bomb;
class Default_Lines;
class FigureDetonation;

/// Merges special fruits that are tapped together into one stronger effect.
class Default_Combinations : public CoreStep {
public:
    Default_Combinations(VevidOrare3Core& core, ComboUtils& comboUtils, Default_Bomb& bomb, Default_Lines& lines)
        : CoreStep(core), comboUtils_(comboUtils), bomb_(bomb), lines_(lines) {}

    /// False unless the figure is two or more special fruits.
    bool processSpecialFigure(int delay, FigureDetonation& info);

private:
    static constexpr int BOMB_LINE_DETONATION_DURATION = 1000;

    void detonateSuperFruitAndSuperFruit(int delay, FigureDetonation& info);
    void detonateSuperFruitWithFruit(int delay, FigureDetonation& info, int partnerType);
    void detonateFigureReminder(int delay, FigureDetonation& info, const PointList& erasePoints,
                                bool useAdditionalDelays);
    void detonateBombBomb(int delay, FigureDetonation& info);
    void detonateBombLine(int delay, FigureDetonation& info);
    void detonateLineLine(int delay, FigureDetonation& info);

    // Held by reference and not owned, so the three helpers must outlive this step.
    ComboUtils& comboUtils_;
    Default_Bomb& bomb_;
    Default_Lines& lines_;
};

} // namespace zovav
