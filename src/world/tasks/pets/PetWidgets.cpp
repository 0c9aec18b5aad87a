/*
 * Builds and drives the widgets of the pets' screens: the large pet, the mode buttons, the list
 * items, the info panel and the hub's button. Whether a look is owned or worn is asked of
 * AnimalModificationManager at each update, so a widget shows a change only once its update method
 * runs again. A card needs a successful createAnimal before a look can be put on it, because the
 * look goes through the hero stored there. The spinner turns a hero through its `animator`, which
 * createAnimal fills in.
 */
#include "world/tasks/pets/PetWidgets.h"

#include "backend/client/Api.h"
#include "framework/text/NumbersFormat.h"
#include "framework/util/Random.h"
#include "platform/Log.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/skeletal/Animator.h"
#include "shell/tutorial/TutorialPieces.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/audio/AudioSource.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/heroes/HeroAnimatorStates.h"
#include "world/map/heroes/PetHeroes.h"
#include "world/map/walking/WalkController.h"
#include "world/tasks/pets/AnimalMetaGameTutorialManager.h"
#include "world/tasks/pets/AnimalModificationManager.h"
#include "world/tasks/pets/PetScenes.h"

#include <cmath>
#include <numbers>

namespace zovav {
namespace {

/// The facing of a puppet turned by `degrees` about its up axis: 0 faces the screen's right, -90 the player.
glm::vec2 headingOf(float degrees) {
    // At -60 this gives about (0.5, -0.87): mostly towards the player, partly to the right.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

// The pet

void AnimalHolder::configure(Attributes& attributes) {
    attributes.read("animalScale", animalScale_);
}

GGButton* AnimalHolder::animalButton() const {
    return find<GGButton>("animalButton");
}

// The id is stored first and the hero only after everything has succeeded, so a card that stayed
// empty still answers animalId() while animalHero3D() is null.
void AnimalHolder::createAnimal(const SerAnimal& pet) {
    animalId_ = pet.id;
    const std::string prefab = AnimalModificationManager::Instance().getAnimalPrefab(pet.id);
    Node* place = find("model");
    if (place) {
        // Where the pet's sounds play from, as its walker gives it on the map.
        place->ensure<AudioSource>();
    }
    Node* made = prefab.empty() || !place ? nullptr : Templates::Instance().instantiate(prefab, *place);
    auto* hero = made ? made->findFirst<MetaGameHero3D>() : nullptr;
    // One branch serves a pet without a prefab name, a card without a `model` node and a template
    // without a MetaGameHero3D; in the last case the node already made has to be removed again.
    if (!hero) {
        Log::error("Prefab missing for animal: {}", pet.animalName);
        if (made) {
            made->destroy();
        }
        return;
    }
    // Off the map: no walks, and nothing dresses it but this card.
    Animator* puppet = hero->node().findFirst<Animator>();
    if (puppet) {
        puppet->setStates(heroAnimatorStates());
        puppet->setHeading(headingOf(ANIMAL_ANGLE));
    }
    // May be null: the hero is kept all the same, and the spinner then ignores drags.
    hero->animator = puppet;
    if (auto* walker = hero->node().component<WalkController>()) {
        walker->animator = puppet;
        hero->walkContorller = walker;
    }
    hero->init(pet.animalName);
    // With the default `animalScale_` of 400, a preview scale of 1.5 gives a node scale of 600.
    hero->node().setScale(animalScale_ * hero->getPreviewAnimalScale());
    animalHero3D_ = hero;
    // A new pet starts without the arrow, so showTutorialArrow has to come after this call.
    hideTutorialArrow();
}

void AnimalHolder::setAnimalModification(const ModificationInfo& info) {
    MetaGameHero3D* hero = animalHero3D_.get();
    if (!hero) {
        return;
    }
    hero->setModification(info);
    const std::vector<std::string> acts = hero->getSelfPerformingActions();
    // A hero may have no acts, and there is nothing to pick from an empty list; the look stays on
    // either way.
    if (!acts.empty()) {
        hero->onSelfAction(URandom::generator().pick(acts), {});
    }
}

void AnimalHolder::setCurrentModifications() {
    for (const auto& [type, id] : AnimalModificationManager::Instance().getCurrentModification(animalId_)) {
        // The record maps a type to an id, while ModificationInfo takes the id first, hence the
        // swap.
        setAnimalModification({id, type});
    }
}

void AnimalHolder::showTutorialArrow() {
    if (Node* arrow = find("arrow")) {
        arrow->setActive(true);
    }
}

void AnimalHolder::hideTutorialArrow() {
    if (Node* arrow = find("arrow")) {
        arrow->setActive(false);
    }
}

// The mode buttons

void AnimalChooseModeButton::createChooseModeButton(ModificationType type) {
    modificationType_ = type;
    get<GGButton>("button").signalOnClick.add(this, [this] { buttonClick(); });
}

void AnimalChooseModeButton::onStart() {
    const bool due = modificationType_ == ModificationType::Cloth &&
                     AnimalMetaGameTutorialManager::Instance().isTimeToShowAnimalModificationTutorialArrow();
    if (Node* arrow = find("arrow")) {
        arrow->setActive(due);
    }
}

void AnimalChooseModeButton::buttonClick() {
    // Only a tap on the cloths button completes the tutorial step, and it is saved before the
    // signal so that it is recorded when the listeners run.
    if (modificationType_ == ModificationType::Cloth) {
        AnimalMetaGameTutorialManager::Instance().saveOneAnimalTutorial();
    }
    hideArrow();
    enableButton();
    // The button changes only its own look; showing the other one as disabled is left to the
    // listeners.
    signalAnimalChooseModeClick.raise();
}

void AnimalChooseModeButton::enableButton() {
    get<StateLayout>("look").setState("Enabled");
}

void AnimalChooseModeButton::disableButton() {
    get<StateLayout>("look").setState("Disabled");
}

void AnimalChooseModeButton::hideArrow() {
    if (Node* arrow = find("arrow")) {
        arrow->setActive(false);
    }
}

// Turning

void AnimalModificationSpinner::setAnimal(MetaGameHero3D* hero) {
    animal_ = hero;
}

// The angle is kept here rather than read from the puppet. It starts at the facing that
// createAnimal gives, so the first drag does not make the pet jump.
void AnimalModificationSpinner::onDrag(const Touch& touch) {
    MetaGameHero3D* hero = animal_.get();
    Animator* puppet = hero ? hero->animator.get() : nullptr;
    if (!puppet) {
        return;
    }
    // The remainder keeps the angle within -180 to 180. A drag of 40 to the right takes -60 to
    // -80, and takes -170 to -190, which becomes 170.
    angle_ = std::remainder(angle_ - touch.delta.x * SPIN_SPEED, 360.0f);
    puppet->setHeading(headingOf(angle_));
}

// The list

void ChooseModificationOneItem::init(int animalId, const SerModification& modification) {
    animalId_ = animalId;
    modification_ = modification;
    // Reads `isVideo`, so that has to be set before init, or updateLayout called again after it.
    updateLayout();
}

GGButton& ChooseModificationOneItem::button() const {
    return get<GGButton>("button");
}

void ChooseModificationOneItem::updateLayout() {
    AnimalModificationManager& pets = AnimalModificationManager::Instance();
    setUsed(pets.isModificationUsed(animalId_, {modification_.id, modification_.modificationType}));
    ModificationItemStates state = ModificationItemStates::LockedWithCrystals;
    // Ownership goes before `isVideo`, so a video item already bought shows as Opened.
    // LockedWithDay is never chosen here.
    if (pets.isModificationPurchased(animalId_, modification_.id)) {
        state = ModificationItemStates::Opened;
    } else if (isVideo) {
        state = ModificationItemStates::LockedWithVideo;
    }
    get<StateLayout>("state").setState(state);
    if (auto* price = find<Label>("price")) {
        price->setText(NumbersFormat::formatLongNumber(modification_.price));
    }
}

void ChooseModificationOneItem::setSelected(bool selected) {
    get("selected").setActive(selected);
}

void ChooseModificationOneItem::setUsed(bool used) {
    get("usedIcon").setActive(used);
}

void ChooseModificationOneItem::setModificationSprite(const Sprite* sprite) {
    get<SpriteWidget>("icon").setSprite(sprite);
}

void ChooseModificationInfoLabel::setModificationInfo(int animalId, const SerModification& modification, bool isVideo) {
    AnimalModificationManager& pets = AnimalModificationManager::Instance();
    // The order matters: a worn item is tested before an owned one, and both before the ways to
    // get it, so a worn video item reads Used, not Video.
    if (pets.isModificationUsed(animalId, {modification.id, modification.modificationType})) {
        mode_ = LabelMode::Used;
    } else if (pets.isModificationPurchased(animalId, modification.id)) {
        mode_ = LabelMode::Free;
    } else if (isVideo) {
        mode_ = LabelMode::Video;
    } else {
        mode_ = LabelMode::Buy;
        get<CandyButton>("buyButton").setCoinsQuantity(modification.price);
    }
    get<StateLayout>("state").setState(mode_);
}

// The hub's button

void AnimalMetaGameIcon::onStart() {
    get<GGButton>("button").signalOnClick.add(this, [this] { buttonClick(); });
    // The first pet may join while the hub is open, at the end of a task's scene.
    Api::Instance().signalPlayerUpdated.add(this, [this](const Player&) { refresh(); });
    // The signal tells only of later updates, so the first state has to be set by hand.
    refresh();
}

void AnimalMetaGameIcon::refresh() {
    node().setActive(AnimalModificationManager::Instance().isMetaGameAvailable());
    if (Node* arrow = find("arrow")) {
        arrow->setActive(AnimalMetaGameTutorialManager::Instance().isTimeToShowChooseLevelTutorialArrow());
    }
}

void AnimalMetaGameIcon::hideArrow() {
    if (Node* arrow = find("arrow")) {
        arrow->setActive(false);
    }
}

void AnimalMetaGameIcon::buttonClick() {
    // The hub may still stand under the loading screen's last steps; a second loading would be refused.
    if (LoadingScene::IsInteractiveLoadingActive()) {
        return;
    }
    // The refresh asks the tutorial manager again at every player update, so hiding the arrow
    // without saving the step would not last.
    AnimalMetaGameTutorialManager::Instance().saveMetaChooseLevelTutorial();
    hideArrow();
    SelectAnimalScene::openSelectAnimalScene();
}

} // namespace zovav
