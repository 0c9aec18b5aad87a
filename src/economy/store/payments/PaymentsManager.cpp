// The shops' entries and the payment history. Purchases are in PaymentsManagerBuying.cpp.

#include "economy/store/payments/PaymentsManager.h"

#include "backend/client/Api.h"
#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/store/experiments/AbTests.h"
#include "economy/store/prices/PricelistManager.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/EnumName.h"
#include "services/analytics/AnalyticsManager.h"

#include <numeric>

namespace zovav {
namespace {

using Variant = PaymentsManager::CoinsPopUpVariant;

// A higher-check or weekend offer has to cost more than the highest of this many latest payments.
constexpr int LAST_TRANSACTIONS_TO_CHECK = 3;
// With fewer payments than this, the average is taken over those there are.
constexpr int kTransactionsInAverage = 5;
// From the fifth payment on, the full lists start one step higher: coins_20 in place of coins_10,
// and crystals_2 in place of crystals_1.
constexpr int kTransactionsOfBigBuyer = 5;
// Places count from 0, so 2 is the third entry, coins_110 in both coin lists, and 4 is the fifth,
// coins_510.
constexpr size_t kMostPopularPlace = 2;
constexpr size_t kBestOfferPlace = 4;
// Both keys name flags stored on the device. Under a new name the old flag would no longer be
// found, and the tutorial could come up again.
constexpr const char* STORAGE_PLUS5MOVES_BOUGHT_KEY = "loselevelpopup.bought.plus5";
constexpr const char* STORAGE_LOSELEVEL_PLUS5MOVES_TUTORIAL_KEY = "loselevelpopup.state.plus5tutorial";

constexpr std::array Offer_Default{"coins_10", "coins_55", "coins_110", "coins_250", "coins_510", "coins_1300"};
constexpr std::array Offer_BigPurchases{"coins_20", "coins_55", "coins_110", "coins_250", "coins_510", "coins_1300"};
constexpr std::array kCrystalsDefault{"crystals_1",  "crystals_5",  "crystals_10",
                                      "crystals_20", "crystals_40", "crystals_100"};
constexpr std::array kCrystalsBigPurchases{"crystals_2",  "crystals_5",  "crystals_10",
                                           "crystals_20", "crystals_40", "crystals_100"};

/// The short lists, indexed by `CoinsPopUpVariant`.
constexpr std::array<const char*, 3> kSelectedCoins[] = {{"coins_10", "coins_55", "coins_110"},
                                                         {"coins_10", "coins_55", "coins_250"},
                                                         {"coins_55", "coins_110", "coins_510"},
                                                         {"coins_250", "coins_510", "coins_1300"}};
// Takes the place of the Level1 row from the third payment on, see getSelectedCoinsList.
constexpr std::array COINS_LEVEL1_MAX{"coins_20", "coins_55", "coins_250"};
// Also indexed by `CoinsPopUpVariant`. Each row starts with the pack that ends the row before it.
constexpr std::array<const char*, 2> kSelectedPacks[] = {{"coinspack_2", "coinspack_7"},
                                                         {"coinspack_7", "coinspack_16"},
                                                         {"coinspack_16", "coinspack_32"},
                                                         {"coinspack_32", "coinspack_100"}};

/// The last `count` payments; all of them for 0.
std::span<const int> lastPayments(int count = 0) {
    // The newest payments are at the end. For a history of 5, 10, 20, 50, a count of 3 gives 10,
    // 20, 50, and a count of 5 gives all four. The span looks into the player's record and copies
    // nothing, so use it before the record can change.
    const std::span<const int> history = Api::Instance().currentPlayer().paymentHistory;
    return count > 0 && count < std::ssize(history) ? history.last(count) : history;
}

int64_t sumOf(std::span<const int> payments) {
    // The start value sets the type of the sum; a plain 0 would add up in int.
    return std::accumulate(payments.begin(), payments.end(), int64_t{0});
}

/// The row of the first id that `infoOf` knows at a price that `fits`.
std::shared_ptr<Purchase> firstPriced(ProductId::List ids, auto infoOf, auto fits) {
    // The order of `ids` decides, not the price: the result is the cheapest fitting product only
    // if the list runs from cheap to dear. Ids without info are skipped.
    for (const char* id : ids) {
        if (const auto info = infoOf(id); info && fits(info->price)) {
            return PricelistManager::paymentRow(id);
        }
    }
    return nullptr;
}

bool isAboveRecentPayments(int price) {
    return price > PaymentsManager::getHighestCheck(LAST_TRANSACTIONS_TO_CHECK);
}

} // namespace

void PaymentsManager::init() {
    using namespace ProductId;
    using enum CoinsPurchase::Type;
    initPurchases(InApps_Coins, Coins, getBenefitTypeForCoins());
    initPurchases(InApps_Crystals, Crystals, getBenefitTypeForCrystals());
    initPurchases(InApps_CoinsPacks, CoinsPack, getBenefitTypeForCoins());
    for (const List sales : std::array<List, 5>{kFixedPriceSaleIds, weekendSaleIds, InApps_StarterPacks,
                                                averageCheckIds, higherCheckIds}) {
        initPurchases(sales, Coins, getBenefitTypeForSales());
    }
    // Runs after the shops are built, so NoConfirm wins for an id that also has an entry.
    for (const char* id : kUnconfirmedIds) {
        confirmations_[id] = std::make_shared<PaymentConfirmationInfo>();
        confirmations_[id]->confirmationType = PaymentConfirmationInfo::ConfirmationType::NoConfirm;
    }
    // Last, because the provider can hand over held purchases straight away, and the entries and
    // confirmations should be in place by then.
    listenToPurchases();
}

void PaymentsManager::initPurchases(ProductId::List ids, CoinsPurchase::Type type,
                                    const std::optional<std::string>& extraId) {
    for (const char* id : ids) {
        const auto row = PricelistManager::paymentRow(id);
        const auto product = ProductId::getInAppProduct(id);
        // Skipped without a log here. The id then has no entry, and getCoinsPurchasesList reports
        // it when a shop asks for it.
        if (!row || !product) {
            continue;
        }
        // A row of its own, since an extra benefit changes it for good.
        const auto entry = std::make_shared<CoinsPurchase>(type, std::make_shared<Purchase>(*row));
        entry->product = product;
        entry->iconId = ProductId::coinsPackIconIdById(id).value_or("");
        entry->name = ProductId::coinsPackNameById(id).value_or("");
        entry->registeredConfirmation = std::make_shared<PaymentConfirmationInfo>(entry->confirmationInfo(extraId));
        // The map and the entry share one object, so a change made through the entry also shows in
        // getConfirmationInfo. An id that comes in two lists keeps what the later call built.
        confirmations_[id] = entry->registeredConfirmation;
        coinsPurchases_[id] = entry;
    }
}

PaymentsManager::Entry PaymentsManager::getPurchase(const std::string& id) const {
    const auto found = coinsPurchases_.find(id);
    return found == coinsPurchases_.end() ? nullptr : found->second;
}

PaymentsManager::Entries PaymentsManager::getCoinsPurchasesList(ProductId::List ids) const {
    Entries entries;
    for (const char* id : ids) {
        if (const Entry entry = getPurchase(id)) {
            entries.push_back(entry);
        } else {
            Log::error("The shop has no entry for {}", id);
        }
    }
    return entries;
}

PaymentsManager::Entries PaymentsManager::getPurchaseList(ProductId::List ids) const {
    const auto mark = [&](size_t place, CoinsPurchase::Offer offer) {
        // The size check lets lists shorter than five through. Entries are shared and the mark is
        // not taken back, so it also shows in other lists that hold the same entry.
        if (const Entry entry = place < ids.size() ? getPurchase(ids[place]) : nullptr) {
            entry->offer = offer;
        }
    };
    mark(kMostPopularPlace, CoinsPurchase::Offer::MostPopular);
    mark(kBestOfferPlace, CoinsPurchase::Offer::BestOffer);
    return getCoinsPurchasesList(ids);
}

PaymentsManager::Entries PaymentsManager::getCoinsList() const {
    return getPurchaseList(getTransactionsCount() >= kTransactionsOfBigBuyer ? Offer_BigPurchases : Offer_Default);
}

PaymentsManager::Entries PaymentsManager::getCrystalsList() const {
    const bool isBigBuyer = getTransactionsCount() >= kTransactionsOfBigBuyer;
    return getPurchaseList(isBigBuyer ? kCrystalsBigPurchases : kCrystalsDefault);
}

PaymentsManager::Entries PaymentsManager::getSelectedCoinsList() const {
    const Variant level = getPurchasesLevel();
    // Three payments of 1 give Level1 and a count of 3, hence COINS_LEVEL1_MAX; with two of them
    // it is still the Level1 row.
    const bool isRegular = level == Variant::Level1 && getTransactionsCount() > 2;
    return getCoinsPurchasesList(isRegular ? COINS_LEVEL1_MAX : kSelectedCoins[static_cast<int>(level)]);
}

ProductId::List PaymentsManager::getSelectedCoinsPacksIdList() {
    // The cast is a valid index because getPurchasesLevel returns Default to Level3, which are 0
    // to 3, and not FullList.
    return kSelectedPacks[static_cast<int>(getPurchasesLevel())];
}

Variant PaymentsManager::getPurchasesLevel() {
    const float average = getAverageCheck();
    // The average covers the last five payments, the count the whole history. A single payment of
    // 50 therefore gives Level2, while payments of 50 and 10 average 30 and give Level3.
    if (average >= 20 && getTransactionsCount() > 1) {
        return Variant::Level3;
    }
    if (average >= 7) {
        return Variant::Level2;
    }
    return hasMadeRealPayments() ? Variant::Level1 : Variant::Default;
}

int PaymentsManager::getCoinsQuantityForPurchase(const std::string& purchaseId) const {
    const Entry entry = getPurchase(purchaseId);
    // Asks for the experiment's benefit at each call instead of using the one that init saw. An id
    // without an entry gives 0.
    return entry ? entry->getGift(ExtraSalesPurchaseKey()).coins : 0;
}

std::optional<std::string> PaymentsManager::ExtraSalesPurchaseKey() {
    return AbTestCoinsPopUp::getSaleExtraBenefitType();
}

std::optional<std::string> PaymentsManager::MiniCoinsPurchaseKey() {
    return AbTestCoinsPopUp::getCoinsExtraBenefitType();
}

std::optional<PaymentConfirmationInfo> PaymentsManager::getConfirmationInfo(const std::string& productId) const {
    const auto found = confirmations_.find(productId);
    // Hands out a copy, so a caller cannot alter the registered confirmation.
    return found == confirmations_.end() ? std::nullopt : std::optional(*found->second);
}

int PaymentsManager::getTransactionsCount() {
    return static_cast<int>(lastPayments().size());
}

int64_t PaymentsManager::getTotalCheck() {
    return sumOf(lastPayments());
}

float PaymentsManager::getAverageCheck() {
    const std::span<const int> payments = lastPayments(kTransactionsInAverage);
    // An empty history gives 0 and avoids the division by zero. The casts keep the fraction: 5 and
    // 10 average 7.5, which is enough for Level2, where 4 and 9 with 6.5 are not.
    return payments.empty() ? 0 : static_cast<float>(sumOf(payments)) / static_cast<float>(payments.size());
}

int PaymentsManager::getHighestCheck(int lastTransactionsOnly) {
    const std::span<const int> payments = lastPayments(lastTransactionsOnly);
    // The 0 for an empty history makes any positive price count as above the recent payments.
    return payments.empty() ? 0 : std::ranges::max(payments);
}

std::shared_ptr<Purchase> PaymentsManager::getAverageCheckPurchase(ProductId::List ids) {
    // In whole numbers, so that a price exactly at the threshold counts.
    const auto isNearMean = [](int price) {
        // Means price >= 4/5 of the mean over the whole history, not over the last five. Payments
        // of 10, 20 and 30 give 15 * price >= 240, so 16 fits and 15 does not. Starting with
        // int64_t keeps the whole product in 64 bits. Without payments it reads 0 >= 0, and the
        // first id with a price is taken.
        return int64_t{5} * price * getTransactionsCount() >= 4 * getTotalCheck();
    };
    const auto row = firstPriced(ids, ProductId::checkInfoById, isNearMean);
    // The fallback comes from averageCheckIds, whichever list was passed in.
    return row ? row : PricelistManager::paymentRow(ProductId::averageCheckIds.back());
}

std::shared_ptr<Purchase> PaymentsManager::getHigherCheckPurchase(ProductId::List ids) {
    // After payments of 50, 5, 20 and 10, the last three have a maximum of 20: a price of 20 does
    // not fit, 21 does, and the older 50 plays no part.
    return firstPriced(ids, ProductId::checkInfoById, isAboveRecentPayments);
}

std::shared_ptr<Purchase> PaymentsManager::getWeekendSale() {
    return firstPriced(ProductId::weekendSaleIds, ProductId::weekendInfoById, isAboveRecentPayments);
}

void PaymentsManager::savePlayerBoughtPlus5Moves() {
    KeyValue::writeBool(STORAGE_PLUS5MOVES_BOUGHT_KEY, true);
}

void PaymentsManager::savePlayerPlus5MovesTutorial() {
    KeyValue::writeBool(STORAGE_LOSELEVEL_PLUS5MOVES_TUTORIAL_KEY, true);
}

bool PaymentsManager::canShowPlus5MovesTutorial() {
    const int level = playerNextLevel();
    // Every condition must hold: no payment so far, an early enough level, neither flag set, and
    // at least one loss on the level to be played next.
    return !hasMadeRealPayments() && level <= GameStory::MAX_LEVEL_FOR_PLUS5MOVES_TUTORIAL &&
           !KeyValue::readBool(STORAGE_PLUS5MOVES_BOUGHT_KEY) &&
           !KeyValue::readBool(STORAGE_LOSELEVEL_PLUS5MOVES_TUTORIAL_KEY) &&
           AnalyticsManager::Instance().getLosesOnCurrentLevel(level) > 0;
}

std::string toString(Variant variant) {
    // FullList is spelled out by hand. The other names come from the enumerators themselves, so
    // renaming one changes what analytics receives.
    return std::string(variant == Variant::FullList ? "FullList" : enumName(variant));
}

} // namespace zovav
