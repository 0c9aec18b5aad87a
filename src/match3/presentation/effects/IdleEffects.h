#pragma once

#include <set>
#include <span>

// What the board shows between moves.

namespace zovav {

class BasicAnimation;
struct GameMove;
struct HighlightFigureInfo;
struct ShowBlockedCellInfo;

/// Wobbles the pieces of a suggested move.
struct ShowHint {
    static void show(BasicAnimation& animation, const GameMove& hint);
};

/// Wobbles what a tap could not clear.
struct ShowBlockedCell {
    static void show(BasicAnimation& animation, const ShowBlockedCellInfo& info);
};

/// Keeps a glow behind the special fruits that touch, and so would go off together.
class ShowCombos {
public:
    explicit ShowCombos(BasicAnimation& animation) : animation_(animation) {}

    void updateAnimations(std::span<const HighlightFigureInfo> figures);
    void clearCombo(int fruitId);

private:
    void createTableSprite(int fruitId);

    BasicAnimation& animation_;
    std::set<int> highlightedCombos_;
};

} // namespace zovav
