#pragma once

#include "economy/wallet/products/ProductId_Inner.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

#include <array>
#include <span>

namespace zovav {

class Player;
struct AnalyticsLevel;
struct Sprite;

/// A pack of boosters on offer for coins.
struct BoosterPurchase {
    BoosterInfo boosterInfo;
    int boosterQuantity = 0;
    InnerProduct product;
    int discount = 0; ///< Percent saved on each booster against the smallest pack.
    bool isPopular = false;
};

/// Mirrors the stock of boosters, spends them and prices their packs.
class BoosterManager : public Singleton<BoosterManager> {
public:
    static constexpr int BoosterCount = 5;

    static bool isStartingBooster(Booster booster);
    static int getServerIdByBooster(Booster booster) { return static_cast<int>(booster); }
    static Booster getBoosterByServerId(int serverId) { return static_cast<Booster>(serverId); }

    /// In the order in which they are shown.
    static std::span<const Booster> getStartingBoosters();
    static std::span<const Booster> getLevelBoosters();

    static const Sprite* getSpriteByBooster(Booster booster);
    static BoosterInfo getBoosterDescription(Booster booster);

    /// The starting boosters that were chosen when a level was last started.
    static std::vector<Booster> getActiveBoosters();
    static void setActiveBoosters(const std::vector<Booster>& boosters);

    static std::vector<BoosterPurchase> getBoosterPrice(Booster booster);
    /// The pack that the shop sells: the second of the kind.
    static std::optional<BoosterPurchase> getShopPack(Booster booster);
    /// The kind with the lowest price for each booster of its shop pack; the earlier one of equals.
    static Booster getCheapestBooster(std::span<const Booster> boosters);
    static Booster getCheapestLevelBooster() { return getCheapestBooster(getLevelBoosters()); }
    static Booster getCheapestStartingBooster() { return getCheapestBooster(getStartingBoosters()); }

    void init();

    int getBoosterQuantity(Booster booster) const;
    bool canUseBooster(Booster booster) const { return getBoosterQuantity(booster) > 0; }

    /// Spends a booster that was used on the board. The caller has checked the stock.
    void decrementBooster(const AnalyticsLevel& level, Booster booster);

    /// Spends all of these, or none and answers false if one is out of stock.
    bool useMultipleBoosters(const AnalyticsLevel& level, std::vector<Booster> boosters);

    /// Whether the shop may offer this kind for a video right now.
    bool isBoosterForVideo(Booster booster) const;

    /// Whether to remind a player on the last life of the starting boosters left unused.
    bool shouldShowStarterBoosterHint() const;
    bool hasAtLeastOneStartingBooster() const;
    /// The starting booster that the player has most of; `Bomb` with none in stock.
    Booster getMaxStartingBooster() const;

    Signal<Booster, int> signalBoosterQuantityChanged;

private:
    static constexpr const char* ActiveBoosters_Key = "active_boosters";

    void updateBoosterQuantity(const Player& player);

    std::array<int, BoosterCount> quantity_{};
    Booster cheapestLevelBooster_ = Booster::Bomb;
    Booster cheapestStartingBooster_ = Booster::Start_BombStripe;
};

} // namespace zovav
