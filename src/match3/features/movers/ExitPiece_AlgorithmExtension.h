#pragma once

#include "match3/features/KindRules.h"

namespace zovav {

/// The rules of a piece that no hit removes and that is collected on a cell with the exit layer.
class ExitPiece_AlgorithmExtension : public KindRules {
public:
    /// The piece covers `size` × `size` cells.
    ExitPiece_AlgorithmExtension(const KindFeature& kind, int fruitType, int size);

    void registerHooks(AlgorithmHooks& hooks) override;

protected:
    /// The piece's main cell has just been emptied.
    virtual void onCollected(Point point) = 0;

    bool holdsPiece(const Cell& cell) const { return cell.fruit && cell.fruit->type == fruitType_; }
    /// The main cells of the kind's pieces, in board order.
    BoardPoints findPieces() const;

private:
    std::optional<FruitDetonationResult> detonateMoveDown(const Hit& hit);
    void reportSolverStats() const;
    int claimEmptyCellsUnder(const BoardPoints& pieces) const;

    std::string_view featureName_;
    int fruitType_;
    int size_;
    int exitLayerId_;
};

} // namespace zovav
