/*
 * Supplies one hero's repertoire: timed poses, longer actions made of walking, posing and talking,
 * and the taps that start them. initSupportedActions registers builders rather than finished
 * actions; a builder puts its chain together when called, from the object in its parameter.
 * watering, goTalk and getSittingAction build the chains that involve a map object. A change of
 * clothes is an action too, and ends in a look set on the puppet. onAppear plays the welcome once
 * and connects the story dialogs, which cancel her action and hold her idle while they last.
 */
#include "world/map/heroes/AliceHero3D.h"

#include "framework/util/Random.h"

#include "shell/skeletal/Animator.h"
#include "stage/templates/Attributes.h"
#include "world/map/IsoTransform.h"
#include "world/map/heroes/ShortPhrasesHolder.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/tasks/TasksActionViewer.h"
#include "world/tasks/dialogs/MainDialogViewer.h"
#include <fmt/format.h>

namespace zovav {
namespace {

/// Her props, by the names under which her template gives their templates.
constexpr std::string_view kPropFields[] = {
    "broom",       "book",    "teaCup",    "wateringCan",    "phone",  "mop",           "platen",
    "grannyDress", "rag",     "cookie",    "rake",           "shovel", "clock",         "pencil",
    "spray",       "toyPink", "toyYellow", "fireplaceBrush", "vinyl",  "girlBookSmall", "photocamera",
    "photo",       "map",     "papers",    "girlNewspaper"};

// Played, held for a while, then let go.
constexpr FamilyHero3D::TimedPose kPoses[] = {
    {"Applause", "applause", "", 0.1f, 1.6f},
    {"Sweeping", "sweeping", "broom", 0.3f, 3.19f},
    {"ReadingTextbook", "reading_textbook", "book", 0.2f, 3.5f},
    {"Laugh", "laugh", "", 0.1f, 3},
    {"SitStrokeCat", "sit_stroke_cat", "", 0.1f, 6},
    {"WorkMop", "work_mop", "mop", 0.1f, 2.26f},
    {"PaintWall", "painting_wall", "platen", 0.1f, 2.26f},
    {"WaveTwoHands", "wave_two_hands", "", 0.1f, 3},
    {"Shy", "shy", "", 0.1f, 2.7f},
    {"ChooseDress", "choose_dress", "grannyDress", 0.1f, 2.7f},
    {"WorkWithRag", "work_with_rag", "rag", 0.1f, 3.3f},
    {"WorkDigSit", "work_dig_sit", "shovel", 0.1f, 2.7f},
    {"WorkRake", "work_rake", "rake", 0.1f, 2.26f},
    {"ShowClock", "show_clock", "clock", 0.1f, 2},
    {"DrawSketch", "draw_sketch", "pencil", 0.1f, 2.66f},
    {"WorkPlants", "work_plants", "", 0.1f, 2.66f},
    {"WorkRakeHight", "work_rake_hight", "rake", 0.2f, 2.26f},
    {"WorkSprayBush", "work_spray_bush", "spray", 0.2f, 2},
    {"TeachTrick", "teach_trick", "cookie", 0.1f, 2.7f},
    {"BendOver", "bend_over", "", 0.1f, 2},
    {"FindDogStand", "find_dog_stand", "", 0.1f, 2.7f},
    {"ListenToMusic", "listen_to_music", "", 0.1f, 9},
    {"PlayWithCatSit", "play_with_cat_sit", "toyPink", 0.2f, 2.8f},
    {"WorkHandsUp", "work_hands_up", "", 0.1f, 3},
    {"WorkHands", "work_hands", "", 0.1f, 3},
    {"FireplaceBendOver", "fireplace_bend_over", "", 0.1f, 2.33f},
    {"InviteGuests", "invite_guests", "", 0.1f, 1.66f},
    {"TakeBook", "take_book", "girlBookSmall", 0.2f, 4.66f},
    {"ThrowToy", "throw_toy", "toyYellow", 0.2f, 2},
    {"WorkCleanFireplace", "work_clean_fireplace", "fireplaceBrush", 0.2f, 3.83f},
    {"ShowPhoto", "show_photo", "photo", 0.2f, 3.66f},
    {"TakePhoto", "take_photo", "photocamera", 0.2f, 2},
    {"PutVinyl", "put_vinyl", "vinyl", 0.2f, 2},
    {"NewspaperRead", "newspaper_read", "girlNewspaper", 0.1f, 2.66f},
    {"HoldMap", "hold_map", "map", 0.2f, 3},
    {"HoldPapers", "hold_papers", "papers", 0.2f, 2},
    {"SitDrinkTea", "sitting_drinking_tea", "teaCup", 0.2f, 5.73f, HeroActionType::WorldObjectRequired},
    {"SmallHandsExplain", "small_hands_explain", "", 0.1f, 2.4f},
    {"SmallHandsCrossed", "small_hands_crossed", "", 0.1f, 2.4f},
    {"SmallThink", "small_think", "", 0.1f, 2.33f},
    {"SmallDelight", "small_delight", "", 0.1f, 2.7f},
    {"SmallAmazedSad", "small_amazed_sad", "", 0.1f, 2},
    {"SmallScared", "small_scared", "", 0.1f, 2.5f},
    {"SmallSurprised", "small_surprised", "", 0.1f, 2.3f},
    {"SmallFingerUp", "small_finger_up", "", 0.1f, 1.7f},
    {"SmallCough", "small_cough", "", 0.1f, 2.33f},
};

/// How far short of a plant she stops to water it.
constexpr float kWateringDistance = 0.7f;

/// Where she sits on a bench, from the bench's position.
constexpr glm::vec3 kSeatOffset{-0.1f, -0.3f, -0.01f};
// The x and z shifts of kSeatOffset change places for a left bench. For a bench at (10, 2, 5) the
// left seat is (9.99, 1.7, 4.9) and the other (9.9, 1.7, 4.99).
constexpr glm::vec3 kLeftSeatOffset{-0.01f, -0.3f, -0.1f};

/// The parts that wear her clothes, one in each drawing.
constexpr std::string_view kTorsoParts[] = {"torso-front", "torso-back"};
constexpr std::string_view kClothesLayer = "clothes";

} // namespace

// The props named in kPoses and in the play calls below all come from this list, so a new prop has
// to be added here as well as in her template.
std::span<const std::string_view> AliceHero3D::propFields() const {
    return kPropFields;
}

void AliceHero3D::initSupportedActions() {
    // SitDrinkTea is the one row of the table that asks for a world object; the others rely on the
    // default of that field.
    addPoses(kPoses);
    // Registered without requirements, since watering answers a missing plant itself.
    action(
        std::string(Action_Watering), [this](const HeroActionParameter& p) { return watering(p); },
        HeroActionType::NoRequirements);
    action(
        std::string(Action_Sitting),
        [this](const HeroActionParameter& p) {
            // Drawn once per call and handed to both the pose and the dialog, so that they match:
            // a Reading draw sits with the book and takes its lines from Hero_Book.
            const SittingSubAction sub = getRandomSittingSubAction();
            return HeroAction::appendReturnToTrack(
                HeroAction::appendDialogOrWaitTime(getSittingAction(p, sub), 12, getSittingDialog(sub), 0.8f, 7));
        },
        HeroActionType::WorldObjectRequired);
    action(
        std::string(Action_Reading),
        [this](const HeroActionParameter&) {
            // No approach is built, so she reads where she is and needs no object, unlike the
            // reading on a bench.
            return HeroAction::appendDialogOrWaitTime(play("reading", "book", 0.3f), 8,
                                                      std::string(ShortPhrasesHolder::Hero_Book), 0.8f, 3);
        },
        HeroActionType::NoRequirements);
    action(
        std::string(Action_GoTalk), [this](const HeroActionParameter& p) { return goTalk(p); },
        HeroActionType::WorldObjectRequired);
    // These ids differ only in the material they put on, so one loop registers them all.
    const std::pair<std::string_view, std::string_view> looks[] = {{Action_MakeNormal, materialNormalGirl},
                                                                   {Action_MakeWet, materialWetGirl},
                                                                   {Action_MakePijama, materialPijamaGirl},
                                                                   {Action_MakePinkDress, alicePinkDress}};
    for (const auto& [id, material] : looks) {
        // The lambda takes its own copy of the material, because it outlives the loop's binding.
        action(
            std::string(id),
            [this, material = material](const HeroActionParameter&) {
                // The change is wrapped in an action, so building it leaves her clothes alone
                // until the action runs.
                return std::make_shared<HeroAction_ImmediateAction>([this, material] { setGirlMaterial(material); });
            },
            HeroActionType::NoRequirements);
    }
    action(
        std::string(Action_Phone),
        [this](const HeroActionParameter&) {
            return HeroAction::appendDialogOrWaitTime(play("phone", "phone", 0.2f), 9.4f,
                                                      std::string(ShortPhrasesHolder::Hero_Phoning), 0.9f, 9.4f);
        },
        HeroActionType::NoRequirements);
    action(
        std::string(Action_StartSittingIdle),
        [this](const HeroActionParameter& p) { return getSittingAction(p, SittingSubAction::Idle); },
        HeroActionType::WorldObjectRequired);
    action(
        std::string(Action_ProgressPhone),
        [this](const HeroActionParameter&) {
            // The wait holds phone_start for 2.7 before phone_progress replaces it; both poses
            // name the phone, so the prop does not change between them.
            return list({play("phone_start", "phone", 0), std::make_shared<HeroAction_Wait>(2.7f),
                         play("phone_progress", "phone", 0.3f)});
        },
        HeroActionType::NoRequirements);
    // Just the pose with the can: no walk, no turn towards a plant and no lines, unlike
    // Action_Watering.
    action(
        std::string(Actions_Small_WateringAction),
        [this](const HeroActionParameter&) { return play("watering", "wateringCan", 0.2f); },
        HeroActionType::NoRequirements);

    // Both sides of a bench share one action, because getSittingAction tells the sides apart from
    // the object itself.
    reaction(ClickActionCategory::Bench_Left, std::string(Action_Sitting));
    reaction(ClickActionCategory::Bench_Right, std::string(Action_Sitting));
    reaction(ClickActionCategory::Bush, std::string(Action_Watering));
    reaction(ClickActionCategory::Flowers, std::string(Action_Watering));
    reaction(ClickActionCategory::Fountain, std::string(Action_GoTalk));
    selfPerforming(std::string(Action_Phone));
    selfPerforming(std::string(Action_Sweeping));
    selfPerforming(std::string(Action_Reading));
    // watering and goTalk fetch these lines through getDialogBatch. Benches are left out because
    // getSittingDialog picks their lines by the pose.
    dialogBatch(ClickActionCategory::Bush, std::string(ShortPhrasesHolder::Hero_BushesTrees));
    dialogBatch(ClickActionCategory::Flowers, std::string(ShortPhrasesHolder::Hero_Flowers));
    dialogBatch(ClickActionCategory::Fountain, std::string(ShortPhrasesHolder::Hero_Fountains));
}

HeroActionPtr AliceHero3D::watering(const HeroActionParameter& parameter) {
    const SerObject* plant = parameter.interactionWith;
    if (!plant) {
        // Nothing to water: a walk to no object fails where she stands.
        return std::make_shared<HeroAction_MoveTo>(static_cast<IsoTransform*>(nullptr), WalkTargetAction::FaceTarget,
                                                   true);
    }
    auto approach = std::make_shared<HeroAction_MoveTo>(plant->position, WalkTargetAction::FaceTarget, true);
    // The walk aims at the plant's own position, so without this distance its goal would be the
    // plant itself. The RotateTo that follows turns her to the same point.
    approach->distanceToPoint = kWateringDistance;
    // Null when the plant's category has no batch; an empty string is then passed on, and she
    // still waters.
    const std::string* lines = getDialogBatch(getClickActionType(plant));
    return list({approach, std::make_shared<HeroAction_RotateTo>(plant->position),
                 HeroAction::appendDialogOrWaitTime(play("watering", "wateringCan", 0.3f), 6,
                                                    lines ? *lines : std::string(), 0.8f, 1)});
}

HeroActionPtr AliceHero3D::goTalk(const HeroActionParameter& parameter) {
    const SerObject* object = parameter.interactionWith;
    auto approach = std::make_shared<HeroAction_MoveTo>(object ? object->objectTransform.get() : nullptr,
                                                        WalkTargetAction::FaceTarget, true);
    const std::string* lines = object ? getDialogBatch(getClickActionType(object)) : nullptr;
    // A missing object and an object without a batch both end here, so the result is the walk
    // alone, with nothing said after it.
    if (!lines) {
        return approach;
    }
    return list({approach, std::make_shared<HeroAction_DialogBatch>(*lines)});
}

HeroActionPtr AliceHero3D::getSittingAction(const HeroActionParameter& parameter, SittingSubAction subAction) {
    const SerObject* seat = parameter.interactionWith;
    // Only Bench_Left counts as left; anything else takes the other seat. The offset and the
    // facing angle are chosen by the same flag and have to stay paired: 180 for the left, 270 for
    // the rest.
    const bool left = seat && getClickActionType(seat) == ClickActionCategory::Bench_Left;
    const glm::vec3 target = (seat ? seat->position : glm::vec3{}) + (left ? kLeftSeatOffset : kSeatOffset);
    auto approach = std::make_shared<HeroAction_MoveTo>(
        target, left ? WalkTargetAction::Angle180 : WalkTargetAction::Angle270, true);
    // The seat is given both as the goal of the walk and as its final position, since the sitting
    // pose that follows has to meet the bench.
    approach->setFinalPosition(target);
    HeroActionPtr sitting;
    switch (subAction) {
        case SittingSubAction::Reading: sitting = play("sitting_reading", "book", 0.1f); break;
        case SittingSubAction::DrinkingTea: sitting = play("sitting_drinking_tea", "teaCup", 0.1f); break;
        // The empty prop name leaves her hands free; the other two poses each bring a prop.
        case SittingSubAction::Idle: sitting = play("sitting_idle", "", 0); break;
    }
    return list({approach, sitting});
}

AliceHero3D::SittingSubAction AliceHero3D::getRandomSittingSubAction(float draw) {
    // For a uniform draw from 0 to 1 the shares are 30% idle, 30% tea and 40% reading. The bounds
    // belong to the upper case: 0.45 gives tea, and so does exactly 0.3f, while 0.6f gives
    // reading.
    if (draw < 0.3f) {
        return SittingSubAction::Idle;
    }
    return draw < 0.6f ? SittingSubAction::DrinkingTea : SittingSubAction::Reading;
}

AliceHero3D::SittingSubAction AliceHero3D::getRandomSittingSubAction() {
    // Drawing is kept apart from choosing, so the overload above gives the same answer for the
    // same number.
    return getRandomSittingSubAction(URandom::generator().value());
}

std::string AliceHero3D::getSittingDialog(SittingSubAction subAction) {
    // Tea and idle share the bench lines; reading on a bench uses the same batch as
    // Action_Reading.
    return std::string(subAction == SittingSubAction::Reading ? ShortPhrasesHolder::Hero_Book
                                                              : ShortPhrasesHolder::Hero_Bench);
}

void AliceHero3D::setGirlMaterial(std::string_view material) {
    Animator* puppet = animator.get();
    // Without a puppet the call is dropped and material_ keeps its old value, so the change has to
    // be asked for again once there is one.
    if (!puppet) {
        return;
    }
    material_ = material;
    Animator::Look look;
    // An empty material skips the loop, and an empty look is then set under the same layer name,
    // with no replaced torso parts in it.
    if (!material.empty()) {
        for (const std::string_view part : kTorsoParts) {
            // The text after the dash names the drawing: "torso-front" gives "front", and a
            // material "x" then asks for "heroes/girl-torso-x-front". Each material therefore
            // needs a front and a back sprite under this pattern.
            const std::string view(part.substr(part.find('-') + 1));
            look[std::string(part)] = {fmt::format("heroes/girl-torso-{}-{}", material, view)};
        }
    }
    puppet->setLook(std::string(kClothesLayer), std::move(look));
}

HeroActionPtr AliceHero3D::getWelcomeAction() {
    WorldHerosController* heroes = controller.get();
    // The controller and its currentDay callback may each be absent; the day then counts as 0,
    // which picks the first-day lines just as day 1 does. Hero_Welcome starts with day 2.
    const int day = heroes && heroes->currentDay ? heroes->currentDay() : 0;
    const std::string_view lines = day > 1 ? ShortPhrasesHolder::Hero_Welcome : ShortPhrasesHolder::Hero_Welcome_Day1;
    // She turns to the camera before waving and speaking, and the closing backToIdle takes her out
    // of the wave.
    return list({std::make_shared<HeroAction_RotateToCamera>(), play("wave_two_hands", "", 0),
                 std::make_shared<HeroAction_DialogBatch>(std::string(lines)), HeroAction::backToIdle()});
}

void AliceHero3D::onAppear() {
    // The exchange sets the flag as it reads it, so a later appearance does not repeat the
    // welcome.
    if (!std::exchange(isWelcomeMade, true)) {
        runHeroAction(getWelcomeAction(), nullptr);
    }
    // While a story dialog plays she stands still and neither answers taps nor acts on her own.
    TasksActionViewer* scenes = TasksActionViewer::Instance();
    // Both the scene viewer and its dialog viewer may be missing; then nothing is connected and
    // story dialogs do not hold her.
    if (MainDialogViewer* story = scenes ? scenes->mainDialogViewer.get() : nullptr) {
        story->signalOnDialogStarted.add(this, [this] { onDialogStarted(); });
        story->signalOnDialogFinished.add(this, [this] { onDialogFinished(); });
    }
}

void AliceHero3D::onDialogStarted() {
    // Whatever she is doing is ended first, since the idle flag is meant for a hero without a
    // running action.
    cancelActiveAction();
    setShouldBeIdle(true);
}

void AliceHero3D::onDialogFinished() {
    // Cancels again, so that an action begun during the dialog does not carry on once she is
    // released.
    cancelActiveAction();
    setShouldBeIdle(false);
}

} // namespace zovav
