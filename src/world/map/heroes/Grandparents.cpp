/*
 * Builds the action catalogues of the two grandparents out of pose tables, prop lists and a few
 * hand-written sequences. Each initSupportedActions is run once, by Hero3D::loadSupportedActions,
 * and registers creators rather than finished actions; a creator is called anew whenever its
 * action is started and finds the map object in its parameter. Sequences that need an object walk
 * to it first and pose afterwards, so a walk that fails leaves the pose out. Reactions and
 * self-performed acts refer to actions by name, so each name must match a registered one.
 */
#include "world/map/heroes/Grandparents.h"

#include "world/map/IsoTransform.h"

namespace zovav {
namespace {

// Holds every prop that Granny's poses and actions ask for. The phone and cupOfTea entries are
// needed by addSeatAndPhone, not by her own pose table.
constexpr std::string_view kGrannyProps[] = {"wateringCan", "cupOfTea",   "dustCleaner", "phone",  "aliceDress",
                                             "photoAlbum",  "yellowBook", "salver",      "letter", "spoon",
                                             "mixer",       "craftBag",   "cookBook"};

// Holds every prop that Grandpa's poses and actions ask for. Some serve several acts: newspaper is
// used by Reading and SitRead, and hammer by four poses.
constexpr std::string_view kGrandpaProps[] = {"hammer",   "cupOfTea",  "newspaper",     "phone",      "screwdriver",
                                              "bookOpen", "brush",     "grandpaShovel", "greenBook",  "smallHammer",
                                              "mount",    "doily",     "brushSquare",   "ragGrandpa", "plate",
                                              "letter",   "tableSpoon"};

using Pose = FamilyHero3D::TimedPose;

// After the action's name, a row carries the same values in the same order as the pose() calls
// further down, ending with the hold time: Dance is held for 10, SalverInHands for 1.67.
constexpr Pose kGrannyPoses[] = {
    {"Applause", "applause", "", 0.1f, 1.6f},
    {"Delight", "delight", "", 0.1f, 2.8f},
    {"Dance", "dance", "", 0.1f, 10},
    {"Mirror", "mirror", "", 0.1f, 3.3f},
    {"ServeTable", "serve_table", "", 0.1f, 2.5f},
    {"SalverInHands", "salver_in_hands", "salver", 0.1f, 1.67f},
    {"HoldPhotoAlbum", "hold_photo_album", "photoAlbum", 0.2f, 4},
    {"ReadBook", "read_book", "yellowBook", 0.2f, 4},
    {"ShowAliceDress", "show_alice_dress", "aliceDress", 0.1f, 2},
    {"ReadLetter", "read_letter", "letter", 0.2f, 4},
    {"Cooking", "cooking", "mixer", 0.2f, 4},
    {"Tasting", "tasting", "spoon", 0.2f, 4},
    {"GiveCookbook", "give_cookbook", "cookBook", 0.1f, 2.5f},
    {"TurnOffOven", "turn_off_oven", "", 0.1f, 3},
    {"GiftPackage", "gift_package", "craftBag", 0.1f, 2},
    {"SmallHandsCrossed", "small_hands_crossed", "", 0.1f, 2},
    {"SmallShakeHead", "small_shake_head", "", 0.1f, 2},
    {"SmallHeadNo", "small_head_no", "", 0.1f, 2},
    {"SmallHandsOnBreastScared", "small_hands_onbreast_scared", "", 0.1f, 2},
    {"SmallHandsOnWaist", "small_hands_onwaist", "", 0.1f, 2},
    {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2},
    {"SmallThink", "small_think", "", 0.1f, 2},
    {"SmallScoldHand", "small_scold_hand", "", 0.1f, 2},
    {"SmallSuprisedGood", "small_suprised_good", "", 0.1f, 2},
    {"SmallSplashesWithHands", "small_splashes_with_hands", "", 0.1f, 2},
    {"SmallFingerUp", "small_finger_up", "", 0.1f, 2},
};

// Reading is the only row here that sets an action type. With WorldObjectRequired,
// runHeroActionByName reports Failed when no object is passed.
constexpr Pose kGrandpaPoses[] = {
    {"Applause", "applause", "", 0.1f, 1.7f},
    {"Reading", "reading", "newspaper", 0.1f, 3.2f, HeroActionType::WorldObjectRequired},
    {"WorkHammerStandLow", "work_hammer_stand_low", "hammer", 0.2f, 3.2f},
    {"WorkHammerStand", "work_hammer_stand", "hammer", 0.2f, 3.2f},
    {"WorkHammerSit", "work_hammer_sit", "hammer", 0.2f, 4},
    {"WorkWithHammerRestore", "work_with_hammer_restore", "smallHammer", 0.1f, 3},
    {"WorkScrewdriver", "work_screwdriver", "screwdriver", 0.1f, 3},
    {"WorkWithMountSit", "work_with_mount_sit", "mount", 0.1f, 3.16f},
    {"PaintSit", "paint_sit", "brush", 0.1f, 2.4f},
    {"PaintStand", "paint_stand", "brush", 0.1f, 2},
    {"WorkDigStand", "work_dig_stand", "grandpaShovel", 0.1f, 2.4f},
    {"MakeStatue", "make_statue", "doily", 0.1f, 2.67f},
    {"WorkRestorePapersStand", "work_restore_papers_stand", "brushSquare", 0.1f, 2.67f},
    {"WorkRestorePlate", "work_restore_plate", "plate", 0.1f, 2},
    {"HoldLetter", "hold_letter", "letter", 0.1f, 4},
    {"RubCello", "rub_cello", "ragGrandpa", 0.2f, 3.39f},
    {"WithBookOpen", "with_book_open", "bookOpen", 0.1f, 1.13f},
    {"GivePresentBook", "give_present_book", "greenBook", 0.1f, 1.7f},
    {"Dance", "dance", "", 0.1f, 10},
    {"Eat", "eat", "tableSpoon", 0.1f, 2.5f},
    {"Satisfied", "satisfied", "", 0.1f, 3},
    {"WorkFloor", "work_floor", "hammer", 0.1f, 4},
    {"SmallShakeHead", "small_shake_head", "", 0.1f, 2},
    {"SmallScratchHead", "small_scratch_head", "", 0.1f, 2},
    {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2},
    {"SmallThink", "small_think", "", 0.1f, 2},
    {"SmallLaugh", "small_laugh", "", 0.1f, 3},
    {"SmallHandsOnBelt", "small_hands_on_belt", "", 0.1f, 4},
    {"SmallHoldArms", "small_hold_arms", "", 0.1f, 2},
    {"SmallSurprised", "small_surprised", "", 0.1f, 2},
    {"SmallThinkSit", "small_think_sit", "", 0.1f, 2},
};

/// Where the grandparents sit, from their seat's position.
constexpr glm::vec3 kSeatOffset{-0.01f, 0, -0.1f};
// Used for Grandpa's tea only. With a seat at z 3 he drinks at z 3.1, whereas kSeatOffset puts him
// at 2.9 for Sit and SitRead.
constexpr glm::vec3 kGrandpaTeaOffset{0, 0, 0.1f};

/// Walks up to the object and turns to it; a missing object fails where the character stands.
HeroActionPtr walkUpTo(const HeroActionParameter& parameter) {
    // Null when there is no object or the object has no transform. The variable's pointer type
    // picks the object constructor of HeroAction_MoveTo, which marks the move as having a target,
    // so a null one ends in Failed instead of a walk to some point.
    IsoTransform* object = parameter.interactionWith ? parameter.interactionWith->objectTransform.get() : nullptr;
    return std::make_shared<HeroAction_MoveTo>(object, WalkTargetAction::FaceTarget, true);
}

// Walks to a point beside the seat's position instead of to its transform. The point is worked out
// when the action is created, so a seat moved during the walk is not followed. A seat at (2, 0, 3)
// with kSeatOffset gives (1.99, 0, 2.9).
HeroActionPtr walkToSeat(const HeroActionParameter& parameter, glm::vec3 offset) {
    const SerObject* seat = parameter.interactionWith;
    if (!seat) {
        // With no seat, walkUpTo yields a move without a target, which fails at its start and so
        // ends the list before the sitting pose.
        return walkUpTo(parameter);
    }
    return std::make_shared<HeroAction_MoveTo>(seat->position + offset, WalkTargetAction::Angle180, true);
}

} // namespace

// Registers Sit, the tea action under the caller's name, Phoning and ProgressPhone. The creators
// capture times by value because they run long after this call, when the caller's temporary struct
// is gone.
void GrandparentHero3D::addSeatAndPhone(const SeatAndPhone& times) {
    action(
        "Sit",
        [this, times](const HeroActionParameter& p) {
            return list({walkToSeat(p, times.seatOffset), pose("sitting", "", 0.1f, times.sitHold)});
        },
        HeroActionType::WorldObjectRequired);
    action(
        std::string(times.teaAction),
        [this, times](const HeroActionParameter& p) {
            return list({walkToSeat(p, times.teaOffset), pose("sitting_drink", "cupOfTea", 0.1f, times.teaHold)});
        },
        HeroActionType::WorldObjectRequired);
    action(
        "Phoning",
        [this, times](const HeroActionParameter&) {
            // The call is a list inside the list made by appendWaitTime, which adds the closing
            // wait and the return to idle. Granny's waits add up to 2 + 5.3 + 1.6 = 8.9 seconds,
            // Grandpa's to 2.27 + 5 + 1.5 = 8.77.
            return HeroAction::appendWaitTime(
                list({play("phone_start", "phone", 0), std::make_shared<HeroAction_Wait>(times.callStart),
                      play("phone_progress", "phone", 0.1f), std::make_shared<HeroAction_Wait>(times.callTalk),
                      play("phone_end", "phone", 0)}),
                times.callEnd);
        },
        HeroActionType::NoRequirements);
    // Left on the phone until something else resets the pose.
    action(
        "ProgressPhone",
        [this](const HeroActionParameter&) {
            // The wait of 2 seconds is fixed for both characters and does not follow callStart,
            // which is 2.27 for Grandpa.
            return list({play("phone_start", "phone", 0), std::make_shared<HeroAction_Wait>(2),
                         play("phone_progress", "phone", 0.1f)});
        },
        HeroActionType::NoRequirements);
}

std::span<const std::string_view> GrannyHero3D::propFields() const {
    return kGrannyProps;
}

// Poses are registered first. Registering a name again replaces the earlier action, so an action
// added below under a pose's name would take its place.
void GrannyHero3D::initSupportedActions() {
    addPoses(kGrannyPoses);
    action(
        "DustClean",
        [this](const HeroActionParameter& p) {
            return list({walkUpTo(p), pose("dust_clean", "dustCleaner", 0.1f, 6.27f)});
        },
        HeroActionType::WorldObjectRequired);
    action(
        std::string(Action_Watering),
        [this](const HeroActionParameter& p) {
            return list({walkUpTo(p), pose("watering", "wateringCan", 0.1f, 5)});
        },
        HeroActionType::WorldObjectRequired);
    // The values go by position: both offsets, the tea action's name, the holds for sitting and
    // tea, then the three times of the call.
    addSeatAndPhone({kSeatOffset, kSeatOffset, Action_SitDrink, 4, 5.4f, 2, 5.3f, 1.6f});
    addOutfitActions(kDress,
                     {{"MakeDressNormal", materialNormalDressGranny}, {"MakeDressRed", materialRedDressGranny}});
    // Watering and tea both need an object, so a click offers them only if the object lies near
    // enough to the walking graph; see getReactionsAbleToPerform.
    reaction(ClickActionCategory::Bush, std::string(Action_Watering));
    reaction(ClickActionCategory::Flowers, std::string(Action_Watering));
    reaction(ClickActionCategory::ChairForGrannyTeaing, std::string(Action_SitDrink));
    // Self-performed acts are started without an object, so an action of type WorldObjectRequired
    // would fail if listed here.
    selfPerforming("SmallThink");
    selfPerforming("Delight");
}

std::span<const std::string_view> GrandpaHero3D::propFields() const {
    return kGrandpaProps;
}

void GrandpaHero3D::initSupportedActions() {
    addPoses(kGrandpaPoses);
    action(
        "SitRead",
        [this](const HeroActionParameter& p) {
            return list({walkToSeat(p, kSeatOffset), pose("sitting_read", "newspaper", 0.1f, 4)});
        },
        HeroActionType::WorldObjectRequired);
    // Tea has its own offset here, unlike Granny's, so he ends 0.2 further along z for SitDrink
    // than for Sit.
    addSeatAndPhone({kSeatOffset, kGrandpaTeaOffset, Action_SitDrink, 4.7f, 5.7f, 2.27f, 5, 1.5f});
    reaction(ClickActionCategory::ChairForGrandpaTeaing, std::string(Action_SitDrink));
    // Phoning is registered by addSeatAndPhone with NoRequirements, which lets it run without an
    // object.
    selfPerforming("Phoning");
    selfPerforming("SmallScratchHead");
    selfPerforming("SmallThink");
}

} // namespace zovav
