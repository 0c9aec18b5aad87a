/*
 * Defines the kinds of sale: when each may start, how long it runs, what it sells and at what
 * saving. saleKinds gives the table of ids and creators. Creating a sale object can already pick
 * its product: the weekend, planned and holiday kinds do so in a member initializer and keep that
 * pick, so price, discount and pop-up refer to the same product. The starter pack's finished flag
 * and the weekend look must outlive the object, so they are kept in KeyValue. For a new weekend,
 * onSaleStart has to run before the look is read.
 */
#include "economy/store/sales/SaleKinds.h"

#include "backend/client/Api.h"
#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/store/prices/PricelistManager.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/store/sales/SalePopUps.h"
#include "economy/store/sales/StarterPackRoute.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "framework/storage/KeyValue.h"
#include "framework/text/Translation.h"
#include "framework/util/EnumName.h"
#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"

#include <chrono>
#include <cmath>

namespace zovav {
namespace {

using Style = SaleWithBoostersPopUp::SaleTypeState;

constexpr int64_t kHour = TimeUtilsMS::kHour;

std::string idOf(const std::shared_ptr<Purchase>& row) {
    return row ? row->id : "";
}

/// Once in a player's life. Past its end it stays, as a last chance, until it is bought or declined.
class NewStarterPackSaleInfo : public ISaleInfo {
public:
    std::string getSaleId() const override { return kStarterPackSaleId; }
    std::string getSaleTitle() const override { return ""; }
    std::string getSaleIconTitle() const override { return ""; }
    std::string getSaleButtonPrefabId() const override { return "NewStarterPack"; }
    std::string getPurchaseId(int) const override { return ProductId::InApp_StarterPack5; }
    std::optional<InAppPrice> getOldPrice(int) const override { return ProductId::priceById("ac_sale_27"); }
    int getDiscount(int) const override { return 80; }
    int64_t getDuration() const override { return 8 * kHour; }
    bool shouldFinishOnExpire() const override { return false; }
    MiniRoute getCustomRoute() const override { return StarterPackRoute::miniRoute; }

    bool getStartCondition() const override {
        const int level = playerNextLevel();
        return level >= GameStory::NEW_STARTER_PACK_LEVEL && level <= GameStory::NEW_STARTER_PACK_LEVEL_MAX_LEVEL &&
               !KeyValue::readBool(kFinishedKey);
    }

    void createPopUp(GameScene& scene, const Sale& sale, CallbackVoid callback) const override {
        StarterPackRoute::startRoute(scene, sale, std::move(callback));
    }

    /// Bought or declined, the pack puts its outfit on the pets, once: a pack started again from the test panel
    /// leaves what they have worn since.
    void onSaleFinish() override {
        if (KeyValue::readBool(kFinishedKey)) {
            return;
        }
        // Set before the checks below, so a pack without a row or with a wrong number of
        // modifications also counts as finished, and a repeated call raises no second signal.
        KeyValue::writeBool(kFinishedKey, true);
        const auto row = PricelistManager::paymentRow(getPurchaseId(0));
        if (!row || row->gift.modifications.empty()) {
            return;
        }
        if (row->gift.modifications.size() != 2) {
            Log::error("Wrong number of modifications for Starter Pack: {}. Should be 2",
                       row->gift.modifications.size());
            return;
        }
        for (const SerOneAnimalModification& modification : row->gift.modifications) {
            SaleManager::Instance().signalOnOutfitGiven.raiseGuarded(modification);
        }
    }

private:
    static constexpr const char* kFinishedKey = "starter_pack.has_sale_finished";
};

/// For players who have not paid in their first ten days.
class Discount90SaleInfo : public ISaleInfo {
public:
    std::string getSaleId() const override { return "Discount90"; }
    std::string getSaleTitle() const override { return Translation::_("Offer"); }
    std::string getSaleIconTitle() const override { return getSaleTitle(); }
    std::string getSaleButtonPrefabId() const override { return "SpecialSale"; }
    std::string getPurchaseId(int) const override { return ProductId::InApp_PromoSale; }
    std::optional<InAppPrice> getOldPrice(int) const override { return ProductId::priceById("coins_110"); }
    int getDiscount(int) const override { return 90; }
    int64_t getDuration() const override { return kHour; }
    int64_t getPopUpInterval() const override { return 45 * TimeUtilsMS::kMinute; }

