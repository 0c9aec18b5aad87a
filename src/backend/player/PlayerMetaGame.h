#pragma once

#include <map>
#include <vector>

#include "backend/records/JsonRecord.h"

namespace zovav {

enum class ModificationType { Skin = 1, Cloth = 2 };

/// Names one skin or cloth of one pet.
struct SerOneAnimalModification : JsonRecord<SerOneAnimalModification> {
    int animalId = 0;
    int modificationId = 0;

    void describe(JsonFields& json);
};

/// What a pet wears: a modification id for each type.
using AnimalModificationInfo = std::map<ModificationType, int>;

/// The pets' part of the player record. Both maps are stored as arrays indexed by pet id.
struct PlayerMetaGame {
    std::map<int, AnimalModificationInfo> activeModifications;
    std::map<int, std::vector<int>> boughtModifications; ///< In the order bought, without repeats.

    JSONObject toJSON() const;
    void fromJSON(const JSONObject& json);
};

} // namespace zovav
