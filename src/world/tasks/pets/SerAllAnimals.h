#pragma once

#include "backend/player/PlayerMetaGame.h"
#include "framework/json/Json.h"

#include <map>
#include <string>
#include <vector>

// The pets' book ("animals"): every pet of the house with the skins and cloths it can wear. Read once and never
// changed; the game only reads it, the content tool writes it.
namespace zovav {

/// A reference to one skin or cloth of some pet; id 0 stands for none.
struct ModificationInfo : JSONSupport {
    int modificationId = 0;
    ModificationType modificationType = ModificationType::Skin;

    ModificationInfo() = default;
    ModificationInfo(int id, ModificationType type) : modificationId(id), modificationType(type) {}

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
    bool operator==(const ModificationInfo&) const = default;
};

/// One skin or cloth of a pet.
struct SerModification : JSONSupport {
    ModificationType modificationType{};
    std::string modificationName; ///< For the content's authors only.
    int id = 0;                   ///< Unique within its pet.
    int price = 0;                ///< Coins.
    int dayToOpen = 0;            ///< Above 0, the pet's page does not list it.
    bool isDefault = false;       ///< Worn until another of its type is, and always owned.
    bool isFree = false;          ///< Bought by watching a video.
    bool isHidden = false;        ///< Listed only once owned: it comes with a reward.
    std::string modificationIcon;
    std::string modificationTexture; ///< The look put on the pet.

    /// The flags are a chain: a hidden one reads no more of it, nor does a default one, and a free one has no price.
    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

/// One pet.
struct SerAnimal : JSONSupport {
    /// Also the id of its hero on the map and of its template.
    std::string animalName;
    int id = 0;
    /// Looked at only when `dayToOpen` is above 0.
    int taskToOpen = 0;
    /// 0 or less: there from the start.
    int dayToOpen = 0;

    const std::vector<SerModification>& modifications() const { return modifications_; }
    void setModifications(std::vector<SerModification> list);
    const SerModification* getModificationById(int modificationId) const;
    /// In the book's order.
    std::vector<const SerModification*> getAllModificationsOfType(ModificationType type) const;
    /// The last default of each type.
    const AnimalModificationInfo& getDefaultModifications() const { return defaultModifications_; }

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;

private:
    void index();

    std::vector<SerModification> modifications_;
    std::map<int, size_t> modificationsCache_;
    AnimalModificationInfo defaultModifications_;
};

struct SerAllAnimals : JSONSupport {
    /// The resource that the resource build writes it as.
    static constexpr const char* kResource = "animals";

    /// In the order in which they are unlocked and listed.
    std::vector<SerAnimal> animals;

    const SerAnimal* getAnimalById(int id) const;
    const SerAnimal* getAnimalByName(const std::string& name) const;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;

private:
    void index();

    std::map<int, size_t> animalsById_;
    std::map<std::string, size_t> animalsByName_;
};

} // namespace zovav
