/*
 * Works out which pets are unlocked, what each wears and what the player owns, from the player
 * record, the task progress and the pet rules. init hooks onPlayerUpdated to the backend client,
 * and that rebuilds the list of unlocked pets; clothes and purchases are read from the record
 * afresh at each query. Buying and dressing are separate: buyModification and setModification each
 * queue a pending action, whose updatePlayer makes the change in the record. dressMapPets then
 * carries the new look to the pets already drawn.
 */
#include "world/tasks/pets/AnimalModificationManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "backend/rewards/PendingActionUtils.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/wallet/coins/CoinsManager.h"
#include "framework/util/EnumName.h"
#include "platform/Log.h"
#include "stage/Stage.h"
#include "stage/draw/Atlas.h"
#include "tracking/Statistics2.h"
#include "world/map/WorldRenderer.h"
#include "world/map/WorldStateInfo.h"
#include "world/map/config/MapConfig.h"
#include "world/map/heroes/PetHeroes.h"
#include "world/tasks/TaskManager.h"
#include "world/tasks/pets/AnimalMetaGameTutorialManager.h"

#include <algorithm>

namespace zovav {
namespace {

constexpr const char* kEventName = "Meta Game Action";
// The pet with this name opens by the player's isBattlePassPetBought flag, whatever day or task
// the rules give it.
constexpr const char* kBattlePassPet = "raccoon";

} // namespace

void MetaGameBuyNewModificationAction::updatePlayer(Player& player) const {
    // The subscript adds an empty list for a pet that has no purchases yet.
    std::vector<int>& owned = player.metaGame.boughtModifications[animalId];
    // Replayed on a record that holds it already, it must not take the price again.
    if (std::ranges::count(owned, modificationId) != 0) {
        return;
    }
    // An item got for a video still carries its price in the action, but no coins are taken for
    // it.
    if (!isVideo) {
        CoinsPendingActionUtils::subtractCoins(player, price);
    }
    owned.push_back(modificationId);
}

void MetaGameBuyNewModificationAction::describe(JsonFields& json) {
    json("animalId", animalId);
    json("modificationId", modificationId);
    json("price", price);
    json("isVideo", isVideo);
}

void MetaGameApproveAnimalModificationAction::updatePlayer(Player& player) const {
    // Each type has one slot: a new cloth replaces the old cloth and leaves the skin alone.
    // Applying the action twice gives the same record, so it needs no guard like the one in the
    // purchase.
    player.metaGame.activeModifications[animalId][modification.modificationType] = modification.modificationId;
}

void MetaGameApproveAnimalModificationAction::describe(JsonFields& json) {
    json("animalId", animalId);
    json("modificationId", modification.modificationId);
    // The type goes through an int that is assigned back afterwards, so the same lines work
    // whether the number is being written out or filled in.
    int type = static_cast<int>(modification.modificationType);
    json("modificationType", type);
    modification.modificationType = static_cast<ModificationType>(type);
}

void addPetActionKinds(PendingActionRegistry& kinds) {
    kinds.add<MetaGameBuyNewModificationAction>();
    kinds.add<MetaGameApproveAnimalModificationAction>();
}

// Analytics

void AnimalMetaGameAnalytics::addAnimalInfo(StatisticsParameters& parameters, int animalId) {
    parameters.setString("animal", fmt::format("Animal_{}", animalId));
}

void AnimalMetaGameAnalytics::addModificationInfo(StatisticsParameters& parameters, int animalId,
                                                  const ModificationInfo& modification) {
    addAnimalInfo(parameters, animalId);
    parameters.setString("modType", std::string(enumName(modification.modificationType)));
    parameters.setString("modId", fmt::format("Mod_{}", modification.modificationId));
}

void AnimalMetaGameAnalytics::logSimpleEvent(AnimalMetaGameEvent type) {
    Statistics2::logEvent(kEventName, StatisticsParameters{{"action", std::string(enumName(type))}});
}

void AnimalMetaGameAnalytics::logAnimalEvent(AnimalMetaGameEvent type, int animalId) {
    StatisticsParameters parameters;
    addAnimalInfo(parameters, animalId);
    parameters.setString("action", std::string(enumName(type)));
    Statistics2::logEvent(kEventName, parameters);
}

void AnimalMetaGameAnalytics::logModificationEvent(AnimalMetaGameEvent type, int animalId,
                                                   const ModificationInfo& modification) {
    logModificationEvent({}, type, animalId, modification);
}

// Taken by value, so that a caller can pass extra entries, such as the price of a purchase, and
// have the pet, the item and the action added to them here.
void AnimalMetaGameAnalytics::logModificationEvent(StatisticsParameters parameters, AnimalMetaGameEvent type,
                                                   int animalId, const ModificationInfo& modification) {
    addModificationInfo(parameters, animalId, modification);
    parameters.setString("action", std::string(enumName(type)));
    Statistics2::logEvent(kEventName, parameters);
}

void AnimalMetaGameAnalytics::logModificationPurchaseEvent(int animalId, const ModificationInfo& modification,
                                                           int price) {
    logModificationEvent(StatisticsParameters{{"price", price}}, AnimalMetaGameEvent::BuyModification, animalId,
                         modification);
}

// The manager

Routine AnimalModificationManager::init() {
    ensureAnimals();
    // Every load of the managers hooks the manager to the backend client of the moment, once.
    Api::Instance().signalPlayerUpdated.remove(this);
    Api::Instance().signalPlayerUpdated.add(this, &AnimalModificationManager::onPlayerUpdated);
    // The signal reports later changes only, so the list of unlocked pets is filled here for the
    // player already present.
    onPlayerUpdated(Api::Instance().currentPlayer());
    // The starter pack's outfit is put on at once, on the map too.
    Signal<SerOneAnimalModification>& outfits = SaleManager::Instance().signalOnOutfitGiven;
    outfits.remove(this);
    outfits.add(this, [this](const SerOneAnimalModification& outfit) {
        // dressMapPets reads the outfit back from the player record, so it has to come after
        // setModification. An outfit that the rules do not know changes nothing on the map.
        if (setModification(outfit.animalId, outfit.modificationId)) {
            dressMapPets(outfit.animalId);
        }
    });
    return AnimalMetaGameTutorialManager::Instance().init();
}

void AnimalModificationManager::ensureAnimals() {
    animals();
}

const SerAllAnimals& AnimalModificationManager::animals() {
    // Not kept: the holder may be given other rules, and it outlives the manager.
    return AnimalModificationRules::Instance().rules();
}

void AnimalModificationManager::onPlayerUpdated(const Player& player) {
    setUnlockedAnimals(player);
}

// Rebuilds the list from nothing, so a pet that no longer qualifies drops out. The day and the
// finished tasks come from TaskManager, and progress there shows in the list only once
// onPlayerUpdated runs again.
void AnimalModificationManager::setUnlockedAnimals(const Player& player) {
    unlockedAnimals_.clear();
    TaskManager& tasks = TaskManager::Instance();
    const int dayId = tasks.getCurrentDayId();
    for (const SerAnimal& pet : animals().animals) {
        // The first rule that fits decides. A pet with day 3 and task 12 opens when task 12 is
        // done, and the day itself is not compared; one with day 3 and no task opens from day 3
        // on; one without a day is open from the start.
        bool unlocked = false;
        if (pet.animalName == kBattlePassPet) {
            unlocked = player.isBattlePassPetBought;
        } else if (pet.dayToOpen > 0 && pet.taskToOpen > 0) {
            unlocked = tasks.isTaskDone(pet.taskToOpen);
        } else if (pet.dayToOpen > 0) {
            unlocked = dayId >= pet.dayToOpen;
        } else {
            unlocked = true;
        }
        // The test runs against the list being built, so an id that occurs twice in the rules is
        // listed once.
        if (unlocked && !isAnimalUnlocked(pet.id)) {
            unlockedAnimals_.push_back(pet.id);
        }
    }
}

const PlayerMetaGame& AnimalModificationManager::currentModifications() const {
    return Api::Instance().currentPlayer().metaGame;
}

const SerAnimal* AnimalModificationManager::getAnimal(int animalId) {
    return animals().getAnimalById(animalId);
}

int AnimalModificationManager::getAnimalIdByName(const std::string& name) {
    const SerAnimal* pet = animals().getAnimalByName(name);
    // 0 stands for a name that the rules do not know, so a caller has to test for it before using
    // the id.
    return pet ? pet->id : 0;
}

bool AnimalModificationManager::isAnimalUnlocked(int animalId) const {
    return std::ranges::count(unlockedAnimals_, animalId) != 0;
}

// The pointer leads into the rules of the moment. As the holder may be given others, use it at
// once and do not keep it.
const SerModification* AnimalModificationManager::getDetailedModification(int animalId, int modificationId) {
    const SerAnimal* pet = getAnimal(animalId);
    return pet ? pet->getModificationById(modificationId) : nullptr;
}

// Merges by type. With Cloth 7 in the record and defaults of Skin 1 and Cloth 2, the result is
// Skin 1 and Cloth 7. For a pet that the rules do not know, the record's entry comes back as it
// is.
AnimalModificationInfo AnimalModificationManager::getCurrentModificationForMetaGame(const PlayerMetaGame& record,
                                                                                    int animalId) {
    AnimalModificationInfo worn;
    if (const auto found = record.activeModifications.find(animalId); found != record.activeModifications.end()) {
        worn = found->second;
    }
    // The defaults are worn until the player applies another; the record holds only what the player chose.
    if (const SerAnimal* pet = getAnimal(animalId)) {
        for (const ModificationType type : SUPPORTED_MODIFICATIONS) {
            const auto fallback = pet->getDefaultModifications().find(type);
            if (!worn.contains(type) && fallback != pet->getDefaultModifications().end()) {
                worn[type] = fallback->second;
            }
        }
    }
    return worn;
}

AnimalModificationInfo AnimalModificationManager::getCurrentModification(int animalId) {
    return getCurrentModificationForMetaGame(currentModifications(), animalId);
}

ModificationInfo AnimalModificationManager::getCurrentModificationByType(int animalId, ModificationType type) {
    const AnimalModificationInfo worn = getCurrentModification(animalId);
    const auto found = worn.find(type);
    return {found == worn.end() ? 0 : found->second, type};
}

bool AnimalModificationManager::isModificationUsed(int animalId, const ModificationInfo& info) {
    // A pet that wears nothing of the type reports id 0, so asking about id 0 is then answered
    // with true.
    return getCurrentModificationByType(animalId, info.modificationType).modificationId == info.modificationId;
}

bool AnimalModificationManager::isModificationPurchased(int animalId, int modificationId) {
    // The rules are asked before the record, so an item that the player bought but the rules no
    // longer list counts as not owned.
    const SerModification* definition = getDetailedModification(animalId, modificationId);
    if (!definition) {
        return false;
    }
    // Defaults belong to everyone without an entry in the record, which also makes buyModification
    // refuse them.
    if (definition->isDefault) {
        return true;
    }
    const auto& bought = currentModifications().boughtModifications;
    const auto found = bought.find(animalId);
    return found != bought.end() && std::ranges::count(found->second, modificationId) != 0;
}

bool AnimalModificationManager::canUseModification(int animalId, const SerModification& definition) {
    // A hidden default passes too, since isModificationPurchased is true for defaults.
    return !definition.isHidden || isModificationPurchased(animalId, definition.id);
}

bool AnimalModificationManager::isDefaultModification(const SerAnimal& pet, int modificationId) {
    // Compares ids alone, across the defaults of every type.
    return std::ranges::any_of(pet.getDefaultModifications(),
                               [modificationId](const auto& entry) { return entry.second == modificationId; });
}

// All the refusals come before the event is logged and the action queued, so a false result leaves
// no trace.
bool AnimalModificationManager::buyModification(int animalId, int modificationId, bool isVideo) {
    if (isModificationPurchased(animalId, modificationId)) {
        return false;
    }
    const SerModification* definition = getDetailedModification(animalId, modificationId);
    if (!definition) {
        return false;
    }
    const ModificationInfo reference(definition->id, definition->modificationType);
    if (!isVideo) {
        // Coins equal to the price are enough: with a price of 100, 100 coins buy the item and 99
        // do not. A video purchase skips both this test and the purchase event.
        if (CoinsManager::Instance().coinsQuantity() < definition->price) {
            return false;
        }
        AnimalMetaGameAnalytics::logModificationPurchaseEvent(animalId, reference, definition->price);
    }
    // The price is fixed in the action now, so a replay charges what the player agreed to even if
    // the rules have changed since.
    ApiPendingActions::Instance().addAction(
        MetaGameBuyNewModificationAction(animalId, modificationId, definition->price, isVideo));
    return true;
}

bool AnimalModificationManager::setModification(int animalId, int modificationId) {
    const SerModification* definition = getDetailedModification(animalId, modificationId);
    if (!definition) {
        return false;
    }
    // The type comes from the rules and not from the caller, so the id lands in the slot it
    // belongs to.
    const ModificationInfo reference(definition->id, definition->modificationType);
    ApiPendingActions::Instance().addAction(MetaGameApproveAnimalModificationAction(animalId, reference));
    AnimalMetaGameAnalytics::logModificationEvent(AnimalMetaGameEvent::ApplyModification, animalId, reference);
    return true;
}

void AnimalModificationManager::dressMapPets(int animalId) {
    for (MetaGameHero3D* pet : Stage::Instance().root().findAll<MetaGameHero3D>()) {
        // A friend's map can show the same pet, and that one must keep its own clothes. Only pets
        // whose map is in current player mode are dressed; a pet without a map or a world state is
        // passed over.
        const WorldRenderer* map = pet->parent.get();
        const IWorldStateInfo* owner = map ? map->worldState() : nullptr;
        if (pet->getMetaGameAnimalId() == animalId && owner && owner->isCurrentPlayerMode()) {
            pet->setAllModifications(getCurrentModification(animalId));
        }
    }
}

const Sprite* AnimalModificationManager::getSprite(const std::string& name) {
    const MapConfig* config = MapConfig::Instance();
    // Without a map config the picture is looked up in the atlas by path, so "hat" becomes
    // "heroes/hat", and an empty name gives null. With one, an empty name is handed to the table
    // as an absent key.
    if (!config) {
        return name.empty() ? nullptr : Atlas::Instance().find("heroes/" + name);
    }
    return config->animalSprites.getValue(name.empty() ? std::nullopt : std::optional(name));
}

const Sprite* AnimalModificationManager::getModificationIcon(int animalId, int modificationId) {
    const SerModification* definition = getDetailedModification(animalId, modificationId);
    return definition ? getModificationIcon(*definition) : nullptr;
}

const Sprite* AnimalModificationManager::getModificationIcon(const SerModification& definition) {
    return getSprite(definition.modificationIcon);
}

std::optional<std::string> AnimalModificationManager::getModificationTexture(int animalId, int modificationId) {
    const SerModification* definition = getDetailedModification(animalId, modificationId);
    if (!definition) {
        return std::nullopt;
    }
    return definition->modificationTexture;
}

std::string AnimalModificationManager::getAnimalPrefab(int animalId) {
    const SerAnimal* pet = getAnimal(animalId);
    const MapConfig* config = MapConfig::Instance();
    // An unknown pet, an absent map config and a pet without a hero entry all give the same empty
    // string. The entry is found by the pet's name, not by its id.
    if (!pet || !config) {
        return {};
    }
    const auto found = config->heroes.dic.find(pet->animalName);
    return found == config->heroes.dic.end() ? std::string() : found->second;
}

std::optional<std::vector<const SerModification*>> AnimalModificationManager::getModificationsOpenedByDay(int dayId) {
    // An absent result means that the day is not the current one; an empty list means that nothing
    // opens today.
    if (dayId != TaskManager::Instance().getCurrentDayId()) {
        return std::nullopt;
    }
    std::vector<const SerModification*> list;
    for (const int animalId : unlockedAnimals_) {
        if (const SerAnimal* pet = getAnimal(animalId)) {
            for (const SerModification& modification : pet->modifications()) {
                // Only an exact match counts: on day 4 an item of day 3 is no longer news. Items
                // of locked pets are left out by the outer loop.
                if (modification.dayToOpen == dayId) {
                    list.push_back(&modification);
                }
            }
        }
    }
    return list;
}

std::vector<NewDayUnlockedItem> AnimalModificationManager::getNewDayUnlockedItems(int dayId) {
    std::vector<NewDayUnlockedItem> items;
    if (const auto opened = getModificationsOpenedByDay(dayId)) {
        for (const SerModification* modification : *opened) {
            // An item without a picture is skipped, so the result can be shorter than the list of
            // opened items.
            if (const Sprite* icon = getModificationIcon(*modification)) {
                items.push_back({icon});
            }
        }
    }
    return items;
}

const SerModification*
AnimalModificationManager::getCheapestModification(const std::vector<const SerModification*>& list) {
    const SerModification* cheapest = nullptr;
    for (const SerModification* modification : list) {
        // Items that are not sold openly for coins must not win on price. If all are skipped, the
        // result is null.
        if (modification->isDefault || modification->isFree || modification->isHidden) {
            continue;
        }
        // The strict comparison keeps the first of equals: for prices 50, 30 and 30 the second
        // item is returned.
        if (!cheapest || modification->price < cheapest->price) {
            cheapest = modification;
        }
    }
    return cheapest;
}

bool AnimalModificationManager::hasPlayerPurchasedSkinOrCloth(ModificationType type, int animalId) {
    const auto& bought = currentModifications().boughtModifications;
    const auto found = bought.find(animalId);
    if (found == bought.end()) {
        return false;
    }
    // The record holds purchases only, so defaults do not count, while items got for a video do.
    // The type is not stored with a purchase and is looked up in the rules, so an id unknown there
    // is ignored.
    return std::ranges::any_of(found->second, [&](int id) {
        const SerModification* definition = getDetailedModification(animalId, id);
        return definition && definition->modificationType == type;
    });
}

bool AnimalModificationManager::hasNumberOfDressedAnimals(int number) {
    int dressed = 0;
    for (const SerAnimal& pet : animals().animals) {
        if (!isAnimalUnlocked(pet.id)) {
            continue;
        }
        const int cloth = getCurrentModificationByType(pet.id, ModificationType::Cloth).modificationId;
        // The count goes up only after both tests have passed, and the search ends as soon as it
        // is reached. For a number of 2 and unlocked pets wearing a chosen cloth, a default, none
        // and another chosen cloth, the fourth pet gives true.
        if (cloth >= 1 && !isDefaultModification(pet, cloth) && ++dressed >= number) {
            return true;
        }
    }
    return false;
}

} // namespace zovav