    bool getStartCondition() const override {
        const int64_t age = TimeUtilsMS::Now() - Api::Instance().currentPlayer().created;
        return !PaymentsManager::hasMadeRealPayments() && age > 10 * TimeUtilsMS::kDay &&
               SaleManager::lastSaleTimeIsAppropriate() && SaleManager::levelIsAppropriate();
    }

    void createPopUp(GameScene& scene, const Sale& sale, CallbackVoid callback) const override {
        SaleWithCoinsPopUp::showPopUp(scene, sale, callback);
    }
};

/// From Friday 20:00 to Sunday 22:00, each time in another look than the last.
class WeekendSaleInfo : public ISaleInfo {
public:
    std::string getSaleId() const override { return kWeekendSaleId; }
    std::string getSaleTitle() const override { return Translation::_("Weekend Sale"); }
    std::string getPurchaseId(int) const override { return purchaseId_; }
    // From Friday 20:00 to Sunday 22:00 is 50 hours; a start on Sunday at 21:00 gets the one hour
    // left.
    int64_t getDuration() const override { return timeOnSunday(0, 22) - TimeUtilsMS::Now(); }
    int64_t getSameSaleInterval() const override { return 4 * TimeUtilsMS::kDay; }
    int64_t getPopUpInterval() const override { return 3 * kHour; }
    // The enumerator's name serves as the prefab key, so renaming one also changes the key looked
    // up in the icon storage.
    std::string getSaleButtonPrefabId() const override { return std::string(enumName(style())); }

    bool getStartCondition() const override {
        const int64_t now = TimeUtilsMS::Now();
        // On Friday at 21:00 the coming Sunday is two days off, so the window opened an hour ago.
        // On Monday it is six days off and its Friday still lies ahead, which gives false.
        return SaleManager::levelIsAppropriate() && now >= timeOnSunday(-2, 20) && now < timeOnSunday(0, 22);
    }

    std::optional<InAppPrice> getOldPrice(int) const override {
        std::optional<InAppPrice> price = ProductId::priceById(purchaseId_);
        if (price) {
            // The factor counts ten-thousandths, hence four more decimals: 1.99 is 199 units,
            // times 25075 gives 4989925 with six decimals, or 4.989925, which rounds to 4.99.
            const Decimal exact{price->amount.units * oldPriceFactor(), price->amount.decimals + 4};
            price->amount = exact.rounded(price->amount.decimals);
        }
        return price;
    }

    int getDiscount(int) const override {
        // 1e6 / factor is the new price as a percentage of the old one. Factor 25075 gives 39.88,
        // so the discount is 60. Without a registered price the result is 0, just as getOldPrice
        // then has none.
        return ProductId::priceById(purchaseId_) ? static_cast<int>(std::lrint(100 - 1e6 / oldPriceFactor())) : 0;
    }

    void onSaleStart() override {
        std::vector others(kStyles.begin(), kStyles.end());
        // Removing the last look first keeps the next one different. A stored number that is not
        // one of the four removes nothing, so at least three are left to draw from.
        std::erase(others, static_cast<Style>(KeyValue::readInt(kStyleKey)));
        KeyValue::writeInt(kStyleKey, static_cast<int>(URandom::getArrayRandomElement(others)));
    }

    void createPopUp(GameScene& scene, const Sale& sale, CallbackVoid callback) const override {
        SaleWithBoostersPopUp::showPopUp(scene, sale, style(), callback);
    }

private:
    static constexpr const char* kStyleKey = "weekend.sale.style";
    static constexpr std::array kStyles{Style::Weekend, Style::StarterPack, Style::DogStyle, Style::GrannyStyle};

    static Style style() {
        const auto stored = static_cast<Style>(KeyValue::readInt(kStyleKey));
        return std::ranges::count(kStyles, stored) > 0 ? stored : Style::Weekend;
    }

