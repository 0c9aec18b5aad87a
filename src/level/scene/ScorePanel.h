#pragma once

#include "level/scene/BoosterPanel.h"
#include "level/scene/ScoreAims.h"
#include "stage/widgets/Panel.h"

namespace zovav {

class GirlEndLevel;

/// All that stands beside the board: the orders, the level's number, the moves and the boosters. After a win it gives
/// way to the girl with the jar, and the score.
class ScorePanel : public Component {
public:
    void init(GameStatus& status, const ILevelInfoExtra& level);

    /// Shows the mark of the five extra moves that the level started with.
    void addAdditionalMovesLabel() { plus5_->setActive(true); }

    void disableBoosters() { boosterPanel->disableBoosters(); }
    void enableBoosters() { boosterPanel->enableBoosters(); }

    /// Changes to the look of a won level.
    void showLevelEndCoins(GirlEndLevel& girl);

    /// A move's animation has ended.
    Signal<> signalOnMoveEnd;

    Bound<ScoreAims> aims{this, "aims"};
    Bound<BoosterPanel> boosterPanel{this, "boosterPanel"};
    Bound<Label> labelMoves{this, "labelMoves"};
    /// The plate that bears the moves.
    Bound<Node> movesSprite{this, "movesSprite"};

protected:
    /// Attribute: `scoreSound`.
    void configure(Attributes& attributes) override;

private:
    void showMoves();
    void showScore();
    void revealScore();

    Bound<Label> labelLevelId_{this, "labelLevelId"};
    Bound<Node> plus5_{this, "plus5"};
    Bound<Node> scorePlate_{this, "scorePlate"};
    Bound<Label> labelScore_{this, "labelScore"};
    Bound<Node> coinsSprite_{this, "coinsSprite"};
    Bound<Panel> backPanel_{this, "backPanel"};
    Bound<Node> guests_{this, "guests"};
    std::string basicScoreAdded_;
    const GameStatus* gameStatus_ = nullptr;
};

} // namespace zovav
