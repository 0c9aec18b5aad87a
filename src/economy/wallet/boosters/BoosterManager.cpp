/*
 * Keeps a local copy of the player's booster counts, prices the packs and queues the use of
 * boosters as pending actions. Spending does not touch the copy: counts change only in
 * `updateBoosterQuantity`, when the player is updated. `init` has to run first, since it fills the
 * copy, subscribes to updates and picks the kinds offered for a video. A booster's enumerator
 * value is also its server id and its slot in the count array, so these must stay aligned.
 */
#include "economy/wallet/boosters/BoosterManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "backend/rewards/PendingActionUtils.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/wallet/WalletActions.h"
#include "economy/wallet/lives/LifeManager.h"
#include "framework/util/EnumName.h"
#include "framework/util/Rounding.h"
#include "services/adverts/RewardedAds.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/resources/GlobalIconStorage.h"

namespace zovav {
namespace {

// Besides the display order, this order settles ties: of kinds equal in price or in stock, the
// earlier one is chosen.
constexpr std::array kStartingBoosters{Booster::Start_BombStripe, Booster::Start_Super, Booster::Start_Moves5};
constexpr std::array kLevelBoosters{Booster::Bomb, Booster::Stripes};

float priceOfOne(const BoosterPurchase& pack) {
    // Both sides are cast so that the fraction survives: 100 coins for 3 boosters gives 33.33
    // rather than 33.
    return static_cast<float>(pack.product.coinsPrice) / static_cast<float>(pack.boosterQuantity);
}

// All the boosters travel in one action, so a level's starting boosters are spent together.
void spend(std::span<const Booster> boosters) {
    UseBoosterAction action;
    for (const Booster booster : boosters) {
        action.useBooster(BoosterManager::getServerIdByBooster(booster));
    }
    ApiPendingActions::Instance().addAction(std::move(action));
}

} // namespace

bool BoosterManager::isStartingBooster(Booster booster) {
    return std::ranges::count(kStartingBoosters, booster) > 0;
}

std::span<const Booster> BoosterManager::getStartingBoosters() {
    return kStartingBoosters;
}

std::span<const Booster> BoosterManager::getLevelBoosters() {
    return kLevelBoosters;
}

const Sprite* BoosterManager::getSpriteByBooster(Booster booster) {
    // Icons are looked up by the enumerator's name, so renaming an enumerator means renaming its
    // icon as well.
    return GlobalIconStorage::Instance().boosterIcons->getIcon(enumName(booster));
}

BoosterInfo BoosterManager::getBoosterDescription(Booster booster) {
    return ProductId_Inner::getBoosterInfo(booster);
}

std::vector<Booster> BoosterManager::getActiveBoosters() {
    const auto stored = JSONType::parse(KeyValue::readString(ActiveBoosters_Key, "[]"));
    std::vector<Booster> boosters;
    for (const int serverId : JSONArray::readInt(stored ? stored->toArray() : std::nullopt)) {
        // The cast from an id to a `Booster` checks nothing, so ids that fail this test are
        // dropped before it.
        if (BoostersPendingActionUtils::isBoosterServerId(serverId)) {
            boosters.push_back(getBoosterByServerId(serverId));
        }
    }
    return boosters;
}

void BoosterManager::setActiveBoosters(const std::vector<Booster>& boosters) {
    JSONArray serverIds;
    for (const Booster booster : boosters) {
        serverIds.Add(getServerIdByBooster(booster));
    }
    KeyValue::writeString(ActiveBoosters_Key, JSONType(serverIds).ToString());
}

std::vector<BoosterPurchase> BoosterManager::getBoosterPrice(Booster booster) {
    const BoosterInfo info = getBoosterDescription(booster);
    std::vector<BoosterPurchase> packs;
    for (const InnerProduct& product : ProductId_Inner::getBoosterPurhcases(booster)) {
        const int quantity = product.confirmationInfo->quantity;
        packs.push_back({.boosterInfo = info, .boosterQuantity = quantity, .product = product});
    }
    if (packs.empty()) {
        return packs;
    }

    // The first pack is the yardstick, so the products must be listed with the smallest first. If
    // 1 booster costs 100 and 3 cost 240, one of the three costs 80, and the discount is (1 - 80 /
    // 100) * 100 = 20 percent. A first price of 0 would divide by zero, so the discount is then 0.
    const float fullPrice = priceOfOne(packs.front());
    for (BoosterPurchase& pack : packs) {
        pack.discount = fullPrice > 0 ? roundToInt((1 - priceOfOne(pack) / fullPrice) * 100) : 0;
    }

    // The smallest pack that costs more than the player is used to paying.
    const float usualSpend = PaymentsManager::getAverageCheck() * PaymentsManager::getCoinsBase();
    // The search skips the first pack. With packs at 100, 240 and 700 coins, a usual spend of 50
    // picks the second and 300 the third; at 900 nothing is dearer and the last one is taken. A
    // single pack leaves nothing to search and is marked itself.
    const auto popular = std::find_if(packs.begin() + 1, packs.end(), [usualSpend](const BoosterPurchase& pack) {
        return static_cast<float>(pack.product.coinsPrice) > usualSpend;
    });
    (popular == packs.end() ? packs.back() : *popular).isPopular = true;
    return packs;
}

std::optional<BoosterPurchase> BoosterManager::getShopPack(Booster booster) {
    const std::vector<BoosterPurchase> packs = getBoosterPrice(booster);
    if (packs.empty()) {
        return std::nullopt;
    }
    return packs.size() > 1 ? packs[1] : packs[0];
}

Booster BoosterManager::getCheapestBooster(std::span<const Booster> boosters) {
    const auto wholePriceOfOne = [](Booster booster) {
        const auto pack = getShopPack(booster);
        // Whole coins are compared, so 100 for 3 and 99 for 3 both count as 33. A kind without
        // packs gets the largest int and loses to one that has a lower price.
        return pack ? pack->product.coinsPrice / pack->boosterQuantity : std::numeric_limits<int>::max();
    };
    // `std::ranges::min` needs at least one element, so an empty span is answered beforehand.
    return boosters.empty() ? Booster::Bomb : std::ranges::min(boosters, {}, wholePriceOfOne);
}

void BoosterManager::init() {
    // The current player is read at once, because the signal only brings later updates.
    updateBoosterQuantity(Api::Instance().currentPlayer());
    Api::Instance().signalPlayerUpdated.add(this, &BoosterManager::updateBoosterQuantity);
    // Worked out once here, so a later change of prices does not move the video offer until `init`
    // runs again.
    cheapestLevelBooster_ = getCheapestLevelBooster();
    cheapestStartingBooster_ = getCheapestStartingBooster();
}

int BoosterManager::getBoosterQuantity(Booster booster) const {
    const auto slot = static_cast<size_t>(booster);
    // A value outside the array counts as out of stock; a negative one turns into a huge `size_t`
    // and fails the same test.
    return slot < quantity_.size() ? quantity_[slot] : 0;
}

void BoosterManager::decrementBooster(const AnalyticsLevel& level, Booster booster) {
    spend({&booster, 1});
    AnalyticsManager::Instance().logLevelBoosterUsage(level, booster);
}

bool BoosterManager::useMultipleBoosters(const AnalyticsLevel& level, std::vector<Booster> boosters) {
    if (!std::ranges::all_of(boosters, [this](Booster booster) { return canUseBooster(booster); })) {
        return false;
    }
    // An empty list is a success, but it queues no action and logs nothing.
    if (!boosters.empty()) {
        std::ranges::sort(boosters);
        spend(boosters);
        AnalyticsManager::Instance().logStartingBoosterUsage(level, boosters);
    }
    return true;
}

bool BoosterManager::isBoosterForVideo(Booster booster) const {
    return (booster == cheapestLevelBooster_ || booster == cheapestStartingBooster_) && RewardedAds::canShowRewarded();
}

bool BoosterManager::shouldShowStarterBoosterHint() const {
    return getActiveBoosters().empty() && playerNextLevel() >= GameStory::STARTER_BOOSTER_HINT_MIN_LEVEL &&
           LifeManager::Instance().lifeQuantity() == 1 && hasAtLeastOneStartingBooster();
}

bool BoosterManager::hasAtLeastOneStartingBooster() const {
    return std::ranges::any_of(kStartingBoosters, [this](Booster booster) { return canUseBooster(booster); });
}

Booster BoosterManager::getMaxStartingBooster() const {
    const auto stock = [this](Booster booster) { return getBoosterQuantity(booster); };
    // With nothing in stock, all counts tie at 0 and the first kind would win, hence the check.
    return hasAtLeastOneStartingBooster() ? std::ranges::max(kStartingBoosters, {}, stock) : Booster::Bomb;
}

void BoosterManager::updateBoosterQuantity(const Player& player) {
    for (size_t slot = 0; slot < quantity_.size(); ++slot) {
        const int count = slot < player.boosters.size() ? player.boosters[slot] : 0;
        // The new count is stored before the signal is raised, so a listener that calls
        // `getBoosterQuantity` for this kind reads the new value; later slots may still hold old
        // ones. Going from 3 to 2 raises the signal, while 2 to 2 stays silent. Slots that the
        // player's list does not reach become 0.
        if (std::exchange(quantity_[slot], count) != count) {
            signalBoosterQuantityChanged.raise(static_cast<Booster>(slot), count);
        }
    }
}

} // namespace zovav
