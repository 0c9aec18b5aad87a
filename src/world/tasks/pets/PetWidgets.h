#pragma once

#include "framework/core/Signal.h"
#include "stage/Component.h"
#include "stage/input/Collider.h"
#include "world/tasks/pets/SerAllAnimals.h"

#include <string>

namespace zovav {

class GGButton;
class MetaGameHero3D;
class StateLayout;
class TutorialArrow;
struct Sprite;

/// A pet shown large on a screen, by its map character, turned to the player. A card of the pets' row, or the model
/// of a pet's page. Attribute: `animalScale`, screen units to a map unit.
class AnimalHolder : public Component {
public:
    /// Where the pet faces at first: towards the player and a little to the right, as on a card.
    static constexpr float ANIMAL_ANGLE = -60;

    /// Without a character in the map's table it stays empty, and says so.
    void createAnimal(const SerAnimal& pet);
    /// Puts the look on, and the pet shows it off with one of its acts.
    void setAnimalModification(const ModificationInfo& info);
    /// Everything the pet wears in the player's record.
    void setCurrentModifications();
    void showTutorialArrow();
    void hideTutorialArrow();

    MetaGameHero3D* animalHero3D() const { return animalHero3D_.get(); }
    int animalId() const { return animalId_; }
    GGButton* animalButton() const;

protected:
    void configure(Attributes& attributes) override;

private:
    Handle<MetaGameHero3D> animalHero3D_;
    int animalId_ = 0;
    float animalScale_ = 400;
};

/// The skins or the cloths button of a pet's page.
class AnimalChooseModeButton : public Component {
public:
    /// Raised by a tap, after the button has shown itself chosen.
    SignalVoid signalAnimalChooseModeClick;

    void createChooseModeButton(ModificationType type);
    void enableButton();
    void disableButton();
    void hideArrow();
    ModificationType modificationType() const { return modificationType_; }

protected:
    void onStart() override;

private:
    void buttonClick();

    ModificationType modificationType_ = ModificationType::Skin;
};

/// Turns the pet of a page about itself as the player drags across it: through its facings, away and back.
class AnimalModificationSpinner : public Collider {
public:
    /// Degrees for a unit of drag.
    static constexpr float SPIN_SPEED = 0.5f;

    void setAnimal(MetaGameHero3D* hero);
    float angle() const { return angle_; }

protected:
    void onDrag(const Touch& touch) override;

private:
    Handle<MetaGameHero3D> animal_;
    float angle_ = AnimalHolder::ANIMAL_ANGLE;
};

/// One skin or cloth in a page's list: its icon, whether the pet wears it, and what it takes to get it.
class ChooseModificationOneItem : public Component {
public:
    enum class ModificationItemStates { Opened = 0, LockedWithDay = 1, LockedWithCrystals = 2, LockedWithVideo = 3 };

    void init(int animalId, const SerModification& modification);
    void updateLayout();
    void setSelected(bool selected);
    void setUsed(bool used);
    void setModificationSprite(const Sprite* sprite);

    GGButton& button() const;
    const SerModification& modification() const { return modification_; }
    bool isVideo = false;

private:
    SerModification modification_;
    int animalId_ = 0;
};

/// The panel over the selected item: worn, owned, for a video, or its price.
class ChooseModificationInfoLabel : public Component {
public:
    enum class LabelMode { Free = 0, Used = 1, Buy = 2, Closed = 3, Video = 4 };

    void setModificationInfo(int animalId, const SerModification& modification, bool isVideo);
    LabelMode mode() const { return mode_; }

private:
    LabelMode mode_ = LabelMode::Free;
};

/// The hub's pets button, which opens the pets' scene. It shows only while a pet is unlocked, and points at itself
/// until its first tap.
class AnimalMetaGameIcon : public Component {
public:
    /// Shown once a pet is unlocked; the hub calls it when its buttons come back.
    void refresh();
    void hideArrow();

protected:
    void onStart() override;

private:
    void buttonClick();
};

} // namespace zovav
