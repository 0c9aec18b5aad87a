#pragma once

#include "backend/actions/PendingAction.h"
#include "framework/core/Routine.h"
#include "framework/core/Singleton.h"
#include "tracking/StatisticsParameters.h"
#include "world/tasks/pets/AnimalModificationRules.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zovav {

class Player;
struct Sprite;

/// A skin or cloth becomes the player's, for coins or for a video. One already owned costs nothing again, so a replay
/// after a crash takes the price once.
class MetaGameBuyNewModificationAction : public PendingAction {
public:
    MetaGameBuyNewModificationAction(int animalId = 0, int modificationId = 0, int price = 0, bool isVideo = false)
        : PendingAction(PendingActionType::MetaGameBuyAnimalsModification), animalId(animalId),
          modificationId(modificationId), price(price), isVideo(isVideo) {}

    void updatePlayer(Player& player) const override;

    int animalId;
    int modificationId;
    int price;
    bool isVideo;

private:
    void describe(JsonFields& json) override;
};

/// A pet wears a skin or cloth.
class MetaGameApproveAnimalModificationAction : public PendingAction {
public:
    MetaGameApproveAnimalModificationAction(int animalId = 0, ModificationInfo modification = {})
        : PendingAction(PendingActionType::MetaGameApproveAnimalModification), animalId(animalId),
          modification(std::move(modification)) {}

    void updatePlayer(Player& player) const override;

    int animalId;
    ModificationInfo modification;

private:
    void describe(JsonFields& json) override;
};

class PendingActionRegistry;

/// Tells the registry of the two kinds.
void addPetActionKinds(PendingActionRegistry& kinds);

/// One skin or cloth that a task day brings, as the day's reward shows it.
struct NewDayUnlockedItem {
    const Sprite* icon = nullptr;
};

enum class AnimalMetaGameEvent { OpenMetaGame = 0, OpenAnimalPage = 1, ApplyModification = 2, BuyModification = 3 };

/// "Meta Game Action", with what the player did to which pet.
struct AnimalMetaGameAnalytics {
    static void logSimpleEvent(AnimalMetaGameEvent type);
    static void logAnimalEvent(AnimalMetaGameEvent type, int animalId);
    static void logModificationEvent(AnimalMetaGameEvent type, int animalId, const ModificationInfo& modification);
    static void logModificationEvent(StatisticsParameters parameters, AnimalMetaGameEvent type, int animalId,
                                     const ModificationInfo& modification);
    static void logModificationPurchaseEvent(int animalId, const ModificationInfo& modification, int price);

    static void addAnimalInfo(StatisticsParameters& parameters, int animalId);
    static void addModificationInfo(StatisticsParameters& parameters, int animalId,
                                    const ModificationInfo& modification);
};

/// The pets' live state: which are unlocked, what each wears and what the player owns. It all follows from the player
/// record, again at every change of it, and changes only through the two pet actions.
class AnimalModificationManager : public Singleton<AnimalModificationManager> {
public:
    static constexpr ModificationType SUPPORTED_MODIFICATIONS[] = {ModificationType::Skin, ModificationType::Cloth};
    static constexpr bool FEATURE_ENABLED = true;

    /// Follows the player record from now on, then reads the pets tutorial's flags.
    Routine init();
    void ensureAnimals();
    void onPlayerUpdated(const Player& player);

    const SerAllAnimals& animals();
    const SerAnimal* getAnimal(int animalId);
    int getAnimalIdByName(const std::string& name);

    /// In the book's order.
    const std::vector<int>& getUnlockedAnimals() const { return unlockedAnimals_; }
    bool isAnimalUnlocked(int animalId) const;
    bool isOneAnimalUnlocked() const { return !unlockedAnimals_.empty(); }
    /// Whether the hub offers the pets at all.
    bool isMetaGameAvailable() const { return FEATURE_ENABLED && isOneAnimalUnlocked(); }

    const SerModification* getDetailedModification(int animalId, int modificationId);
    /// What the current player's pet wears: the record's entry, with the pet's defaults for the types it lacks.
    AnimalModificationInfo getCurrentModification(int animalId);
    /// The same for any pet record, such as a friend's.
    AnimalModificationInfo getCurrentModificationForMetaGame(const PlayerMetaGame& record, int animalId);
    /// Id 0 when the pet wears none of the type.
    ModificationInfo getCurrentModificationByType(int animalId, ModificationType type);
    bool isModificationUsed(int animalId, const ModificationInfo& info);
    /// False for what the book does not know; true for a default.
    bool isModificationPurchased(int animalId, int modificationId);
    /// A hidden one only once owned.
    bool canUseModification(int animalId, const SerModification& definition);
    static bool isDefaultModification(const SerAnimal& pet, int modificationId);

    /// False, and nothing queued, for one owned already, one the book does not know, or coins short of its price.
    /// Buying does not dress the pet.
    bool buyModification(int animalId, int modificationId, bool isVideo);
    bool buyModificationForVideo(int animalId, int modificationId) {
        return buyModification(animalId, modificationId, true);
    }
    /// Dresses the pet in it, owned or not. False for what the book does not know.
    bool setModification(int animalId, int modificationId);
    /// Puts what the pet wears now on it where a drawn map of the player shows it.
    void dressMapPets(int animalId);

    /// From the map's table of pet pictures; its default for a name not in it.
    static const Sprite* getSprite(const std::string& name);
    const Sprite* getModificationIcon(int animalId, int modificationId);
    static const Sprite* getModificationIcon(const SerModification& definition);
    /// The name of the look that the pet's puppet puts on; none for what the book does not know.
    std::optional<std::string> getModificationTexture(int animalId, int modificationId);
    /// The template of the pet's hero, empty when the map has none.
    std::string getAnimalPrefab(int animalId);

    /// Null unless `dayId` is the current day: the unlocked pets' items that open on it.
    std::optional<std::vector<const SerModification*>> getModificationsOpenedByDay(int dayId);
    std::vector<NewDayUnlockedItem> getNewDayUnlockedItems(int dayId);
    /// The cheapest one bought for coins; the earlier of two at the same price.
    static const SerModification* getCheapestModification(const std::vector<const SerModification*>& list);
    bool hasPlayerPurchasedSkinOrCloth(ModificationType type, int animalId);
    /// Unlocked pets that wear a cloth of their own choosing.
    bool hasNumberOfDressedAnimals(int number);

private:
    void setUnlockedAnimals(const Player& player);
    const PlayerMetaGame& currentModifications() const;

    std::vector<int> unlockedAnimals_;
};

} // namespace zovav
