/*
 * Converts the modifications of animals between maps keyed by id and JSON arrays in which the
 * position is the id. Writing fills the gaps between ids, null for an animal and 0 for a type, and
 * reading passes over them.
 */
#include "backend/player/PlayerMetaGame.h"

#include <algorithm>

namespace zovav {
namespace {

// Pads the list up to the index, then appends: with one element and index 3, two fillers go in
// before the value. Indexes must come in ascending order, since one below the count would not land
// at its own position.
void setInList(JSONArray& list, int index, JSONType value, const JSONType& filler) {
    while (list.Count() < index) {
        list.Add(filler);
    }
    list.Add(std::move(value));
}

} // namespace

void SerOneAnimalModification::describe(JsonFields& json) {
    json("animalId", animalId);
    json("modificationId", modificationId);
}

JSONObject PlayerMetaGame::toJSON() const {
    JSONArray bought;
    for (const auto& [animalId, ids] : boughtModifications) {
        if (!ids.empty()) {
            setInList(bought, animalId, JSONArray::toArray(ids), nullptr);
        }
    }
    JSONArray active;
    for (const auto& [animalId, worn] : activeModifications) {
        JSONArray byType;
        for (const auto& [type, id] : worn) {
            // The filler 0 stands for nothing worn, which is why fromJSON skips that id.
            setInList(byType, static_cast<int>(type), id, 0);
        }
        if (!worn.empty()) {
            setInList(active, animalId, byType, nullptr);
        }
    }
    return JSONObject().set("boughtModifications", bought).set("activeModifications", active);
}

void PlayerMetaGame::fromJSON(const JSONObject& json) {
    const JSONArray bought = json.getArray("boughtModifications").value_or(JSONArray());
    for (int animalId = 0; animalId < bought.Count(); ++animalId) {
        for (const int id : JSONArray::readInt(bought.getArray(animalId))) {
            // Looked up inside the loop, so an animal without ids gets no entry.
            std::vector<int>& owned = boughtModifications[animalId];
            // Keeps the ids unique: a stored list of 4, 4, 7 is read as 4, 7.
            if (std::ranges::count(owned, id) == 0) {
                owned.push_back(id);
            }
        }
    }
    const JSONArray active = json.getArray("activeModifications").value_or(JSONArray());
    for (int animalId = 1; animalId < active.Count(); ++animalId) {
        const JSONArray byType = active.getArray(animalId).value_or(JSONArray());
        // Creates an entry even when nothing is worn. toJSON leaves such an empty one out.
        AnimalModificationInfo& worn = activeModifications[animalId];
        for (const ModificationType type : {ModificationType::Skin, ModificationType::Cloth}) {
            if (const int id = byType.getInt(static_cast<int>(type)); id != 0) {
                worn[type] = id;
            }
        }
    }
}

} // namespace zovav