    /// That local hour of the coming Sunday (today, if it is one), or of a day so many days from it.
    static int64_t timeOnSunday(int offset, int hour) {
        using namespace std::chrono;
        const DateTime now = TimeUtilsMS::getLocalTime(TimeUtilsMS::Now());
        const sys_days today = year(now.year) / now.month / now.day;
        // Subtracting weekdays gives 0 to 6 days, never a negative number: 2 from a Friday, 0 on a
        // Sunday, 6 from a Monday. An offset of -2 then means the Friday before. Calendar days are
        // added before the hour is set, so a month's end needs no special case.
        const year_month_day date = today + (Sunday - weekday(today)) + days(offset);
        return TimeUtilsMS::getTime({static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                                     static_cast<int>(unsigned{date.day()}), hour});
    }

    /// In ten-thousandths: what turns each price in dollars into a round old one.
    int oldPriceFactor() const {
        // In the order of weekendSaleIds. The second id at 4.99 gives 4.99 * 2.2024 = 10.989976,
        // so 10.99. A new id there needs a factor at the same position here, as the index is taken
        // from the ids. An unknown id gets 20000, which doubles the price.
        constexpr std::array kFactors{25075, 22024, 20010, 20005, 17502, 20001};
        const auto& ids = ProductId::weekendSaleIds;
        const auto found = std::ranges::find(ids, purchaseId_);
        return found == ids.end() ? 20000 : kFactors[found - ids.begin()];
    }

    std::string purchaseId_ = idOf(PaymentsManager::getWeekendSale());
};

/// A little above the recent payments; or, once the player has stopped paying, near the usual one.
class AutomaticPlannedSaleInfo : public ISaleInfo {
public:
    std::string getSaleId() const override { return "AutomaticPlannedSale"; }
    std::string getSaleTitle() const override { return Translation::_("Limited offer"); }
    std::string getSaleButtonPrefabId() const override { return "StarterPack"; }
    std::string getPurchaseId(int) const override { return purchaseId_; }
    std::optional<InAppPrice> getOldPrice(int) const override { return ProductId::priceById(comparison().oldPriceId); }
    int getDiscount(int) const override { return comparison().discount; }
    int64_t getPopUpInterval() const override { return 3 * kHour; }

    bool getStartCondition() const override {
        return SaleManager::lastPurchaseTimeIsAppropriate() && SaleManager::lastSaleTimeIsAppropriate() &&
               SaleManager::levelIsAppropriate();
    }

    int64_t getDuration() const override {
        const int payments = PaymentsManager::getTransactionsCount();
        // No payments give one hour, one or two give 1 or 3 hours, and three or more give 1 or 6.
        // Each call draws anew, so a caller must keep the result to have a fixed end time.
        return payments == 0 ? kHour : kHour * URandom::getArrayRandomElement(std::array{1, payments < 3 ? 3 : 6});
    }

    void createPopUp(GameScene& scene, const Sale& sale, CallbackVoid callback) const override {
        SaleWithBoostersPopUp::showPopUp(scene, sale, Style::StarterPack, callback);
    }

private:
    static std::shared_ptr<Purchase> getCheck() {
        const int payments = PaymentsManager::getTransactionsCount();
        // The pause that counts as having stopped grows with the number of payments: 60 hours
        // below 3, four days from 3 to 9, and 14 days from 10 on. After 5 payments, 100 hours
        // without one lead to the average check, 90 hours to the higher one.
        const int lapseHours = payments < 3 ? 60 : payments < 10 ? 96 : 336;
        return SaleManager::sinceLastPurchaseMs() > lapseHours * kHour
                   ? PaymentsManager::getAverageCheckPurchase(ProductId::averageCheckIds)
                   : PaymentsManager::getHigherCheckPurchase(ProductId::higherCheckIds);
    }

    // Of the product on sale, never of the one the rules would pick now: a payment or an hour more can change that
    // pick, and the sale would cross out another product's price.
    ProductId::SalePurchaseInfo comparison() const {
        // A product without an entry gives the defaults: discount 0 and an empty old price id.
        // "hc_sale_16" gives 20 percent and "coins_250".
        return ProductId::checkInfoById(purchaseId_).value_or(ProductId::SalePurchaseInfo());
    }

