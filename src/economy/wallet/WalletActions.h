#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/rewards/BonusGift.h"
#include "backend/rewards/Products.h"

namespace zovav {

/// Grants unlimited lives, with whatever else its bundle holds.
class UnlimitedLivesGiftAction : public PendingAction {
public:
    explicit UnlimitedLivesGiftAction(BonusGift gift = {})
        : PendingAction(PendingActionType::UnlimitedLivesGift), gift(std::move(gift)) {}

    void updatePlayer(Player& player) const override;

    BonusGift gift;

private:
    void describe(JsonFields& json) override;
};

/// Pays the reward for the social log-in, once for each player.
class FbLoginCoinsAction : public PendingAction {
public:
    explicit FbLoginCoinsAction(BonusGift gift = {})
        : PendingAction(PendingActionType::FbLoginCoins), gift(std::move(gift)) {}

    void updatePlayer(Player& player) const override;

    BonusGift gift;

private:
    void describe(JsonFields& json) override;
};

/// Spends one booster for each id.
class UseBoosterAction : public PendingAction {
public:
    UseBoosterAction() : PendingAction(PendingActionType::UseBooster) {}

    void useBooster(int serverId) { boosterServerIds.push_back(serverId); }
    void updatePlayer(Player& player) const override;

    std::vector<int> boosterServerIds;

private:
    void describe(JsonFields& json) override;
};

/// Takes a product's price and adds its goods. Refills and extra moves are applied by whoever sold them.
class BuyInnerProductAction : public PendingAction {
public:
    explicit BuyInnerProductAction(InnerProduct product = {})
        : PendingAction(PendingActionType::BuyInnerProduct), product(std::move(product)) {}

    void updatePlayer(Player& player) const override;

    InnerProduct product;

private:
    void describe(JsonFields& json) override;
};

} // namespace zovav
