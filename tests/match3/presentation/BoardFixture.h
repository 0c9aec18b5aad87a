#pragma once

#include "match3/preview/BoardPreview.h"
#include "match3/solver/SolverAlgorithm.h"
#include "match3/solver/SolverStrategy.h"
#include "shell/ShellClasses.h"
#include "stage/StageFixture.h"

namespace zovav {

/// A stage on which levels are played through the real presentation.
class BoardFixture : public StageFixture {
public:
    BoardFixture() {
        registerShellClasses();
        registerPresentationClasses();
    }

    /// Replaces the board, and plays the new one's opening.
    void start(const JSONObject& level, const BoardPreview::Options& options = {}) {
        if (board_) {
            board_->node().destroy();
        }
        board_ = &BoardPreview::create(stage().root(), level, options);
        finishPlan();
    }

    BoardPreview& board() const { return *board_; }
    BasicAnimation& animation() const { return board_->animation(); }
    VevidOrare3Core& game() const { return board_->game(); }

    void finishPlan() {
        ASSERT_TRUE(runUntil([this] { return !board_->isPlaying(); }, 120));
    }

    /// Plays the plan out and lets its effects die away, after which the sprites must match the rules' board.
    [[nodiscard]] testing::AssertionResult settles() {
        finishPlan();
        std::vector<std::string> mismatches;
        for (int wait = 0; wait < 12; ++wait) {
            runSeconds(0.25f);
            mismatches = board_->findMismatches();
            if (mismatches.empty()) {
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure() << testing::PrintToString(mismatches);
    }

    /// Makes the solver's move. False once the game is over.
    bool makeSolverMove() {
        if (game().gameRunner.isGameEnd()) {
            return false;
        }
        const std::optional<GameMove> move = solver_.getNextMove(game());
        if (move) {
            board_->tap(move->clickPoint);
        }
        return move.has_value();
    }

private:
    Handle<BoardPreview> board_;
    SolverAlgorithm solver_{std::make_shared<BasicStrategy>()};
};

} // namespace zovav
