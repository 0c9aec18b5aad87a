#pragma once

#include "match3/presentation/AimPanelProtocol.h"
#include "shell/skeletal/UISkeletal.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {

class GameStatus;

/// One order: who placed it, what it asks for and how many are still missing.
class ScoreAim : public Component {
public:
    void init(const AimPart& aim, GameStatus& status);

    /// With `canBeDone`, reaching 0 marks the order as done.
    void setRemaining(int count, bool canBeDone);

    /// Leaves, and is destroyed.
    void hide();

    glm::vec2 getAimPosition() const { return iconPlace_->worldPosition(); }

    /// Takes the rules' count, in case the animations have left the shown one behind.
    void synchonizeAimScores();

    int remaining() const { return remaining_; }
    bool isMarkedAsDone() const { return markedAsDone_; }

protected:
    /// Attributes: `doneSound`, `appearSound`.
    void configure(Attributes& attributes) override;

private:
    void onTaskChanged(int partId, int change);
    void showDone(bool done);

    Bound<Node> card_{this, "card"};
    /// Where the icon is once the card has grown to its size.
    Bound<Node> iconPlace_{this, "iconPlace"};
    Bound<Label> labelQuantity_{this, "labelQuantity"};
    Bound<SpriteWidget> heroSprite_{this, "heroSprite"};
    Bound<SpriteWidget> happyHeroSprite_{this, "happyHeroSprite"};
    Bound<SpriteWidget> taskIconSprite_{this, "taskIconSprite"};
    Bound<Node> tick_{this, "tick"};
    Bound<UISkeletal> burst_{this, "burst"};
    std::string soundAimDone_;
    std::string soundAimAppear_;

    const GameStatus* gameStatus_ = nullptr;
    int partId_ = 0;
    int remaining_ = -1;
    /// Pieces that were still flying here when their move ended. They must not count again when they land.
    int countedInFlight_ = 0;
    bool markedAsDone_ = false;
    bool hideStarted_ = false;
};

/// The column of orders, one for each of the level's aim slots.
class ScoreAims : public AimPanelProtocol {
public:
    enum class OrdersQuantityMode { One, Two, Three, None };

    void init(GameStatus& status, Node& scoreLabel);

    void showAim(int slotId, const AimPart& aim) override;
    void hideAim(int slotId) override;
    glm::vec2 getAimPosition(int slotId) const override;
    glm::vec2 getScorePosition() const override { return scoreLabel_->worldPosition(); }

    /// The level is over: the column goes.
    void hideAimsDownParts() { ordersStateLayout_->setState(OrdersQuantityMode::None); }
    void synchonizeAimScores();

    /// Null for an empty slot.
    ScoreAim* getSlot(int slotId) const;

protected:
    /// Attribute: `aimTemplate`.
    void configure(Attributes& attributes) override;

private:
    Bound<StateLayout> ordersStateLayout_{this, "ordersStateLayout"};
    Bound<Node> aimPlace_{this, "aimPlace"};
    std::string prefabOneAim_;
    GameStatus* gameStatus_ = nullptr;
    Node* scoreLabel_ = nullptr;
    std::vector<Handle<ScoreAim>> slots_;
};

} // namespace zovav
