/*
 * Stores products and purchases as JSON and works out what a coin or crystal purchase pays. The
 * confirmation takes its quantity from getGift, so both follow the same choice of extra bundle.
 */
#include "backend/rewards/Products.h"

#include "backend/rewards/PendingActionUtils.h"
#include "framework/text/Translation.h"

namespace zovav {
namespace {

int quantityOf(const BonusGift& gift, CoinsPurchase::Type type) {
    return type == CoinsPurchase::Type::Crystals ? gift.crystals : gift.coins;
}

} // namespace

// Sets the quantity rather than adding to it: 2 and then 3 of one booster leave 3.
void InnerProduct::addBoosterQuantity(Booster booster, int quantity) {
    if (!boosterBenefits) {
        boosterBenefits.emplace();
    }
    (*boosterBenefits)[booster] = quantity;
}

void InnerProduct::describe(JsonFields& json) {
    json("coins", coinsPrice);
    json("id", serverId);

    std::vector<std::vector<int>> pairs;
    if (json.isWriting() && boosterBenefits) {
        for (const auto& [booster, quantity] : *boosterBenefits) {
            pairs.push_back({static_cast<int>(booster), quantity});
        }
    }
    // An empty map is still written, as an empty list, so that it reads back as present and not as
    // absent.
    json.optional("boosters", pairs, boosterBenefits.has_value());
    if (!json.isWriting() && json.object().hasKey("boosters")) {
        // Starts from an empty map, so reading replaces earlier quantities instead of merging with
        // them.
        boosterBenefits.emplace();
        for (const std::vector<int>& pair : pairs) {
            // Each pair is a server id and a quantity; short pairs and unknown ids are skipped.
            if (pair.size() > 1 && BoostersPendingActionUtils::isBoosterServerId(pair[0])) {
                addBoosterQuantity(static_cast<Booster>(pair[0]), pair[1]);
            }
        }
    }

    json.optional("livesDuration", unlimitedLivesTime, unlimitedLivesTime > 0);
}

InAppProduct InAppProduct::create(PaymentCategory category, Decimal amount, const std::string& currency) {
    const InAppPrice price{amount, currency};
    return {.price = price, .virtualPrice = price, .category = category};
}

void ExtraBenefit::describe(JsonFields& json) {
    json.optional("id", id, !id.empty());
    json.optional("benefit", gift);
}

void Purchase::describe(JsonFields& json) {
    json.optional("id", id, !id.empty());
    json.optional("price", price);
    json.optional("benefit", gift);

    // Stored as a list without the map's keys. Reading takes each key from the benefit's own id,
    // so the two must agree when written; of two benefits with one id, the later stays.
    std::vector<ExtraBenefit> benefits;
    for (const auto& [benefitId, benefit] : extraBenefits) {
        benefits.push_back(benefit);
    }
    json.optional("extraBenefits", benefits, !benefits.empty());
    if (!json.isWriting()) {
        for (const ExtraBenefit& benefit : benefits) {
            extraBenefits[benefit.id] = benefit;
        }
    }
}

const BonusGift& CoinsPurchase::getGift(const std::optional<std::string>& extraId) const {
    // Needs curPurchase to be set. This refers to the purchase's own gift, so although the method
    // is const, coins replaced below stay replaced for later calls, even those without an extraId.
    BonusGift& gift = curPurchase->gift;
    if (extraId && curPurchase->extraBenefits.contains(*extraId)) {
        gift.coins = curPurchase->extraBenefits.at(*extraId).gift.coins;
    }
    // Comes after the bundle's coins are in place, so that a confirmation already registered shows
    // the final quantity.
    if (registeredConfirmation) {
        registeredConfirmation->quantity = quantityOf(gift, type);
    }
    return gift;
}

PaymentConfirmationInfo CoinsPurchase::confirmationInfo(const std::optional<std::string>& extraId) const {
    const bool crystals = type == Type::Crystals;
    // Calling getGift applies the bundle before the quantity is taken, with the same lasting
    // effect on the purchase.
    return {.icon = crystals ? PaymentConfirmationInfo::kCrystalsIcon : PaymentConfirmationInfo::kCoinsIcon,
            .quantity = quantityOf(getGift(extraId), type),
            .successLabel = crystals ? TRANSLATABLE("+{added_count} crystals") : TRANSLATABLE("+{added_count} coins"),
            .failLabel = "+0"};
}

void PaymentResult::describe(JsonFields& json) {
    json("pid", paymentId);
    json("tid", transactionId);
}

} // namespace zovav
