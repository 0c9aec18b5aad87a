/*
 * Gives the pets their poses and dresses those that have pictures in the pets' book. On a drawn
 * map, `init` finds the pet's id, asks what it wears, turns each id into a picture name and lays
 * the pictures over the puppet as a skin or a cloth layer. `configure` has to come first, because
 * a pet without its `pet` name is not dressed. The `initSupportedActions` methods register the
 * pose tables, then add the actions that need more than a pose and name the poses passed to
 * `selfPerforming`.
 */
#include "world/map/heroes/PetHeroes.h"

#include "platform/Log.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"
#include "world/map/IsoTransform.h"
#include "world/map/WorldRenderer.h"
#include "world/map/WorldStateInfo.h"
#include "world/tasks/pets/AnimalModificationManager.h"

#include <fmt/format.h>

namespace zovav {
namespace {

using Pose = FamilyHero3D::TimedPose;

/// The parts that a skin covers, and the part a cloth takes the place of.
constexpr std::string_view kFurParts[] = {"tail", "legBL", "legFL", "torso", "legBR", "legFR"};
// A subset of `kFurParts`: `lookOf` names the pictures of these parts by front or hind, not by the
// part itself.
constexpr std::string_view kLegParts[] = {"legBL", "legFL", "legBR", "legFR"};
constexpr std::string_view kClothPart = "cloth";

// These names have to match the third column of the pose tables: "pancakes" is used by
// `EatPancakes`, and Martha's "branch" and "ball" by `TrickApport` and `CarryBall`.
constexpr std::string_view kOrchidProps[] = {"pancakes"};
constexpr std::string_view kMarthaProps[] = {"ball", "branch"};

// A row holds the action's id, the animator state, the prop or an empty string, and two times, the
// last being how long the pose goes on. The id is what `selfPerforming` takes further down, and
// the state has to be one that `heroAnimatorStates` lists.
constexpr Pose kOrchidPoses[] = {
    {"Lie", "lie", "", 0.1f, 8},
    {"JumpOut", "jump_out", "", 0.1f, 2},
    {"WagTail", "wag_tail", "", 0.1f, 4},
    {"EatPancakes", "eat_pancakes", "pancakes", 0.2f, 2},
    {"SmallScared", "small_scared", "", 0.1f, 1.66f},
    {"EatingOnPlace", "eating", "", 0.1f, 4},
};
constexpr Pose kCloudPoses[] = {
    {"Hunting", "hunting", "", 0.1f, 3.33f},
    {"StandOnlegs", "stand_onlegs", "", 0.1f, 3.66f},
};
constexpr Pose kPeachPoses[] = {
    {"Yawn", "yawn", "", 0.1f, 3},
    {"Bath", "bath", "", 0.1f, 2.34f},
    {"Sleep", "sleep", "", 0.1f, 4},
    {"MakeTrick", "trick", "", 0.1f, 3},
};
constexpr Pose kSimbaPoses[] = {
    {"Play", "play", "", 0.1f, 2.83f},
    {"SmallScared", "small_scared", "", 0.1f, 1.67f},
};
constexpr Pose kCookiePoses[] = {
    {"WagTail", "wag_tail", "", 0.1f, 3},
    {"Wash", "wash", "", 0.1f, 3},
    {"Guilty", "guilty", "", 0.1f, 3},
    {"Bark", "bark", "", 0.1f, 2},
};
constexpr Pose kMarthaPoses[] = {
    {"Jump", "jump", "", 0.1f, 1.83f},
    {"SmallPlay", "small_play", "", 0.1f, 2},
    {"SmallSniffing", "small_sniffing", "", 0.1f, 1.66f},
    // Long enough to sit through a line said about her.
    {"Sit", "sit", "", 0.3f, 6},
    {"Sleep", "sleep", "", 0.1f, 4},
    {"Eat", "eat", "", 0.1f, 4},
    {"TrickApport", "trick_apport", "branch", 0.2f, 2.83f},
    {"CarryBall", "carry_ball", "ball", 0.1f, 4},
    {"Bath", "bath", "", 0.1f, 2},
};
// His leap is the state "jumpout", while Orchid's is "jump_out". Both spellings stand in the
// animator's table and among its held states, so neither can be changed here alone.
constexpr Pose kRaphaelPoses[] = {
    {"JumpOut", "jumpout", "", 0.1f, 2},    {"Sit", "sit", "", 0.3f, 2.66f},
    {"SitSad", "sit_sad", "", 0.3f, 1.33f}, {"FollowTail", "follow_tail", "", 0.1f, 2},
    {"Sniffing", "sniffing", "", 0.1f, 2},  {"StayWaveTail", "stay_wave_tail", "", 0.1f, 2},
};

/// Looks the same: the puppet has no other coat for the night or the bath.
HeroActionPtr nothingToChange() {
    // The ids still need an action behind them, so they get one that runs an empty function.
    return std::make_shared<HeroAction_ImmediateAction>([] {});
}

/// Walks up to a point by the object, turned to it. Without an object the walk fails where the pet stands.
HeroActionPtr approach(const HeroActionParameter& parameter, glm::vec3 offset, float distance) {
    const SerObject* object = parameter.interactionWith;
    if (!object) {
        // The cast picks the constructor that takes an object. A list ends at the first child that
        // does not succeed, so when this walk fails the pose after it is not played: without a
        // bowl, Orchid does not eat.
        return std::make_shared<HeroAction_MoveTo>(static_cast<IsoTransform*>(nullptr), WalkTargetAction::FaceTarget,
                                                   true);
    }
    // The point is worked out when the action is made, so an object moved later is not followed.
    // For an object at (5, 0, 5), the bed's offset of 0.28 on x and z gives (5.28, 0, 5.28).
    auto walk = std::make_shared<HeroAction_MoveTo>(object->position + offset, WalkTargetAction::FaceTarget, true);
    walk->distanceToPoint = distance;
    // The turn comes after the walk and aims at the object itself, not at the offset point, so the
    // pet ends up looking at the bed or bowl it stands beside.
    return std::make_shared<HeroAction_List>(
        std::vector<HeroActionPtr>{walk, std::make_shared<HeroAction_RotateTo>(object->position)});
}

} // namespace

void MetaGameHero3D::configure(Attributes& attributes) {
    FamilyHero3D::configure(attributes);
    attributes.read("pet", pet_);
}

// The id is stored before the early return, so `hasMetaGameSkins` also answers for a pet that is
// on no map or has no pictures. Such a pet keeps the look its puppet is drawn in.
void MetaGameHero3D::init(const std::string& newId) {
    FamilyHero3D::init(newId);
    AnimalModificationManager& pets = AnimalModificationManager::Instance();
    metaGameAnimalId_ = pets.getAnimalIdByName(newId);
    const WorldRenderer* map = parent.get();
    // A puppet that names no pictures of a pet has no furs to change.
    if (!map || metaGameAnimalId_ <= 0 || pet_.empty()) {
        return;
    }
    // A map drawn for nobody in particular, such as a preview, shows the defaults.
    const IWorldStateInfo* owner = map->worldState();
    setAllModifications(owner ? owner->getCurrentModification(metaGameAnimalId_)
                              : pets.getCurrentModificationForMetaGame(PlayerMetaGame(), metaGameAnimalId_));
}

// Turns an id from the pets' book into a picture name and hands it to the overload that takes a
// name.
void MetaGameHero3D::setModification(const ModificationInfo& info) {
    const std::optional<std::string> look =
        AnimalModificationManager::Instance().getModificationTexture(metaGameAnimalId_, info.modificationId);
    // A missing name means different things for the two layers. An unknown skin is logged and the
    // present coat stays; a cloth without a name goes on as an empty string, which takes the cloth
    // off.
    if (!look && info.modificationType == ModificationType::Skin) {
        Log::error("{} has no skin {} in the pets' book", id(), info.modificationId);
        return;
    }
    setModification(info.modificationType, look.value_or(""));
}

void MetaGameHero3D::setAllModifications(const AnimalModificationInfo& worn) {
    // The entries hold type then id, while `ModificationInfo` takes id then type. A layer with no
    // entry keeps what it has, since nothing is cleared first.
    for (const auto& [type, id] : worn) {
        setModification(ModificationInfo(id, type));
    }
}

std::span<const std::string_view> MetaGameHero3D::propFields() const {
    return {};
}

const std::string& MetaGameHero3D::modification(ModificationType type) const {
    return type == ModificationType::Skin ? skin_ : cloth_;
}

// Needs no hero, only names. For pet "rex" and skin "spots", "legBL" gets "heroes/rex-spots-hind",
// "legFL" gets "heroes/rex-spots-leg" and "torso" gets "heroes/rex-spots-body"; a cloth "bow"
// gives the single picture "heroes/rex-cloth-bow".
Animator::Look MetaGameHero3D::lookOf(std::string_view pet, ModificationType type, std::string_view name) {
    Animator::Look look;
    if (name.empty()) {
        return look;
    }
    if (type == ModificationType::Skin) {
        for (const std::string_view part : kFurParts) {
            const bool leg = std::ranges::find(kLegParts, part) != std::end(kLegParts);
            // The two hind legs share one picture and the two front legs another. The tail keeps
            // its part name.
            const std::string_view piece =
                leg ? (part.starts_with("legB") ? "hind" : "leg") : (part == "torso" ? "body" : part);
            look[std::string(part)] = {fmt::format("heroes/{}-{}-{}", pet, name, piece)};
        }
        look["head-front"] = {fmt::format("heroes/{}-{}-head-open", pet, name),
                              fmt::format("heroes/{}-{}-head-closed", pet, name),
                              fmt::format("heroes/{}-{}-head-happy", pet, name)};
        // The back of the head shows no face, so one picture is repeated to give as many entries
        // as the front has.
        look["head-back"] = std::vector<std::string>(3, fmt::format("heroes/{}-{}-head-back", pet, name));
    } else {
        look[std::string(kClothPart)] = {fmt::format("heroes/{}-cloth-{}", pet, name)};
    }
    return look;
}

// The pictures are looked up before anything is changed, so a refused name leaves both the stored
// name and the layer as they were. An empty name gives an empty look, passes the loop untouched
// and clears the layer.
void MetaGameHero3D::setModification(ModificationType type, std::string_view name) {
    Animator::Look look = lookOf(pet_, type, name);
    for (const auto& [part, pictures] : look) {
        if (!Atlas::Instance().find(pictures.front())) {
            Log::error("{} has no {} {}", pet_, layerOf(type), name);
            return;
        }
    }
    (type == ModificationType::Skin ? skin_ : cloth_) = name;
    setLookLayer(layerOf(type), std::move(look));
}

std::span<const std::string_view> CatOrchidHero3D::propFields() const {
    return kOrchidProps;
}

void CatOrchidHero3D::initSupportedActions() {
    addPoses(kOrchidPoses);
    action(
        "Eating",
        [this](const HeroActionParameter& p) {
            // No offset here: she walks to the bowl's own position with a distance of 0.5.
            // `EatingOnPlace` plays the same state without a walk.
            return list({approach(p, {}, 0.5f), pose("eating", "", 0.3f, 4)});
        },
        HeroActionType::NoRequirements);
    action(
        "GoAndLie",
        [this](const HeroActionParameter& p) {
            return list({approach(p, {0.28f, 0, 0.28f}, 0), pose("lie", "", 0.1f, 8)});
        },
        HeroActionType::NoRequirements);
    for (const char* id : {"MakeNormal", "MakeSleep"}) {
        action(
            id, [](const HeroActionParameter&) { return nothingToChange(); }, HeroActionType::NoRequirements);
    }
    // The second argument is the id of an action registered above, so the two strings have to
    // change together.
    reaction(ClickActionCategory::CatOrchidFoodBowl, "Eating");
    reaction(ClickActionCategory::CatOrchidBed, "GoAndLie");
    // "Lie" and "EatPancakes" are left out, so they are registered as poses only.
    for (const char* id : {"WagTail", "JumpOut", "SmallScared", "EatingOnPlace"}) {
        selfPerforming(id);
    }
}

void CatCloudHero3D::initSupportedActions() {
    addPoses(kCloudPoses);
}

void CatPeachHero3D::initSupportedActions() {
    addPoses(kPeachPoses);
    for (const char* id : {"MakeNormal", "MakeSleep", "MakeBath"}) {
        action(
            id, [](const HeroActionParameter&) { return nothingToChange(); }, HeroActionType::NoRequirements);
    }
    for (const char* id : {"Yawn", "Bath", "MakeTrick"}) {
        selfPerforming(id);
    }
}

void CatSimbaHero3D::initSupportedActions() {
    addPoses(kSimbaPoses);
    selfPerforming("Play");
}

std::span<const std::string_view> DogMarthaHero3D::propFields() const {
    return kMarthaProps;
}

// Of her nine poses, "Jump", "Sit", "Sleep" and "Eat" are not given to `selfPerforming`.
void DogMarthaHero3D::initSupportedActions() {
    addPoses(kMarthaPoses);
    for (const char* id : {"SmallPlay", "SmallSniffing", "TrickApport", "CarryBall", "Bath"}) {
        selfPerforming(id);
    }
}

void DogRaphaelHero3D::initSupportedActions() {
    addPoses(kRaphaelPoses);
    for (const char* id : {"MakeNormal", "MakeSleep"}) {
        action(
            id, [](const HeroActionParameter&) { return nothingToChange(); }, HeroActionType::NoRequirements);
    }
    for (const char* id : {"Sit", "FollowTail", "Sniffing", "StayWaveTail"}) {
        selfPerforming(id);
    }
}

// Poses are all he gets: his class derives from `FamilyHero3D` directly, so the skin and cloth
// layers do not apply to him.
void DogCookieHero3D::initSupportedActions() {
    addPoses(kCookiePoses);
}

} // namespace zovav
