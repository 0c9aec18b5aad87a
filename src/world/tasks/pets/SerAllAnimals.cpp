/*
 * Reads and writes the pets' book as JSON under short keys, leaving out most values that equal
 * their defaults. Beside each list stand indexes from ids or names to positions; positions stay
 * right when the whole structure is copied, but have to be rebuilt whenever the list is replaced,
 * which setModifications and fromJSON do. Lookups return pointers into the lists, so these last
 * only as long as the list itself.
 */
#include "world/tasks/pets/SerAllAnimals.h"

namespace zovav {
namespace {

/// Only a 1 sets a flag.
bool readFlag(const JSONObject& json, std::string_view key) {
    const JSONType* value = json.get(key);
    // A missing key, a text "1" and a 2 all give false.
    return value && value->isNumber() && value->toInt() == 1;
}

void readIfPresent(const JSONObject& json, std::string_view key, int& field) {
    if (json.hasKey(key)) {
        field = json.getInt(key);
    }
}

void readIfPresent(const JSONObject& json, std::string_view key, std::string& field) {
    if (const auto text = json.getString(key)) {
        field = *text;
    }
}

} // namespace

void ModificationInfo::fromJSON(const JSONObject& json) {
    modificationId = json.getInt("modificationId");
    // The type is stored as its number, so renumbering ModificationType would change the meaning
    // of data already written.
    modificationType = static_cast<ModificationType>(json.getInt("modificationType"));
}

JSONObject ModificationInfo::toJSON() const {
    return JSONObject()
        .set("modificationId", modificationId)
        .set("modificationType", static_cast<int>(modificationType));
}

void SerModification::fromJSON(const JSONObject& json) {
    if (json.hasKey("t")) {
        modificationType = static_cast<ModificationType>(json.getInt("t"));
    }
    readIfPresent(json, "mn", modificationName);
    readIfPresent(json, "id", id);
    if (json.hasKey("h")) {
        isHidden = readFlag(json, "h");
    }
    // Each flag cuts off what follows it: from {"h":1,"p":50} a new object keeps a price of 0. The
    // type, name and id above and the icon and texture below are read whatever the flags say.
    if (!isHidden) {
        if (json.hasKey("de")) {
            isDefault = readFlag(json, "de");
        }
        if (!isDefault) {
            if (json.hasKey("if")) {
                isFree = readFlag(json, "if");
            }
            if (!isFree) {
                readIfPresent(json, "p", price);
            }
            // Outside the `isFree` test, so a free look can have an opening day too.
            readIfPresent(json, "do", dayToOpen);
        }
    }
    readIfPresent(json, "mi", modificationIcon);
    readIfPresent(json, "mt", modificationTexture);
}

// Follows the same chain as fromJSON and writes nothing that reading would skip: a default look
// with a price of 50 is written with "de" alone, and its price is lost.
JSONObject SerModification::toJSON() const {
    JSONObject json;
    json.set("t", static_cast<int>(modificationType));
    if (!modificationName.empty()) {
        json.set("mn", modificationName);
    }
    json.set("id", id);
    if (isHidden) {
        json.set("h", 1);
    } else if (isDefault) {
        json.set("de", 1);
    } else {
        if (isFree) {
            json.set("if", 1);
        } else if (price != 0) {
            json.set("p", price);
        }
        if (dayToOpen != 0) {
            json.set("do", dayToOpen);
        }
    }
    if (!modificationIcon.empty()) {
        json.set("mi", modificationIcon);
    }
    if (!modificationTexture.empty()) {
        json.set("mt", modificationTexture);
    }
    return json;
}

void SerAnimal::setModifications(std::vector<SerModification> list) {
    modifications_ = std::move(list);
    index();
}

void SerAnimal::index() {
    modificationsCache_.clear();
    defaultModifications_.clear();
    for (size_t i = 0; i < modifications_.size(); ++i) {
        const SerModification& modification = modifications_[i];
        // With a repeated id the later entry wins the lookup, though both stay in the list.
        modificationsCache_[modification.id] = i;
        if (modification.isDefault) {
            // Overwrites an earlier default: if skins 1 and 4 are both defaults, in that order, 4
            // is kept.
            defaultModifications_[modification.modificationType] = modification.id;
        }
    }
}

const SerModification* SerAnimal::getModificationById(int modificationId) const {
    const auto found = modificationsCache_.find(modificationId);
    return found == modificationsCache_.end() ? nullptr : &modifications_[found->second];
}

// Filters by type alone. Hidden looks and those with an opening day are included, so a caller that
// must not show them has to sort them out itself.
std::vector<const SerModification*> SerAnimal::getAllModificationsOfType(ModificationType type) const {
    std::vector<const SerModification*> list;
    for (const SerModification& modification : modifications_) {
        if (modification.modificationType == type) {
            list.push_back(&modification);
        }
    }
    return list;
}

void SerAnimal::fromJSON(const JSONObject& json) {
    readIfPresent(json, "an", animalName);
    readIfPresent(json, "id", id);
    readIfPresent(json, "to", taskToOpen);
    readIfPresent(json, "do", dayToOpen);
    // Without "mo" the looks set before stay, together with their indexes.
    if (json.hasKey("mo")) {
        setModifications(JSONArray::read<SerModification>(json.getArray("mo")));
    }
}

JSONObject SerAnimal::toJSON() const {
    JSONObject json;
    if (!animalName.empty()) {
        json.set("an", animalName);
    }
    json.set("id", id);
    if (taskToOpen != 0) {
        json.set("to", taskToOpen);
    }
    if (dayToOpen != 0) {
        json.set("do", dayToOpen);
    }
    json.set("mo", JSONArray::toArray(modifications_));
    return json;
}

const SerAnimal* SerAllAnimals::getAnimalById(int id) const {
    const auto found = animalsById_.find(id);
    return found == animalsById_.end() ? nullptr : &animals[found->second];
}

const SerAnimal* SerAllAnimals::getAnimalByName(const std::string& name) const {
    const auto found = animalsByName_.find(name);
    return found == animalsByName_.end() ? nullptr : &animals[found->second];
}

// For a repeated id or name the last pet wins. Only fromJSON runs this, so the lookups describe
// the list as it was read.
void SerAllAnimals::index() {
    animalsById_.clear();
    animalsByName_.clear();
    for (size_t i = 0; i < animals.size(); ++i) {
        animalsById_[animals[i].id] = i;
        animalsByName_[animals[i].animalName] = i;
    }
}

void SerAllAnimals::fromJSON(const JSONObject& json) {
    animals = JSONArray::read<SerAnimal>(json.getArray("a"));
    index();
}

JSONObject SerAllAnimals::toJSON() const {
    return JSONObject().set("a", JSONArray::toArray(animals));
}

} // namespace zovav
