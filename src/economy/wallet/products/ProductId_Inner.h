#pragma once

#include "backend/rewards/Products.h"
#include "match3/engine/Booster.h"

namespace zovav {

/// The texts of a kind of booster, translated but for the purchase label.
struct BoosterInfo {
    Booster booster = Booster::Bomb;
    std::string title;
    std::string description;
    std::string purchaseLabel; ///< A translation key with {added_count}.
    std::string usageDescription;

    /// What to show when a pack of `quantity` has been bought.
    PaymentConfirmationInfo createConfirmation(int quantity) const;
};

/// The products that cost coins, at the prices of the current price list.
namespace ProductId_Inner {

InnerProduct RefillLivesSmall();
InnerProduct RefillLivesFull();
InnerProduct AdditionalMoves();
InnerProduct AdditionalMoves2();
InnerProduct AdditionalMoves3();
InnerProduct AdditionalMoves4();
InnerProduct AdditionalMovesDiscount();
/// Comes with a spell of unlimited lives.
InnerProduct AdditionalMovesNoLivesDiscount();
InnerProduct LoseVideoCoins();

/// The kind's packs, from the smallest, at the prices of their first use in the process. One that the price list
/// lacks, or that is empty, is logged and left out.
const std::vector<InnerProduct>& getBoosterPurhcases(Booster booster);

/// Made on first use, and again after a change of language.
const BoosterInfo& getBoosterInfo(Booster booster);

} // namespace ProductId_Inner

} // namespace zovav
