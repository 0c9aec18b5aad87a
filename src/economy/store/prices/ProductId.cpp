/*
 * Registers the real-money products with the payment provider and answers questions about them by
 * id. init adds the products first and starts the provider afterwards; prices come from the price
 * list or, for some products, from a fixed table. The comparison data for sales and the names and
 * icons of coin packs come from tables and arrays, not from the provider, so those lookups do not
 * depend on init.
 */
#include "economy/store/prices/ProductId.h"

#include "economy/store/payments/PaymentProvider.h"
#include "economy/store/prices/PricelistManager.h"
#include "framework/text/Translation.h"

#include <map>

namespace zovav::ProductId {
namespace {

struct FixedPrice {
    const char* id;
    PaymentCategory category;
    int dollars;
};

// These prices are set here, so initInApps registers the products without asking the price list.
constexpr FixedPrice kFixedPrices[] = {
    {InApp_StarterPack, PaymentCategory::Transaction_1, 6},
    {InApp_SalePack, PaymentCategory::SeasonalSale, 6},
    {InApp_PromoSale, PaymentCategory::Transaction_1, 1},
    {InApp_PiggyBank, PaymentCategory::Coins, 6},
    {InApp_TurnOffAds, PaymentCategory::DisableAds, 6},
    {InApp_DecorDailyBonusOfferLow, PaymentCategory::DecorDailyBonusOffer, 7},
    {InApp_DecorDailyBonusOfferMiddle, PaymentCategory::DecorDailyBonusOffer, 10},
    {InApp_DecorDailyBonusOfferHigh, PaymentCategory::DecorDailyBonusOffer, 15},
    {InApp_BattlePassRoyaleTicketLow, PaymentCategory::BattlePassRoyaleTicket, 5},
    {InApp_BattlePassRoyaleTicketMiddle, PaymentCategory::BattlePassRoyaleTicket, 7},
    {InApp_BattlePassRoyaleTicketHigh, PaymentCategory::BattlePassRoyaleTicket, 9},
    {InApp_Decor, PaymentCategory::Decor, 3},
};

// An entry holds the whole-dollar price, the discount and the id of the product to compare with.
// For "hc_sale_8" that is 8, 20 and "coins_110", whose registered price is then looked up through
// priceById. The compared id should therefore be one that init registers.
const std::map<std::string, SalePurchaseInfo> checkInfos{
    {"hc_sale_4", {4, 20, "coins_55"}},     {"hc_sale_8", {8, 20, "coins_110"}},
    {"hc_sale_16", {16, 20, "coins_250"}},  {"hc_sale_30", {30, 20, "coins_510"}},
    {"hc_sale_70", {70, 20, "coins_1300"}}, {"ac_sale_2", {2, 30, "ac_sale_3"}},
    {"ac_sale_3", {3, 30, "ac_sale_4"}},    {"ac_sale_4", {4, 20, "coins_55"}},
    {"ac_sale_7", {7, 30, "coins_110"}},    {"ac_sale_9", {9, 30, "ac_sale_13"}},
    {"ac_sale_13", {13, 30, "ac_sale_19"}}, {"ac_sale_19", {19, 30, "ac_sale_27"}},
    {"ac_sale_27", {27, 30, "coins_510"}},
};

// Only the price is given here: the discount stays 0 and oldPriceId empty, as the weekend sale
// works out both figures itself.
const std::map<std::string, SalePurchaseInfo> weekendInfos{
    {"weekend_sale", {2}},    {"weekend_sale_2", {5}},  {"weekend_sale_3", {10}},
    {"weekend_sale_4", {20}}, {"weekend_sale_5", {40}}, {"weekend_sale_6", {100}},
};

/// In the order of `InApps_CoinsPacks`.
constexpr std::array kCoinsPackNames{TRANSLATABLE("Home Pack"),    TRANSLATABLE("Vantrel Pack"),
                                     TRANSLATABLE("Animals Pack"), TRANSLATABLE("Super Pack"),
                                     TRANSLATABLE("Castle Pack"),  TRANSLATABLE("VIP Pack")};
// coinsPackNameById indexes the names with a position found in the ids, so the lengths must agree.
// The order is not checked.
static_assert(kCoinsPackNames.size() == InApps_CoinsPacks.size());

void addProduct(const std::string& id, PaymentCategory category, int dollars) {
    // Whole dollars become cents less one: 6 gives 599 with two decimals, so 5.99. The figure must
    // be at least 1 to give a positive amount.
    const Decimal oneCentLess{int64_t{dollars} * 100 - 1, 2};
    PaymentProvider::Instance().addProduct(id, InAppProduct::create(category, oneCentLess, "USD"));
}

void initPurchases(List ids, PaymentCategory category) {
    for (const char* id : ids) {
        if (const auto row = PricelistManager::paymentRow(id)) {
            addProduct(id, category, row->price);
        } else {
            Log::error("InApp price missing in price list {}", id);
        }
    }
}

void initInApps() {
    initPurchases(InApps_Coins, PaymentCategory::Coins);
    initPurchases(InApps_Crystals, PaymentCategory::Crystals);
    initPurchases(weekendSaleIds, PaymentCategory::WeekendSale);
    for (const FixedPrice& product : kFixedPrices) {
        addProduct(product.id, product.category, product.dollars);
    }
    initPurchases(averageCheckIds, PaymentCategory::AverageCheck);
    initPurchases(higherCheckIds, PaymentCategory::HigherCheck);
    initPurchases(InApps_CoinsPacks, PaymentCategory::CoinsPack);
    initPurchases(InApps_StarterPacks, PaymentCategory::StarterPacks);
}

std::optional<SalePurchaseInfo> findInfo(const std::map<std::string, SalePurchaseInfo>& table, const std::string& id) {
    return table.contains(id) ? std::optional(table.at(id)) : std::nullopt;
}

std::optional<size_t> coinsPackIndex(const std::string& id) {
    // The elements are C strings but id is a std::string, so the search compares text, not
    // pointers.
    const auto found = std::ranges::find(InApps_CoinsPacks, id);
    return found == InApps_CoinsPacks.end() ? std::nullopt : std::optional<size_t>(found - InApps_CoinsPacks.begin());
}

} // namespace

void init() {
    PaymentProvider& provider = PaymentProvider::Instance();
    if (!provider.hasProducts()) {
        initInApps();
        provider.init();
    }
}

std::shared_ptr<InAppProduct> getInAppProduct(const std::string& id) {
    return PaymentProvider::Instance().getProduct(id);
}

std::optional<InAppPrice> priceById(const std::string& id) {
    const auto product = getInAppProduct(id);
    return product ? std::optional(product->price) : std::nullopt;
}

std::optional<SalePurchaseInfo> checkInfoById(const std::string& id) {
    return findInfo(checkInfos, id);
}

std::optional<SalePurchaseInfo> weekendInfoById(const std::string& id) {
    return findInfo(weekendInfos, id);
}

std::optional<std::string> coinsPackIconIdById(const std::string& coinsPackId) {
    const auto index = coinsPackIndex(coinsPackId);
    // Icon numbers start at 1: "coinspack_16" has index 2 and gives "coins-pack3".
    return index ? std::optional("coins-pack" + std::to_string(*index + 1)) : std::nullopt;
}

std::optional<std::string> coinsPackNameById(const std::string& coinsPackId) {
    const auto index = coinsPackIndex(coinsPackId);
    return index ? std::optional(Translation::_(kCoinsPackNames[*index])) : std::nullopt;
}

} // namespace zovav::ProductId
