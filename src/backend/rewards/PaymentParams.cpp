#include "backend/rewards/PaymentParams.h"

#include <array>

namespace zovav {
namespace {

// clang-format off
constexpr std::array kRefererNames{
    "Unknown", "AdditionalMovesPopUp", "LivesPopUp", "LevelScene", "StartLevelPopUp", "RestoredPurchase",
    "StarterPackPopUp", "WeekendSalePopUp", "HolidaySalePopUp", "ChooseLevelScene", "MapTasks", "PiggyEventPopUp",
    "BonusCollectionScene", "SelectAnimalScene", "LoseLevelPopUp", "Paywall", "TurnOffAdsPopUp",
    "DecorDailyBonusOffer", "BattlePassRoyaleTicket"};
constexpr std::array kPaymentNames{
    "None", "Coins", "Transaction_1", "WeekendSale", "SeasonalSale", "Decor", "Lives", "Moves", "Moves_Discount",
    "Boosters", "AverageCheck", "HigherCheck", "Crystals", "CoinsPack", "StarterPacks", "LoseVideoCoins",
    "DisableAds", "DecorDailyBonusOffer", "BattlePassRoyaleTicket"};
// clang-format on

static_assert(kRefererNames.size() == static_cast<size_t>(RefererCategory::BattlePassRoyaleTicket) + 1);
static_assert(kPaymentNames.size() == static_cast<size_t>(PaymentCategory::BattlePassRoyaleTicket) + 1);

} // namespace

std::string toString(RefererCategory category) {
    return kRefererNames.at(static_cast<size_t>(category));
}

std::string toString(PaymentCategory category) {
    return kPaymentNames.at(static_cast<size_t>(category));
}

} // namespace zovav