    std::string purchaseId_ = idOf(getCheck());
};

/// Two coin packs, between fixed dates.
class HolidaySaleInfo : public ISaleInfo {
public:
    std::string getSaleId() const override { return "HolidaySaleInfo"; }
    std::string getSaleTitle() const override { return Translation::_("Holiday Sale"); }
    std::string getSaleButtonPrefabId() const override { return "Holiday"; }
    int64_t getDuration() const override { return TimeUtilsMS::getTime(END_DATE_TIME) - TimeUtilsMS::Now(); }
    int64_t getPopUpInterval() const override { return kHour; }

    std::string getPurchaseId(int purchaseIndex) const override {
        return purchaseIndex >= 0 && purchaseIndex < std::ssize(purchaseIds_) ? purchaseIds_[purchaseIndex] : "";
    }

    bool getStartCondition() const override {
        // The start moment counts as inside, the end moment does not: getDuration() must still be
        // above 0.
        return SaleManager::levelIsAppropriate() && TimeUtilsMS::Now() >= TimeUtilsMS::getTime(START_DATE_TIME) &&
               getDuration() > 0;
    }

    /// Against what the pack's coins, and the coins for its boosters, would cost.
    int getDiscount(int purchaseIndex) const override {
        const auto row = PricelistManager::paymentRow(getPurchaseId(purchaseIndex));
        if (!row) {
            return 0;
        }
        // The pack's worth is its own coins plus, for each booster unit, the price of the first
        // pack listed for that booster. With a worth of 3000 coins, a base of 100 and a price of
        // 20, that is 30 dollars; 2000 / 30 is 66 in whole numbers, so the discount is 34.
        int64_t coins = row->gift.coins;
        for (const auto& [booster, count] : row->gift.boosters) {
            const std::vector<BoosterPurchase> packs = BoosterManager::getBoosterPrice(booster);
            coins += packs.empty() ? 0 : int64_t{packs.front().product.coinsPrice} * count;
        }
        const int64_t dollars = coins / PaymentsManager::getCoinsBase();
        const int64_t discount = dollars == 0 ? 100 : 100 - int64_t{row->price} * 100 / dollars;
        // A pack that costs more than its worth comes out negative, and 10 is returned instead: 20
        // against 15 dollars gives 100 - 133 = -33.
        return discount < 0 ? DiscountForException : static_cast<int>(discount);
    }

    void createPopUp(GameScene& scene, const Sale& sale, CallbackVoid callback) const override {
        HolidaySalePopUp::showPopUp(scene, sale, callback);
    }

private:
    static constexpr DateTime START_DATE_TIME{2019, 12, 23, 9};
    static constexpr DateTime END_DATE_TIME{2019, 12, 27, 21};
    static constexpr int DiscountForException = 10;

    // A span owns nothing, so the ids behind it must outlive this object.
    ProductId::List purchaseIds_ = PaymentsManager::getSelectedCoinsPacksIdList();
};

template <class Kind>
std::shared_ptr<ISaleInfo> createNewSale() {
    return std::make_shared<Kind>();
}

} // namespace

std::string ISaleInfo::getSaleIconTitle() const {
    return Translation::_("Sale!");
}

std::span<const SaleKind> saleKinds() {
    // The array is static because the returned span points into it. It holds creators, not sales,
    // so reading the table picks no product. Each id equals the getSaleId() of its kind and must
    // change with it.
    static const SaleKind kKinds[] = {
        {kStarterPackSaleId, createNewSale<NewStarterPackSaleInfo>},
        {"Discount90", createNewSale<Discount90SaleInfo>},
        {kWeekendSaleId, createNewSale<WeekendSaleInfo>},
        {"AutomaticPlannedSale", createNewSale<AutomaticPlannedSaleInfo>},
        {"HolidaySaleInfo", createNewSale<HolidaySaleInfo>},
    };
    return kKinds;
}

} // namespace zovav
