#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/rewards/BonusGift.h"
#include "backend/rewards/PaymentParams.h"
#include "platform/ports/StorePort.h"
#include "tracking/InAppPrice.h"

namespace zovav {

/// What the pop-up after a purchase shows.
struct PaymentConfirmationInfo {
    enum class ConfirmationType { NoConfirm, Confirm };

    static constexpr int kCoinsIcon = 7;
    static constexpr int kCrystalsIcon = 8;

    ConfirmationType confirmationType = ConfirmationType::Confirm;
    int icon = kCoinsIcon;
    int quantity = 0;         ///< Fills in {added_count}.
    std::string successLabel; ///< A translation key.
    std::string failLabel;    ///< A translation key.
};

/// A product bought with coins.
struct InnerProduct : JsonRecord<InnerProduct> {
    int coinsPrice = 0;
    std::string serverId;
    PaymentCategory category = PaymentCategory::None;
    std::optional<PaymentConfirmationInfo> confirmationInfo;
    std::optional<OrderedMap<Booster, int>> boosterBenefits;
    int64_t unlimitedLivesTime = 0;

    /// Replaces any earlier count of that kind.
    void addBoosterQuantity(Booster booster, int quantity);

    void describe(JsonFields& json);
};

/// A product bought with real money.
struct InAppProduct {
    static InAppProduct create(PaymentCategory category, Decimal amount, const std::string& currency);

    std::string id;
    std::string storeId;
    InAppPrice price; ///< The price list's, until the store gives the local one.
    bool isNonConsumable = false;
    std::optional<StoreProduct> storeProduct; ///< Known once the store has initialised.
    InAppPrice virtualPrice;                  ///< Always the price list's, in US dollars.
    bool isPending = false;                   ///< The store holds a purchase of it that is not confirmed.
    PaymentCategory category = PaymentCategory::None;
};

/// Another bundle for a row of the price list, which an experiment picks by its id.
struct ExtraBenefit : JsonRecord<ExtraBenefit> {
    BonusGift gift;
    std::string id;

    void describe(JsonFields& json);
};

/// A row of the price list.
struct Purchase : JsonRecord<Purchase> {
    BonusGift gift;
    std::string id;
    int price = 0; ///< In coins or in whole US dollars, by the list that it is in.
    OrderedMap<std::string, ExtraBenefit> extraBenefits;

    void describe(JsonFields& json);
};

/// An entry of the coin, crystal or coin-pack shop.
struct CoinsPurchase {
    enum class Type { Coins = 1, Crystals = 2, CoinsPack = 3 };
    enum class Offer { None, BestOffer, MostPopular };

    CoinsPurchase(Type type, std::shared_ptr<Purchase> purchase) : type(type), curPurchase(std::move(purchase)) {}

    /// The row's bundle. The coins of its extra benefit `extraId`, if it has one, replace the row's own for good.
    const BonusGift& getGift(const std::optional<std::string>& extraId) const;

    /// What to show once the bundle of `getGift(extraId)` has been bought.
    PaymentConfirmationInfo confirmationInfo(const std::optional<std::string>& extraId) const;

    Type type;
    std::shared_ptr<InAppProduct> product;
    Offer offer = Offer::None;
    std::string name;   ///< Coin packs only; translated.
    std::string iconId; ///< Coin packs only.
    std::shared_ptr<Purchase> curPurchase;
    /// The confirmation that the payments manager has registered for the row; `getGift` keeps its quantity current.
    std::shared_ptr<PaymentConfirmationInfo> registeredConfirmation;
};

/// How a purchase in the store ended.
struct PaymentResult : JsonRecord<PaymentResult> {
    bool canceled = false;
    bool canceledNetworkError = false; ///< The backend gave no payment id.
    bool canBeTroubleshooted = false;
    std::string paymentId;
    std::string transactionId;
    std::optional<StoreProduct> storeProduct;
    std::shared_ptr<InAppProduct> product;
    PaymentCategory category = PaymentCategory::None;
    PaymentParams paymentParams;

    void describe(JsonFields& json);
};

} // namespace zovav
