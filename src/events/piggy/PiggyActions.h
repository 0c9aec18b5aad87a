#pragma once

#include "backend/actions/PendingAction.h"

namespace zovav {

/// A new piggy bank: empty, with no buy-out opened. A pass that the backend granted stays.
class PiggyStartEventAction : public PendingAction {
public:
    PiggyStartEventAction() : PendingAction(PendingActionType::PiggyStartEvent) {}

    void updatePlayer(Player& player) const override;
};

/// Coins that a won level drops into the bank.
class PiggyAddCoinsAction : public PendingAction {
public:
    explicit PiggyAddCoinsAction(int coins = 0) : PendingAction(PendingActionType::PiggyAddCoins), coins(coins) {}

    void updatePlayer(Player& player) const override;

    int coins;

private:
    void describe(JsonFields& json) override;
};

/// A bought bank opened: its coins go to the balance and one pass is used.
class PiggyFinishEventAction : public PendingAction {
public:
    explicit PiggyFinishEventAction(int coins = 0) : PendingAction(PendingActionType::PiggyFinishEvent), coins(coins) {}

    void updatePlayer(Player& player) const override;

    int coins;

private:
    void describe(JsonFields& json) override;
};

void addPiggyActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
