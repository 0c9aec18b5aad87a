#pragma once

#include "match3/engine/board/GameMove.h"

#include <optional>
#include <string>
#include <vector>

namespace zovav {

class Random;
class VevidOrare3Core;

/// Plays as a person does, from what the board shows: it never simulates a move. It sees the groups and the special
/// pieces, goes for the colours and blockers that the aims name and for what lies under a traveller, likes making
/// and firing rockets, and misjudges a little, by `random`. A shared player may serve games on several threads.
class PersonPlayer {
public:
    /// Looks up the names of the registered features.
    PersonPlayer();

    /// The move that it likes best, or nothing if there is no move.
    std::optional<GameMove> getNextMove(const VevidOrare3Core& core, Random& random) const;

private:
    std::vector<std::string> fruitNames_;
    std::vector<std::string> layerNames_;
    std::vector<int> layerColors_;
};

} // namespace zovav
