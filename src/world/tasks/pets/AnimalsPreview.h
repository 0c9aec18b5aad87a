#pragma once

#include "stage/Component.h"
#include "world/tasks/pets/SerAllAnimals.h"

#include <string>

namespace zovav {

class Animator;
class MetaGameHero3D;

/// Shows the pets' book as its authors write it: a pet of the book by its map character, turning about itself, in
/// one of its skins or cloths. It keeps its angle from one pet to the next. Attribute: `animalScale`, screen units to
/// a map unit.
class AnimalsRoot : public Component {
public:
    /// A full turn in 4.5 s.
    static constexpr float TURN_DEGREES_PER_SECOND = 80;

    /// The pet that is shown already stays as it is. A pet without a character in the map's table is logged and
    /// leaves nothing shown.
    bool showAnimal(const SerAnimal& animal);
    /// The pet in that look; false when it cannot be shown.
    bool previewAnimal(const SerAnimal& animal, const SerModification& modification);
    void destroyActiveAnimal();

    bool isAnimalDrawn() const { return currentHero3d_.get() != nullptr; }
    const std::string& animalId() const { return animalId_; }
    float lastRotation() const { return lastRotation_; }

protected:
    void configure(Attributes& attributes) override;
    void onUpdate(float seconds) override;

private:
    Handle<MetaGameHero3D> currentHero3d_;
    Handle<Animator> puppet_;
    std::string animalId_;
    float lastRotation_ = -60;
    float animalScale_ = 300;
};

} // namespace zovav
