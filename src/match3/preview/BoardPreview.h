#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match3/engine/VevidOrare3Core.h"
#include "match3/presentation/BasicAnimation.h"

namespace zovav {

/// A level on the stage with the real rules and presentation but without the level's screen: for the gallery, tests
/// and benchmarks. It needs the shell's and the presentation's classes registered, and somebody to run frames.
class BoardPreview : public Component {
public:
    struct Options {
        std::uint64_t seed = 1;
        /// The side of the space offered to the board.
        int side = 972;
        std::vector<Booster> startingBoosters{};
    };

    /// Starts a game of a level's JSON. Its opening plan has yet to play. Throws if the level cannot be played.
    static BoardPreview& create(Node& parent, const JSONObject& level, const Options& options);

    /// A level of 50 moves whose only aim is out of reach, from rows of two-letter cells, top row first:
    ///
    ///     "r. g. r- b|"    g y v o r b p: a colour      . plain   - | rockets   * bomb   @ super   4 fourfold
    ///     "?. ## y* y@"    ?: left to chance    ##: a hole
    ///
    /// The keys of `more`, a JSON object, are added to the level or replace its own.
    static JSONObject sketchLevel(const std::vector<std::string>& rows, std::string_view more = "{}");

    VevidOrare3Core& game() const { return *game_; }
    BasicAnimation& animation() const { return *animation_; }

    bool isPlaying() const { return animation_->isAnimationRunning(); }
    void tap(Point point) { game_->input.click(point); }
    void useBooster(Booster booster, Point point);

    /// One line for each difference between the sprites and the rules' board, and for each sprite left over.
    /// Ask once the effects of the last move have died away.
    std::vector<std::string> findMismatches() const;

private:
    std::unique_ptr<VevidOrare3Core> game_;
    BasicAnimation* animation_ = nullptr;
};

} // namespace zovav
