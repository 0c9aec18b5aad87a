/*
 * Defines the product ids as compile-time constants and arrays that other code loops over or
 * indexes. Only <array> is included, so a tool can use the ids without the game's other headers.
 * Order matters in places: some tables elsewhere are matched to these arrays by position, so a new
 * id needs its entry there too.
 */
#pragma once

#include <array>

// The id of everything that the game sells. The resource builder checks the price list against these.
namespace zovav::ProductId {

inline constexpr const char* InApp_StarterPack = "starter_pack_6";
// Unlike the other InApp_ constants, this one is not in the fixed price table: it belongs to
// InApps_StarterPacks and gets its price from the price list.
inline constexpr const char* InApp_StarterPack5 = "st_pack_5";
inline constexpr const char* InApp_SalePack = "sale_pack";
inline constexpr const char* InApp_PromoSale = "promo_sale";
inline constexpr const char* InApp_PiggyBank = "piggy_bank";
inline constexpr const char* InApp_TurnOffAds = "turn_off_ads";
inline constexpr const char* InApp_Decor = "decor_3";
inline constexpr const char* InApp_DecorDailyBonusOfferLow = "decor_daily_bonus_offer";
inline constexpr const char* InApp_DecorDailyBonusOfferMiddle = "decor_daily_bonus_offer_middle";
inline constexpr const char* InApp_DecorDailyBonusOfferHigh = "decor_daily_bonus_offer_high";
inline constexpr const char* InApp_BattlePassRoyaleTicketLow = "battle_pass_royale_ticket";
inline constexpr const char* InApp_BattlePassRoyaleTicketMiddle = "battle_pass_royale_ticket_middle";
inline constexpr const char* InApp_BattlePassRoyaleTicketHigh = "battle_pass_royale_ticket_high";

// initPurchases looks up the ids of this array, and of the other money arrays down to
// higherCheckIds, among the "payments" rows. An id without a row is not registered.
inline constexpr std::array InApps_Coins{"coins_10",  "coins_20",  "coins_55",  "coins_110",
                                         "coins_250", "coins_510", "coins_1300"};
inline constexpr std::array InApps_Crystals{"crystals_1",  "crystals_2",  "crystals_5",  "crystals_10",
                                            "crystals_20", "crystals_40", "crystals_100"};
// Position sets the icon and the name: the third id gets "coins-pack3" and "Animals Pack".
// Reordering needs the same move in kCoinsPackNames.
inline constexpr std::array InApps_CoinsPacks{"coinspack_2",  "coinspack_7",  "coinspack_16",
                                              "coinspack_32", "coinspack_55", "coinspack_100"};
inline constexpr std::array InApps_StarterPacks{"st_pack_3", InApp_StarterPack5, "st_pack_7"};
// The weekend sale's old-price factors follow this order, so an id added or moved here needs the
// same change there.
inline constexpr std::array weekendSaleIds{"weekend_sale",   "weekend_sale_2", "weekend_sale_3",
                                           "weekend_sale_4", "weekend_sale_5", "weekend_sale_6"};
// Each id has an entry in checkInfos, which supplies the discount and the old price; without one
// the discount falls back to 0.
inline constexpr std::array averageCheckIds{"ac_sale_2", "ac_sale_3",  "ac_sale_4",  "ac_sale_7",
                                            "ac_sale_9", "ac_sale_13", "ac_sale_19", "ac_sale_27"};
inline constexpr std::array higherCheckIds{"hc_sale_4", "hc_sale_8", "hc_sale_16", "hc_sale_30", "hc_sale_70"};

/// Sold like the coins of a sale.
inline constexpr std::array kFixedPriceSaleIds{InApp_StarterPack, InApp_SalePack, InApp_PromoSale};
/// Their own screens show the result of a purchase.
inline constexpr std::array kUnconfirmedIds{InApp_PiggyBank,
                                            InApp_TurnOffAds,
                                            InApp_DecorDailyBonusOfferLow,
                                            InApp_DecorDailyBonusOfferMiddle,
                                            InApp_DecorDailyBonusOfferHigh,
                                            InApp_BattlePassRoyaleTicketLow,
                                            InApp_BattlePassRoyaleTicketMiddle,
                                            InApp_BattlePassRoyaleTicketHigh,
                                            InApp_Decor};

// Bought with coins.

inline constexpr const char* kLoseVideoCoins = "loseVideoCoins";
inline constexpr std::array kLivesAndMovesIds{
    "refill_lives_small", "refill_lives",       "additional_moves",          "additional_moves_2",
    "additional_moves_3", "additional_moves_4", "additional_moves_discount", "additional_moves_no_lives_discount"};
/// Indexed by `Booster`. A pack's id is one of these and a suffix.
inline constexpr std::array kBoosterPrefixes{"bomb", "stripes", "start_moves5", "start_bomb", "start_super"};
// A prefix and a suffix make up an id: "bomb" and "_x3" give "bomb_x3".
inline constexpr std::array kBoosterPackSuffixes{"_x1", "_x3", "_x9", "_x18"};

} // namespace zovav::ProductId
