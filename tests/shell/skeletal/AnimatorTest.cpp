/*
 * Drives one Animator through its public calls and checks the outcome mostly from the geometry it
 * draws. The fixture registers a front and a back armature of a small doll, builds a table that
 * maps state names to clips, and puts an Animator on a stage node. The tests then ask for a state,
 * heading, look or parameter, let frames pass, and read back positions, facings, pictures or log
 * text. The clips put the body at different x positions, so a measured x tells which motion is
 * shown and how far two are mixed.
 */
#include "shell/skeletal/Animator.h"

#include "framework/core/EachSecond.h"
#include "shell/skeletal/SkeletalFile.h"
#include "stage/Stage.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/DrawList.h"
#include "stage/skeletal/SkeletalParser.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

/// Notes what a state's behaviour hears.
class Listener : public AnimatorBehaviour {
public:
    explicit Listener(std::string& heard) : heard_(heard) {}
    void onStateEnter(Animator&, std::string_view state) override { heard_ += "+" + std::string(state); }
    // Updates are counted apart from the string, so the order of entries and exits can be compared
    // exactly however many frames lie between them.
    void onStateUpdate(Animator&, std::string_view, float) override { ++updates; }
    void onStateExit(Animator&, std::string_view state) override { heard_ += "-" + std::string(state); }

    int updates = 0;

private:
    std::string& heard_;
};

class AnimatorTest : public AppTest {
protected:
    // Idle leaves the body at 0, walk holds 40 and wave holds 100, so a wrong or mixed clip shows
    // as a different x. Only grab changes during its second, from 0 to 60, which makes it the clip
    // that shows whether time still runs.
    AnimatorTest() {
        // The back drawing stands higher, so that a test can tell the two apart.
        auto armatures = SkeletalParser([](const std::string&) { return true; }).parseSkeletalData(R"(
            for side,lift=front:0,back:100
            armature doll-$side canvas=100
              part body ui/white width=10 y=$lift
              part hand ui/white width=2 parent=body x=20
              clip idle 1
              clip walk 1
                body x 0:40 1:40
              clip wave 1
                body x 0:100 1:100
                hand rot 0:90 1:90
              clip grab 1
                body x 0:0 1:60)");
        for (ArmatureData& armature : armatures) {
            UISkeletalManager::Instance().add(std::move(armature));
        }
        table.add("small_wave", "wave");
        table.add("work_grab", "grab", false);
        // Neither armature has a clip called tango, so this state is in the table without a motion
        // to play.
        table.add("dance", "tango");
        Node& node = Stage::Instance().root().addChild("doll");
        animator = &node.add<Animator>();
        animator->setStates(table);
        animator->setPuppet("doll-front", "doll-back");
    }

    // EachSecond receives the time before the stage steps, so whatever reads it during the step
    // finds this frame's value.
    void runFrame(float deltaTime) override {
        EachSecond::Instance().beginFrame(deltaTime);
        Stage::Instance().step(deltaTime);
    }

    /// The middle of the body's picture, which the hand's sits 20 to the right of, 2 wide.
    glm::vec2 drawn() const {
        // The body spans -5 to 5 and the hand 19 to 21, so the centre of both lies 8 to the right
        // of the body's middle, or 8 to the left when mirrored. While walking the bounds run from
        // 35 to 61, their centre is 48 and the result is 40. This holds only while both parts land
        // in the first batch.
        DrawList list;
        animator->draw(list, {}, {});
        return list.batches().front().bounds.center() - glm::vec2(8 * mirror(), 0);
    }

    float mirror() const {
        const Animator::Facing facing = animator->facing();
        return facing == Animator::Facing::FrontLeft || facing == Animator::Facing::BackLeft ? -1 : 1;
    }

    AnimatorStateTable table;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ACrossFadeMixesTwoStatesForItsTimeAndThenPlaysTheNewOne) {
    EXPECT_TRUE(animator->isIdle());
    animator->crossFade("small_wave", 0.5f);
    EXPECT_EQ(animator->currentState(), "small_wave");
    EXPECT_FALSE(animator->isIdle());
    // Half of the fade has passed, so idle's 0 and the wave's 100 mix to about 50. The tolerance
    // of 3 leaves room for the fade moving on in whole frames.
    runSeconds(0.25f);
    EXPECT_TRUE(animator->isBlending());
    EXPECT_NEAR(drawn().x, 50, 3);

    runSeconds(0.3f);
    EXPECT_FALSE(animator->isBlending());
    EXPECT_NEAR(drawn().x, 100, 0.1f);

    animator->play(animator->defaultState());
    runFrames(1);
    EXPECT_TRUE(animator->isIdle());
    EXPECT_NEAR(drawn().x, 0, 0.1f);
}

