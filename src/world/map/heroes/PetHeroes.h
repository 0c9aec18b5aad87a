#pragma once

#include "backend/player/PlayerMetaGame.h"
#include "world/map/heroes/FamilyHero3D.h"
#include "world/tasks/pets/SerAllAnimals.h"

#include <string>
#include <string_view>

namespace zovav {

/// A pet that can be dressed in two layers, its fur and a cloth at its neck over it. Its puppet is drawn in its first
/// skin with its collar; a skin is a look over every furred part, a cloth a look over the collar. Attribute: `pet`, the
/// name its pictures begin with.
class MetaGameHero3D : public FamilyHero3D {
public:
    void configure(Attributes& attributes) override;
    /// On a drawn map, dresses the pet as the map's owner has.
    void init(const std::string& newId) override;

    /// Puts on the look of that skin or cloth of the pet's book.
    void setModification(const ModificationInfo& info);
    void setAllModifications(const AnimalModificationInfo& worn);
    /// 0 when the pets' book does not know this hero.
    int getMetaGameAnimalId() const { return metaGameAnimalId_; }
    bool hasMetaGameSkins() const { return metaGameAnimalId_ > 0; }

    /// An empty name takes the layer off, back to the drawn skin or the collar. An unknown one is logged and changes
    /// nothing.
    void setModification(ModificationType type, std::string_view name);
    const std::string& modification(ModificationType type) const;
    float getPreviewAnimalScale() const { return 1; }
    const std::string& petName() const { return pet_; }
    /// The pictures of a pet's skin or cloth by name, on the parts they cover; empty for an empty name.
    static Animator::Look lookOf(std::string_view pet, ModificationType type, std::string_view name);
    static std::string_view layerOf(ModificationType type) { return type == ModificationType::Skin ? "skin" : "cloth"; }

protected:
    std::span<const std::string_view> propFields() const override;

private:
    int metaGameAnimalId_ = 0;
    std::string pet_;
    std::string skin_;
    std::string cloth_;
};

/// Orchid, the ginger cat: eats from her bowl, lies in her bed, wags and leaps.
class CatOrchidHero3D : public MetaGameHero3D {
protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

class CatCloudHero3D : public MetaGameHero3D {
protected:
    void initSupportedActions() override;
};

/// Peach, the cream cat: yawns, bathes, sleeps and does her trick.
class CatPeachHero3D : public MetaGameHero3D {
protected:
    void initSupportedActions() override;
};

class CatSimbaHero3D : public MetaGameHero3D {
protected:
    void initSupportedActions() override;
};

/// Martha, the dog: jumps, sniffs, fetches a branch and carries her ball.
class DogMarthaHero3D : public MetaGameHero3D {
protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

class DogRaphaelHero3D : public MetaGameHero3D {
protected:
    void initSupportedActions() override;
};

class DogCookieHero3D : public FamilyHero3D {
protected:
    std::span<const std::string_view> propFields() const override { return {}; }
    void initSupportedActions() override;
};

/// Pets that only stand, walk and go back to idle.
class CatCandyHero3D : public GenericHero3D {};
class KittyMimiHero3D : public GenericHero3D {};
class RacoonHero3D : public GenericHero3D {};

} // namespace zovav
