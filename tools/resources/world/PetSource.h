#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Files.h"
#include "world/WorldSource.h"
#include "world/tasks/pets/SerAllAnimals.h"

// The pets as they are written in content/pets/: each pet with its skins and cloths. The records keep where they were
// written, for the checks' messages, and become the book "animals".
namespace zovav {

/// One skin or cloth as written.
struct Modification {
    SourcePlace place;
    ModificationType modificationType = ModificationType::Skin;
    std::string modificationName;
    int id = 0;
    int price = 0;
    int dayToOpen = 0;
    bool isDefault = false;
    bool isFree = false;
    bool isHidden = false;
    /// Sprite names in the pets' table, without their folder.
    std::string modificationIcon;
    /// The look that the pet's puppet puts on.
    std::string modificationTexture;
    /// Set by the checks.
    bool hasError = false;

    SerModification toRecord() const;
};

/// One pet as written.
struct Animal {
    SourcePlace place;
    int animalId = 0;
    /// Its hero on the map, whose template is "hero-" and the name.
    std::string animalName;
    /// The name that its puppet's pictures begin with.
    std::string puppet;
    int dayToOpen = 0;
    int taskToOpen = 0;
    std::vector<Modification> modifications;
    /// What it wears until the player chooses: the default of each type.
    std::map<ModificationType, const Modification*> currentModification() const;

    SerAnimal toRecord() const;
};

struct AuthoredPets {
    std::vector<Animal> animals;

    SerAllAnimals toRecord() const;
};

/// What the checks look the written names up in.
struct PetWorld {
    const std::set<std::string>& sprites;
    const std::set<std::string>& templates;
};

/// Throws `SourceError` at the first malformed element.
AuthoredPets readPetSources(const Path& folder);

/// Every fault of the pets, and the modifications at fault marked: unique positive ids, one default of each type,
/// a price for what coins buy, and looks, icons and heroes that exist. Without a world only the pets are checked.
std::vector<SourceError> checkPets(AuthoredPets& pets, const PetWorld* world);

class Build;

/// content/pets/ → animals.json, checked against the pictures and the heroes' templates.
void buildPets(Build& build);

} // namespace zovav