TEST_F(AnimatorTest, WalkSpeedMixesIdleAndWalkOnlyInTheDefaultState) {
    // Half pace lies midway between idle at 0 and walk at 40, which gives 20. A pace of 3 draws
    // the same as 1 because the mix stops at a full walk, yet getFloat still returns the 3 that
    // was set.
    for (const auto& [pace, x] : std::vector<std::pair<float, float>>{{0, 0}, {0.5f, 20}, {1, 40}, {3, 40}}) {
        animator->setFloat(Animator::WalkSpeed, pace);
        runFrames(1);
        EXPECT_NEAR(drawn().x, x, 0.1f) << pace;
    }
    animator->play("small_wave");
    runFrames(1);
    EXPECT_NEAR(drawn().x, 100, 0.1f);
    EXPECT_FLOAT_EQ(animator->getFloat(Animator::WalkSpeed), 3);
    EXPECT_FLOAT_EQ(animator->getFloat("Unknown"), 0);
}

TEST_F(AnimatorTest, AMotionThatDoesNotLoopHoldsItsLastPose) {
    animator->play("work_grab");
    // The clip lasts one second. A loop would have come round to its middle and drawn x at 30,
    // while the held last pose gives 60.
    runSeconds(1.5f);
    EXPECT_NEAR(drawn().x, 60, 0.1f);
    animator->play("small_wave", 0.5f);
    EXPECT_NEAR(animator->normalisedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStatesAreRefusedAndMissingMotionsStandIdle) {
    // With small_wave running, the refused calls have a state other than the default to leave
    // untouched.
    animator->play("small_wave");
    animator->play("jump_high");
    animator->crossFade("jump_high", 0.2f);
    EXPECT_EQ(animator->currentState(), "small_wave");
    EXPECT_THAT(logText(), testing::HasSubstr("no state jump_high"));

    EXPECT_TRUE(animator->hasState("small_wave"));
    EXPECT_FALSE(animator->hasState("dance")) << "the puppet has no tango";
    // The body moves from the wave's 100 to 0, so the request was taken up and idle stands in for
    // the motion that the puppet lacks.
    animator->play("dance");
    runFrames(1);
    EXPECT_NEAR(drawn().x, 0, 0.1f);
}

TEST_F(AnimatorTest, TheHeadingTurnsThroughTheFourFacingsAndMirrorsTheDrawings) {
    EXPECT_EQ(animator->facing(), Animator::Facing::FrontRight);
    const float frontY = drawn().y;

    animator->setHeading({-1, -0.5f});
    runFrames(1);
    EXPECT_TRUE(animator->isTurning());
    EXPECT_EQ(animator->facing(), Animator::Facing::FrontRight) << "the old drawing narrows first";
    runSeconds(0.3f);
    EXPECT_FALSE(animator->isTurning());
    EXPECT_EQ(animator->facing(), Animator::Facing::FrontLeft);

    // The heading points slightly to the back, but a y of 0.02 is not enough to leave the front
    // facing. A heading that wavers about the horizontal therefore does not swap the drawings to
    // and fro.
    animator->setHeading({-1, 0.02f});
    runSeconds(0.3f);
    EXPECT_EQ(animator->facing(), Animator::Facing::FrontLeft) << "too close to the line to change";
    animator->setHeading({-1, 1});
    runSeconds(0.3f);
    EXPECT_EQ(animator->facing(), Animator::Facing::BackLeft);
    // The back armature is lifted by 100, so this difference proves that the drawing was exchanged
    // and not just the reported facing.
    EXPECT_NEAR(drawn().y - frontY, 100, 0.1f);
    animator->setHeading({1, 1});
    runSeconds(0.3f);
    EXPECT_EQ(animator->facing(), Animator::Facing::BackRight);

    // A half turn shows the profile's facing on the way rather than flipping straight to the other side.
    animator->setHeading({-1, -1});
    // Only changes are recorded, so the list does not depend on how many frames each facing lasts.
    std::vector<Animator::Facing> shown{animator->facing()};
    for (int frame = 0; frame < 30; ++frame) {
        runFrames(1);
        if (animator->facing() != shown.back()) {
            shown.push_back(animator->facing());
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre(Animator::Facing::BackRight, Animator::Facing::FrontRight,
                                            Animator::Facing::FrontLeft));
}

TEST_F(AnimatorTest, FacingLeftShowsThePicturesThatHaveALeftwardTwin) {
    Sprite twin = *Atlas::Instance().get("ui/white");
    twin.name = "ui/white" + std::string(Animator::LeftTwin);
    Atlas::Instance().add(twin);
    // The fixture set the puppet before the twin was in the atlas, so it is set again now that the
    // twin can be found.
    animator->setPuppet("doll-front", "doll-back");
    ASSERT_EQ(animator->partPicture("body")->name, "ui/white");

    animator->setHeading({-1, -1});
    runSeconds(0.3f);
    EXPECT_EQ(animator->partPicture("body")->name, twin.name);
    EXPECT_EQ(animator->partPicture("hand")->name, twin.name);
    animator->setLook("skin", {{"hand", {"ui/none"}}});
    EXPECT_EQ(animator->partPicture("body")->name, twin.name) << "a look keeps the twins of the other parts";
    // The look names a picture that the atlas lacks, so the hand has none at all: neither its own
    // picture nor its twin is used instead.
    EXPECT_EQ(animator->partPicture("hand"), nullptr);
    animator->setHeading({1, -1});
    runSeconds(0.3f);
    EXPECT_EQ(animator->partPicture("body")->name, "ui/white");
    EXPECT_GT(takeErrors("ui/none"), 0);
}

TEST_F(AnimatorTest, TheHookFollowsTheHandAndIsMirroredWithIt) {
    Node& hook = animator->hook();
    // The wave puts the body at 100 and the hand 20 further on, so a scale of 2 places the hook at
    // 240. Facing left negates the position, the rotation and the hook's x scale together.
    animator->scale = 2;
    animator->play("small_wave");
    runFrames(1);
    EXPECT_NEAR(hook.position().x, 240, 0.1f);
    EXPECT_NEAR(hook.rotation(), 90, 0.1f);

    animator->setHeading({-1, -1});
    runSeconds(0.3f);
    EXPECT_NEAR(hook.position().x, -240, 0.1f);
    EXPECT_NEAR(hook.rotation(), -90, 0.1f);
    EXPECT_FLOAT_EQ(hook.scale().x, -1);
    EXPECT_GT(hook.depth(), 0);

    animator->setHeading({-1, 1});
    runSeconds(0.3f);
    EXPECT_LT(hook.depth(), 0) << "behind the body from the back";
}

TEST_F(AnimatorTest, BehavioursHearTheirStateEnteredUpdatedAndLeft) {
    std::string heard;
    auto listener = std::make_shared<Listener>(heard);
    animator->addBehaviour("small_wave", listener);
    animator->crossFade("small_wave", 0.2f);
    runFrames(3);
    // The behaviour belongs to small_wave alone, so entering work_grab is heard only as the exit
    // from it. No frame runs after this point, which keeps the updates at the 3 from the fade.
    animator->play("work_grab");
    animator->play("small_wave");

    EXPECT_EQ(heard, "+small_wave-small_wave+small_wave");
    EXPECT_EQ(listener->updates, 3);
}

TEST_F(AnimatorTest, LooksAreLayersOfPartPictures) {
    const auto quads = [this] {
        DrawList list;
        animator->draw(list, {}, {});
        // Each drawn picture adds four vertices, so body and hand make 8 vertices and 2 quads. An
        // empty list has no front batch to ask.
        return list.batches().empty() ? 0u : list.batches().front().vertices.size() / 4;
    };
    ASSERT_EQ(quads(), 2u);
    animator->setLook("skin", {{"hand", {"ui/none"}}});
    EXPECT_EQ(quads(), 1u) << "the hand's new picture is missing";
    animator->setLook("cloth", {{"hand", {"ui/white"}}});
    EXPECT_EQ(quads(), 2u) << "the later layer wins";
    // An empty map takes the layer away, and the skin below it shows again with its missing hand.
    animator->setLook("cloth", {});
    EXPECT_EQ(quads(), 1u);
    animator->setLook("skin", {});
    EXPECT_EQ(quads(), 2u);
    EXPECT_GT(takeErrors("ui/none"), 0);
}

} // namespace
} // namespace zovav
