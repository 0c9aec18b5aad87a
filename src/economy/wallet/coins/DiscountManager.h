#pragma once

#include "backend/rewards/Products.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"
#include "match3/engine/Booster.h"

namespace zovav {

/// Special fruits that come with bought extra moves.
struct FruitsOffer {
    std::vector<OfferFruitType> offerFruitTypes; ///< Never two of a kind.
    CallbackVoid hookOnOfferUsed;                ///< May be empty, like the next.
    CallbackVoid hookOnOfferPresented;
};

enum class AdditionalMovesDiscount { NoCoinsDiscount = 1, LastLifeDiscount = 2 };

/// A cheaper product for a level's first offer of extra moves.
struct Discount {
    AdditionalMovesDiscount type = AdditionalMovesDiscount::NoCoinsDiscount;
    InnerProduct product;
};

/// What sweetens the offer of extra moves. `additionalMovesId` counts a level's offers from 1. It outlives a re-login.
class DiscountManager : public Singleton<DiscountManager> {
public:
    static std::optional<FruitsOffer> getFruitsOffer(int additionalMovesId);

    /// The richer offer for a player whose first purchase was made since the game started.
    static std::optional<FruitsOffer> getFruitsOfferForNewCustomer(int additionalMovesId);
    static std::optional<FruitsOffer> getNormalFruitsOffer(int additionalMovesId);

    /// Asked when a level starts. None is handed out: a price that fell with the balance would rise again just as a
    /// player had saved up for it.
    static std::optional<Discount> getAdditionalMovesDiscountForLevel();

private:
    /// The highest id whose new-customer offer has been bought.
    int newCustomOfferUsed_ = 0;
};

} // namespace zovav
