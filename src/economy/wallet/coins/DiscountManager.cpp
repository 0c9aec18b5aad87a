/*
 * Chooses the special fruits that sweeten an offer of extra moves. The new-customer offer is tried
 * first and the random one fills in when it does not apply; a level's first offer gets neither.
 * Using a new-customer offer records its id in the singleton, which bars that offer for the same
 * and lower ids from then on.
 */
#include "economy/wallet/coins/DiscountManager.h"

#include "framework/util/Random.h"
#include "services/analytics/AnalyticsManager.h"
#include "tracking/Statistics2.h"

namespace zovav {
namespace {

using enum OfferFruitType;

constexpr float kSuperProbability = 0.1f;
constexpr int kMaxDraws = 100;

/// Adds a kind that the offer does not hold yet. Lines take the share that the other two leave.
void appendToOffer(std::vector<OfferFruitType>& existing, float bombProbability) {
    // A kind already held is drawn again. The limit guarantees an end, at the price of leaving the
    // offer as it is if no draw brings a new kind.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const float value = URandom::generator().value();
        // With a bomb probability of 0.4, a draw of 0.05 gives Super, 0.3 gives Bomb and 0.8 gives
        // Line.
        const OfferFruitType common = value <= kSuperProbability + bombProbability ? Bomb : Line;
        const OfferFruitType kind = value <= kSuperProbability ? Super : common;
        if (std::ranges::count(existing, kind) == 0) {
            existing.push_back(kind);
            return;
        }
    }
}

void logOffer(const char* step, int additionalMovesId) {
    Statistics2::logFlowPoint("LoseLevelOffer", fmt::format("{}-{}", step, additionalMovesId));
}

} // namespace

std::optional<FruitsOffer> DiscountManager::getFruitsOffer(int additionalMovesId) {
    auto offer = getFruitsOfferForNewCustomer(additionalMovesId);
    return offer ? offer : getNormalFruitsOffer(additionalMovesId);
}

std::optional<FruitsOffer> DiscountManager::getFruitsOfferForNewCustomer(int additionalMovesId) {
    // After the offer with id 3 has been used, ids 2 and 3 fall back to the normal offer, while id
    // 4 still qualifies.
    if (additionalMovesId < 2 || !AnalyticsManager::Instance().madeFirstPurchaseDuringSession ||
        Instance().newCustomOfferUsed_ >= additionalMovesId) {
        return std::nullopt;
    }
    FruitsOffer offer;
    offer.offerFruitTypes = {Super};
    if (additionalMovesId > 2) {
        // The second offer holds Super alone, the third adds a Bomb, and later ones add a Bomb or
        // a Line with even chances.
        const bool withBomb = additionalMovesId == 3 || URandom::generator().value() >= 0.5f;
        offer.offerFruitTypes.push_back(withBomb ? Bomb : Line);
    }
    offer.hookOnOfferPresented = [additionalMovesId] { logOffer("Show", additionalMovesId); };
    offer.hookOnOfferUsed = [additionalMovesId] {
        logOffer("Used", additionalMovesId);
        int& used = Instance().newCustomOfferUsed_;
        // The maximum keeps a later use at a lower id from reopening higher ones.
        used = std::max(used, additionalMovesId);
    };
    return offer;
}

std::optional<FruitsOffer> DiscountManager::getNormalFruitsOffer(int additionalMovesId) {
    if (additionalMovesId < 2) {
        return std::nullopt;
    }
    const float bombProbability = additionalMovesId == 3 ? 0.37f : 0.4f;
    FruitsOffer offer;
    appendToOffer(offer.offerFruitTypes, bombProbability);
    if (additionalMovesId > 2) {
        appendToOffer(offer.offerFruitTypes, bombProbability);
    }
    return offer;
}

std::optional<Discount> DiscountManager::getAdditionalMovesDiscountForLevel() {
    return std::nullopt;
}

} // namespace zovav
