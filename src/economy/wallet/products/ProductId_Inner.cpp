/*
 * Builds the products that are sold for coins, with prices from the price list, and the texts and
 * packs of the boosters. Lives and moves are made anew on each call. Booster infos and packs are
 * made on first request and kept in a shared catalogue, where infos are dropped when the language
 * changes and packs stay. A fixed table decides which boosters are sold and supplies their texts
 * and icons.
 */
#include "economy/wallet/products/ProductId_Inner.h"

#include "economy/store/prices/PricelistManager.h"
#include "economy/store/prices/ProductIds.h"
#include "framework/core/Singleton.h"
#include "framework/text/Translation.h"
#include "platform/Log.h"

#include <array>
#include <map>

namespace zovav {
namespace {

// One row for a booster on sale. The texts are translation keys, turned into the player's language
// when an info is made, and usage is null where there is no hint to show.
struct BoosterKind {
    Booster booster;
    int confirmationIcon;
    const char* title;
    const char* description;
    const char* usage;
    const char* purchaseLabel;
};

constexpr std::array<BoosterKind, 5> kBoosterKinds{{
    {Booster::Bomb, 0, TRANSLATABLE("Hammer"), TRANSLATABLE("The Hammer can destroy any content of the cell."),
     TRANSLATABLE("Tap any item to remove it!"), TRANSLATABLE("+{added_count} Shovel")},
    {Booster::Stripes, 1, TRANSLATABLE("Tractor"),
     TRANSLATABLE("The Tractor will remove one column and one row of items."),
     TRANSLATABLE("You can click anywhere to clear the row and the column."), TRANSLATABLE("+{added_count} Tractor")},
    {Booster::Start_Moves5, 4, TRANSLATABLE("Additional moves"),
     TRANSLATABLE("When activated you will have 5 additional moves on the level."), nullptr,
     TRANSLATABLE("+{added_count} Additional moves")},
    {Booster::Start_BombStripe, 5, TRANSLATABLE("Super Duet"),
     TRANSLATABLE("When activated you will have one bomb and one rocket!"), nullptr,
     TRANSLATABLE("+{added_count} Super Duet")},
    {Booster::Start_Super, 6, TRANSLATABLE("Magic Ball"), TRANSLATABLE("When activated you will have one Magic Ball!"),
     nullptr, TRANSLATABLE("+{added_count} Magic Ball")},
}};

// Null means that the booster is not sold here. The callers take that as a normal case.
const BoosterKind* findKind(Booster booster) {
    const auto found = std::ranges::find(kBoosterKinds, booster, &BoosterKind::booster);
    return found == kBoosterKinds.end() ? nullptr : &*found;
}

/// Made once a process: neither a new price list nor a re-login changes the packs on sale. The texts follow a change
/// of language, which happens without a restart.
struct BoosterCatalogue : Singleton<BoosterCatalogue> {
    // Nothing is erased from this map, and the nodes of a std::map do not move, so references to
    // its lists stay valid.
    std::map<Booster, std::vector<InnerProduct>> purchases;
    std::map<Booster, BoosterInfo> infos;
    std::string infosLanguage;
};

BoosterInfo makeInfo(Booster booster) {
    BoosterInfo info;
    info.booster = booster;
    // A booster outside the table gets an info that carries the booster and no texts.
    if (const BoosterKind* kind = findKind(booster)) {
        info.title = Translation::_(kind->title);
        info.description = Translation::_(kind->description);
        info.usageDescription = kind->usage ? Translation::_(kind->usage) : "";
        // Unlike the other texts this stays an untranslated key, with {added_count} still in it.
        // It is copied into packs that outlive a change of language, where a translated text would
        // go stale.
        info.purchaseLabel = kind->purchaseLabel;
    }
    return info;
}

InnerProduct makeProduct(const std::string& id, PaymentCategory category) {
    InnerProduct product;
    product.serverId = id;
    product.category = category;
    // The price is read once, when the product is made. Whoever keeps a product keeps that price,
    // as the booster packs do.
    product.coinsPrice = PricelistManager::Instance().getPriceById(id, PricelistManager::Type::Inner);
    return product;
}

} // namespace

PaymentConfirmationInfo BoosterInfo::createConfirmation(int quantity) const {
    PaymentConfirmationInfo confirmation;
    if (const BoosterKind* kind = findKind(booster)) {
        confirmation.icon = kind->confirmationIcon;
    }
    confirmation.quantity = quantity;
    // Success and failure share one label; the status given to PurchasePopUp tells them apart.
    confirmation.successLabel = purchaseLabel;
    confirmation.failLabel = purchaseLabel;
    return confirmation;
}

namespace ProductId_Inner {

// LifeManager offers this one while at least two lives are left. It differs from the full refill
// in id and price, not in what LivesRoute delivers.
InnerProduct RefillLivesSmall() {
    return makeProduct("refill_lives_small", PaymentCategory::Lives);
}

InnerProduct RefillLivesFull() {
    return makeProduct("refill_lives", PaymentCategory::Lives);
}

InnerProduct AdditionalMoves() {
    return makeProduct("additional_moves", PaymentCategory::Moves);
}

InnerProduct AdditionalMoves2() {
    return makeProduct("additional_moves_2", PaymentCategory::Moves);
}

InnerProduct AdditionalMoves3() {
    return makeProduct("additional_moves_3", PaymentCategory::Moves);
}

InnerProduct AdditionalMoves4() {
    return makeProduct("additional_moves_4", PaymentCategory::Moves);
}

InnerProduct AdditionalMovesDiscount() {
    return makeProduct("additional_moves_discount", PaymentCategory::Moves_Discount);
}

InnerProduct AdditionalMovesNoLivesDiscount() {
    InnerProduct product = makeProduct("additional_moves_no_lives_discount", PaymentCategory::Moves_Discount);
    // The length of the unlimited lives comes from the gift in the price list. Without a row the
    // product keeps its default.
    if (const auto row = PricelistManager::innerRow(product.serverId)) {
        product.unlimitedLivesTime = row->gift.unlimitedLivesTime;
    }
    return product;
}

InnerProduct LoseVideoCoins() {
    return makeProduct(ProductId::kLoseVideoCoins, PaymentCategory::LoseVideoCoins);
}

const std::vector<InnerProduct>& getBoosterPurhcases(Booster booster) {
    static const std::vector<InnerProduct> kNone;
    // Boosters outside the table leave here, before their value is used as an index into the
    // prefixes. The empty list is static because a reference is returned.
    if (!findKind(booster)) {
        return kNone;
    }
    auto& purchases = BoosterCatalogue::Instance().purchases;
    if (const auto made = purchases.find(booster); made != purchases.end()) {
        return made->second;
    }
    // The prefixes are indexed by the enum's value, so their order has to follow that of Booster.
    const std::string prefix = ProductId::kBoosterPrefixes[static_cast<size_t>(booster)];
    // This reference points into the infos map and holds until a change of language clears it, so
    // it is used within this call and not stored.
    const BoosterInfo& info = getBoosterInfo(booster);
    std::vector<InnerProduct> packs;
    for (const char* suffix : ProductId::kBoosterPackSuffixes) {
        InnerProduct pack = makeProduct(prefix + suffix, PaymentCategory::Boosters);
        const auto row = PricelistManager::innerRow(pack.serverId);
        // The size of a pack is the amount in the last booster entry of its gift: an entry with 3
        // gives a pack of 3, in the confirmation and in the goods alike. A missing row or an empty
        // gift gives 0, and the pack is left out.
        const int quantity = row && !row->gift.boosters.empty() ? row->gift.boosters.back().second : 0;
        if (quantity <= 0) {
            Log::error("The booster pack {} is missing from the price list, or empty", pack.serverId);
            continue;
        }
        pack.confirmationInfo = info.createConfirmation(quantity);
        pack.addBoosterQuantity(booster, quantity);
        packs.push_back(std::move(pack));
    }
    // The first call for a booster fixes its packs until the process ends, even if the list is
    // empty, so the price list has to be ready by then.
    return purchases.emplace(booster, std::move(packs)).first->second;
}

const BoosterInfo& getBoosterInfo(Booster booster) {
    BoosterCatalogue& catalogue = BoosterCatalogue::Instance();
    const std::string& language = Translation::Instance().language();
    // All infos go at once, and each is made again when next asked for. References handed out
    // earlier end here, so callers should not hold one across a change of language.
    if (catalogue.infosLanguage != language) {
        catalogue.infos.clear();
        catalogue.infosLanguage = language;
    }
    auto made = catalogue.infos.find(booster);
    if (made == catalogue.infos.end()) {
        made = catalogue.infos.emplace(booster, makeInfo(booster)).first;
    }
    return made->second;
}

} // namespace ProductId_Inner

} // namespace zovav
