/*
 * Gives each visiting character its props and timed poses from constant tables. Every class
 * returns its table of prop names from propFields and hands its pose table to addPoses in
 * initSupportedActions; some then pass pose names to selfPerforming, and Jacob adds changes of
 * clothes. The third entry of a pose is either empty or a name from the same character's prop
 * table, so the two tables must be changed together. The tables hold nothing about a single
 * character, so all instances of a class can share them.
 */
#include "world/map/heroes/Visitors.h"

namespace zovav {
namespace {

using Pose = FamilyHero3D::TimedPose;

// The tables stand at namespace scope and live as long as the program, which keeps the spans
// returned by propFields valid. An array local to propFields would leave the caller with a
// dangling span.
constexpr std::string_view kCatOwnerProps[] = {"catownerBook"};
constexpr Pose kCatOwnerPoses[] = {
    {"SmallShakeHead", "small_shake_head", "", 0.1f, 2},
    {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2},
    {"SmallDelight", "small_delight", "", 0.1f, 2},
    {"GivePresentBook", "give_present_book", "catownerBook", 0.15f, 1.7f},
    {"ShowPresent", "show_present", "", 0.1f, 2},
    {"SmallSplashesWithHands", "small_splashes_with_hands", "", 0.1f, 2},
};

// Each of these six names is used by exactly one row of the pose table below: lamp by
// LightInHands, for instance, and book by Read.
constexpr std::string_view kFriedrichProps[] = {"lamp", "friedrichGiftBox", "cupOfTea", "elephantStatue",
                                                "book", "paddlestick"};
constexpr Pose kFriedrichPoses[] = {
    {"SmallLaught", "small_laught", "", 0.1f, 3},
    {"SmallThink", "small_think", "", 0.1f, 2},
    {"ApplauseSit", "applause_sit", "", 0.1f, 2.1f},
    {"Sit", "sit", "", 0.1f, 4.66f},
    {"MakeStatue", "make_statue", "elephantStatue", 0.1f, 3.88f},
    {"LightInHands", "light_in_hands", "lamp", 0.05f, 2.53f},
    {"HoldGiftBox", "hold_gift_box", "friedrichGiftBox", 0.1f, 1.5f},
    {"DrinkTea", "drink_tea", "cupOfTea", 0.2f, 5},
    {"Evaluates", "evaluates", "paddlestick", 0.1f, 2},
    {"Read", "read", "book", 0.2f, 3},
};

constexpr std::string_view kGardenWorkerProps[] = {"box", "gardenworkerRake"};
constexpr Pose kGardenWorkerPoses[] = {
    {"SmallApprove", "small_approve", "", 0.1f, 2.67f},
    {"SmallThink", "small_think", "", 0.1f, 2},
    {"SmallSplashesHands", "small_splashes_hands", "", 0.1f, 2},
    {"SmallLaugh", "small_laugh", "", 0.1f, 2},
    {"SmallApplause", "small_applause", "", 0.1f, 2.27f},
    {"WorkWithRake", "work_with_rake", "gardenworkerRake", 0.2f, 2.26f},
    {"GivePresentBox", "give_present_box", "box", 0.2f, 2},
};

constexpr std::string_view kJacobProps[] = {"knife", "soupPot", "championCup"};
// The first two strings of a row are independent, and neither is derived from the other:
// TakeChampionCup goes with champion_cup, and SmallSuprised with small_surprised. Renaming one
// does not rename the other.
constexpr Pose kJacobPoses[] = {
    {"Cut", "cut", "knife", 0.1f, 2},
    {"TakePot", "take_pot", "soupPot", 0.1f, 2},
    {"TakeChampionCup", "champion_cup", "championCup", 0.1f, 2},
    {"SmallDelight", "small_delight", "", 0.1f, 2.5f},
    {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2},
    {"SmallSuprised", "small_surprised", "", 0.1f, 2},
    {"SmallThink", "small_think", "", 0.1f, 3.5f},
};

constexpr std::string_view kLinProps[] = {"net"};
// The apostrophe in small_don't_know is part of the string, so a search for the name without it
// misses this row.
constexpr Pose kLinPoses[] = {
    {"Applause", "applause", "", 0.1f, 3},
    {"WorkPlant", "work_plant", "", 0.1f, 3},
    {"WorkNet", "work_net", "net", 0.2f, 3},
    {"SmallAmazedSad", "small_amazed_sad", "", 0.1f, 3},
    {"SmallDontKnow", "small_don't_know", "", 0.1f, 3},
    {"SmallFingerUp", "small_finger_up", "", 0.1f, 3},
    {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 3},
    {"SmallHandsNo", "small_hands_no", "", 0.1f, 3},
    {"SmallHappy", "small_happy", "", 0.1f, 3},
    {"SmallThink", "small_think", "", 0.1f, 3},
};

constexpr std::string_view kLucasProps[] = {"fiddlestick", "musicBox"};
constexpr Pose kLucasPoses[] = {
    {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2},
    {"PlayCello", "play_cello", "fiddlestick", 0.1f, 9},
    {"GiftMusicBox", "gift_music_box", "musicBox", 0.1f, 1.2f},
    {"Sit", "sit", "", 0.1f, 4.76f},
};

// The spelling neighborBouquett is the same here and in the GivePresentBouquet row. Changing only
// one of them would leave that pose naming a prop outside this list.
constexpr std::string_view kNeighbourProps[] = {"hammer", "neighborBouquett", "toolCase", "game", "drill", "spray",
                                                "guitar"};
constexpr Pose kNeighbourPoses[] = {
    {"WorkHammerSit", "work_hammer_sit", "hammer", 0.2f, 3},
    {"GivePresentBouquet", "give_present_bouquet", "neighborBouquett", 0.2f, 1.8f},
    {"Sit", "sit", "", 0.1f, 4.66f},
    {"WorkToolCase", "work_tool_case", "toolCase", 0.1f, 6},
    {"WorkDrillStand", "work_drill_stand", "drill", 0.2f, 1.33f},
    {"PutGame", "put_game", "game", 0.2f, 1.8f},
    {"Paint", "paint", "spray", 0.2f, 3},
    {"PlayGuitar", "play_guitar", "guitar", 0.1f, 5},
    {"SmallScratchHead", "small_scratch_head", "", 0.1f, 2.33f},
    {"SmallApplause", "small_applause", "", 0.1f, 2.33f},
    {"SmallThink", "small_think", "", 0.1f, 2.16f},
    {"SmallHandsCrossed", "small_hands_crossed", "", 0.1f, 2.33f},
};

} // namespace

std::span<const std::string_view> CatOwnerHero3D::propFields() const {
    return kCatOwnerProps;
}

void CatOwnerHero3D::initSupportedActions() {
    addPoses(kCatOwnerPoses);
}

std::span<const std::string_view> FriedrichHero3D::propFields() const {
    return kFriedrichProps;
}

void FriedrichHero3D::initSupportedActions() {
    addPoses(kFriedrichPoses);
    // The names passed here repeat the first column of the pose table, so renaming a row means
    // renaming it here too.
    selfPerforming("SmallThink");
    selfPerforming("Read");
}

std::span<const std::string_view> GardenWorkerHero3D::propFields() const {
    return kGardenWorkerProps;
}

void GardenWorkerHero3D::initSupportedActions() {
    addPoses(kGardenWorkerPoses);
}

std::span<const std::string_view> JacobHero3D::propFields() const {
    return kJacobProps;
}

void JacobHero3D::initSupportedActions() {
    // These two acts come from no pose table. Both work on the one outfit kTunic and differ only
    // in the material they carry.
    addOutfitActions(kTunic, {{"WearTunic", materialTunic}, {"WearTshirt", materialTsirt}});
    addPoses(kJacobPoses);
    selfPerforming("SmallThink");
}

std::span<const std::string_view> LinHero3D::propFields() const {
    return kLinProps;
}

void LinHero3D::initSupportedActions() {
    addPoses(kLinPoses);
    // Of Lin's ten poses only SmallHappy is passed on here; the other nine are just added.
    selfPerforming("SmallHappy");
}

std::span<const std::string_view> LucasHero3D::propFields() const {
    return kLucasProps;
}

void LucasHero3D::initSupportedActions() {
    addPoses(kLucasPoses);
}

std::span<const std::string_view> NeighbourHero3D::propFields() const {
    return kNeighbourProps;
}

void NeighbourHero3D::initSupportedActions() {
    addPoses(kNeighbourPoses);
}

} // namespace zovav
