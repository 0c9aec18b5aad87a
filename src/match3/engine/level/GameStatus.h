#pragma once

#include "framework/core/Signal.h"
#include "match3/engine/level/AimList.h"
#include "match3/engine/level/MaskedInt.h"

namespace zovav {

class LevelInfo;

/// What a game is won or lost by: the moves left, the score shown and the aims.
class GameStatus {
public:
    static constexpr int MaxScore_NormalLevel = 150;

    Signal<> signalScoreChanged;
    Signal<> signalMovesChanged;
    Signal<int, int> signalTaskChanged; ///< An aim's part id, and the change to show.
    AimList tasks;

    /// Takes the moves and the aims of a playable level.
    void setLevelInfo(const LevelInfo& level);

    int moves() const { return moves_.get(); }
    int score() const { return score_.get(); }
    /// The two plain setters raise no signal.
    void setMoves(int moves) { moves_.set(moves); }
    void setScore(int score) { score_.set(score); }

    void addMoves(int quantity);
    /// Never goes below 0.
    void subtractMoves(int quantity);
    /// Capped at `MaxScore_NormalLevel`.
    void addScore(int scoreDiff);
    /// Jumps to the final score; later additions are ignored.
    void setScoreToCalculatedScore(int calculatedScore);

    bool isTaskDone() const { return tasks.isFinished(); }
    /// Only tells the aims panel: the presentation calls it when a collected item arrives there.
    void changeTaskQuantity(int partId, int diff);

private:
    MaskedInt moves_;
    MaskedInt score_;
    bool canAddScore_ = true;
};

} // namespace zovav
