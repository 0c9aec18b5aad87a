#pragma once

#include <optional>
#include <string>

namespace zovav {

/// Where a purchase or a spend of coins was started.
enum class RefererCategory {
    Unknown,
    AdditionalMovesPopUp,
    LivesPopUp,
    LevelScene,
    StartLevelPopUp,
    RestoredPurchase,
    StarterPackPopUp,
    WeekendSalePopUp,
    HolidaySalePopUp,
    ChooseLevelScene,
    MapTasks,
    PiggyEventPopUp,
    BonusCollectionScene,
    SelectAnimalScene,
    LoseLevelPopUp,
    Paywall,
    TurnOffAdsPopUp,
    DecorDailyBonusOffer,
    BattlePassRoyaleTicket,
};

/// What kind of goods a product is.
enum class PaymentCategory {
    None,
    Coins,
    Transaction_1,
    WeekendSale,
    SeasonalSale,
    Decor,
    Lives,
    Moves,
    Moves_Discount,
    Boosters,
    AverageCheck,
    HigherCheck,
    Crystals,
    CoinsPack,
    StarterPacks,
    LoseVideoCoins,
    DisableAds,
    DecorDailyBonusOffer,
    BattlePassRoyaleTicket,
};

/// The enumerator's name, as analytics reports it.
std::string toString(RefererCategory category);
std::string toString(PaymentCategory category);

/// The context of a spend of coins.
struct PurchaseReferer {
    RefererCategory referer = RefererCategory::Unknown;
    std::string refererId; ///< A finer place, such as a sale's id.
};

/// The context of a real-money purchase.
struct PaymentParams {
    RefererCategory referer = RefererCategory::Unknown;
    std::string refererId;
    std::optional<std::string> extraId;    ///< Tells the backend which bundle to grant.
    bool allowFrontendFulfillment = false; ///< A check that is still processing counts as a success.
};

} // namespace zovav
