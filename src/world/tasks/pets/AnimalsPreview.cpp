/*
 * Puts one pet's character under this node and turns it a little further on each update.
 * previewAnimal goes through showAnimal, which swaps the character when the pet differs, and then
 * sets the look on it. The hero, its animator and the pet's name are set together and cleared
 * together.
 */
#include "world/tasks/pets/AnimalsPreview.h"

#include "platform/Log.h"
#include "shell/skeletal/Animator.h"
#include "stage/audio/AudioSource.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"
#include "world/map/config/MapConfig.h"
#include "world/map/heroes/HeroAnimatorStates.h"
#include "world/map/heroes/PetHeroes.h"

#include <cmath>
#include <numbers>

namespace zovav {

void AnimalsRoot::configure(Attributes& attributes) {
    attributes.read("animalScale", animalScale_);
}

bool AnimalsRoot::showAnimal(const SerAnimal& animal) {
    if (isAnimalDrawn() && animal.animalName == animalId_) {
        return true;
    }
    // Clearing comes before the look-up, so a failure below also leaves animalId_ empty.
    destroyActiveAnimal();
    std::string prefab;
    if (const MapConfig* config = MapConfig::Instance()) {
        if (const auto found = config->heroes.dic.find(animal.animalName); found != config->heroes.dic.end()) {
            prefab = found->second;
        }
    }
    if (prefab.empty()) {
        Log::error("{} has no character in the map's table of heroes", animal.animalName);
        return false;
    }
    node().ensure<AudioSource>();
    Node* made = Templates::Instance().instantiate(prefab, node());
    auto* hero = made ? made->findFirst<MetaGameHero3D>() : nullptr;
    if (!hero) {
        Log::error("The character {} of {} is no pet", prefab, animal.animalName);
        if (made) {
            made->destroy();
        }
        return false;
    }
    Animator* puppet = hero->node().findFirst<Animator>();
    if (puppet) {
        puppet->setStates(heroAnimatorStates());
    }
    // The animator may be null: the pet is still shown, but onUpdate returns early and it does not
    // turn.
    hero->animator = puppet;
    hero->init(animal.animalName);
    hero->node().setScale(animalScale_ * hero->getPreviewAnimalScale());
    currentHero3d_ = hero;
    puppet_ = puppet;
    animalId_ = animal.animalName;
    // Zero seconds adds no turn; it gives the new animator the kept angle now instead of at the
    // next update.
    onUpdate(0);
    return true;
}

bool AnimalsRoot::previewAnimal(const SerAnimal& animal, const SerModification& modification) {
    if (!showAnimal(animal)) {
        return false;
    }
    currentHero3d_->setModification(modification.modificationType, modification.modificationTexture);
    return true;
}

void AnimalsRoot::destroyActiveAnimal() {
    if (MetaGameHero3D* hero = currentHero3d_.get()) {
        hero->node().destroy();
    }
    currentHero3d_.reset();
    puppet_.reset();
    animalId_.clear();
}

void AnimalsRoot::onUpdate(float seconds) {
    Animator* puppet = puppet_.get();
    if (!puppet) {
        return;
    }
    // The angle stays within -180 to 180 however long the pet turns: 170 and a quarter of a second
    // more make 190, kept as -170.
    lastRotation_ = std::remainder(lastRotation_ + seconds * TURN_DEGREES_PER_SECOND, 360.0f);
    const float radians = lastRotation_ * std::numbers::pi_v<float> / 180;
    puppet->setHeading({std::cos(radians), std::sin(radians)});
}

} // namespace zovav
