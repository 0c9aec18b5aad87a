/*
 * Checks how the tween manager runs chains of actions on nodes: when steps start and end, what
 * repeating and stopping do, and what happens to callbacks. The fixture holds one manager and one
 * node, and callbacks append words to a list whose order the tests compare. Frames are mostly
 * stepped by hand with large deltas, so each expected value can be worked out from the durations.
 * The last test covers a pulse component that scales its node.
 */
#include "shell/tween/UTweenManager.h"

#include "shell/tween/IdleMotions.h"
#include "stage/StageFixture.h"
#include "stage/widgets/ColorWidget.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using Tween = UTweenAction;

class TweenTest : public StageFixture {
protected:
    CallbackVoid note(const std::string& text) {
        return [this, text] { notes.push_back(text); };
    }

    // The manager has a node of its own, so a test can destroy the manager and the animated node
    // independently.
    UTweenManager& tween = stage().root().addChild().add<UTweenManager>();
    Node& node = stage().root().addChild("piece");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EveryTimedStepTakesAFrameAndCallsTakeNone) {
    tween.runAction(node, Tween::CallFunc(note("head"))
                              .then(Tween::DelayTime(0))
                              .then(Tween::DelayTime(-1).withCallback(note("completed")))
                              .then(Tween::CallFunc(note("tail"))));
    // A call at the head of a chain runs inside runAction, before any frame.
    EXPECT_THAT(notes, ElementsAre("head"));
    // Ten seconds end only the first delay, since leftover time is not passed on. The second delay
    // needs its own frame even with a negative length, and a frame of 0 s is enough. Its
    // completion callback comes after the call that follows it in the chain.
    runFrame(10);
    EXPECT_THAT(notes, ElementsAre("head"));
    runFrame(0);
    EXPECT_THAT(notes, ElementsAre("head", "tail", "completed"));
}

TEST_F(TweenTest, StepsStartWhereTheLastEndedAndLandExactly) {
    tween.runAction(
        node,
        Tween::Ease(Easing::EaseOutBack, Tween::MoveTo(1, {100, 0})).then(Tween::MoveToBezier(1, {50, 80}, {0, 0})));
    // EaseOutBack runs past its target before it settles, so x is above 100 here. The next frame
    // brings the step to 1.4 s, yet the node lands on exactly 100 and the extra 0.4 s is lost to
    // the next step.
    runFrame(0.7f);
    EXPECT_GT(node.position().x, 105);
    runFrame(0.7f);
    EXPECT_EQ(node.position(), glm::vec2(100, 0));
    runFrame(0.5f);
    // Halfway through, the node is at the given point itself, so the path passes through it. As
    // the control point of a quadratic curve it would only have pulled y up to 40.
    EXPECT_THAT(node.position(), IsAt(50, 80));
}

TEST_F(TweenTest, RepeatsAddUpAndWorkOnlyAtATimedEnd) {
    const Tween turn = Tween::RotateBy(1, 360);
    // Ten frames of one second leave room for ten turns. A count of 0 still plays once. The third
    // case makes one turn and then twice two, which is 5 turns or 1800 degrees. A repeat followed
    // by another step, or one whose chain ends in a call, plays just once.
    const std::vector<std::pair<Tween, float>> cases{
        {Tween::Repeat(turn, 3), 1080},
        {Tween::Repeat(turn, 0), 360},
        {turn.then(Tween::Repeat(turn.then(turn), 2)), 1800},
        {Tween::Repeat(turn, 3).then(Tween::DelayTime(1)), 360},
        {Tween::RepeatForever(turn.then(Tween::CallFunc({}))), 360},
        {Tween::RepeatForever(turn), 3600},
    };
    for (const auto& [action, degrees] : cases) {
        Node& wheel = stage().root().addChild();
        tween.runAction(wheel, action);
        for (int i = 0; i < 10; ++i) {
            runFrame(1);
        }
        EXPECT_EQ(wheel.rotation(), degrees);
    }
}

TEST_F(TweenTest, StoppingLeavesTheValueAndDropsTheRest) {
    tween.runAction(node, Tween::MoveTo(1, {100, 0}).then(Tween::CallFunc(note("moved"))), 7);
    tween.runAction(node, Tween::ScaleTo(1, 3).withCallback(note("scaled")));
    // The delay ends in the first frame and the fade that follows no longer has tag 7. Stopping by
    // tag therefore misses it, and the next frame takes alpha to 0.
    tween.runAction(node, Tween::DelayTime(0.1f).then(Tween::FadeToWidget(1, 0)), 7);
    const auto timer = tween.delayTime(1, note("timer"));
    runFrame(0.5f);
    tween.stopAllActionsByTag(node, 7);
    tween.stopAllActionsByField(node, Tween::Field::Scale);
    tween.stopAction(timer);
    runFrame(1);
    // The move was stopped halfway to 100, and the scale halfway from 1 to 3. Both values stay
    // where they were.
    EXPECT_THAT(node.position(), IsAt(50, 0));
    EXPECT_THAT(node.scale(), IsAt(2, 2));
    EXPECT_EQ(node.alpha(), 0) << "only a chain's first step carries the tag";
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, ACallMayStopAChainThatEndsInTheSameFrame) {
    // Both chains end in the same frame, and the call in the first stops everything on the node
    // before the second gets to its own call.
    tween.runAction(node, Tween::DelayTime(1).then(Tween::CallFunc([this] { tween.stopAllActions(node); })));
    tween.runAction(node, Tween::DelayTime(1).then(Tween::CallFunc(note("stopped"))));
    runFrame(1);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, ANodeAnimatesUntilItsChainsThatEndHaveEnded) {
    Node& other = stage().root().addChild();
    EXPECT_FALSE(tween.isAnimating(node));
    tween.runAction(node, Tween::MoveTo(1, {9, 9}).then(Tween::DelayTime(1)));
    tween.runAction(other, Tween::RepeatForever(Tween::RotateBy(1, 360)));
    // The move ends here and its extra 0.5 s is not carried over, so the delay still has its full
    // second to go.
    runFrame(1.5f);
    EXPECT_TRUE(tween.isAnimating(node));
    EXPECT_FALSE(tween.isAnimating(other)); // a chain that repeats forever never ends
    runFrame(1);
    EXPECT_FALSE(tween.isAnimating(node));
    tween.runAction(node, Tween::ScaleTo(1, 2, 2));
    tween.stopAllActions(node);
    EXPECT_FALSE(tween.isAnimating(node));
}

TEST_F(TweenTest, ChainsEndWithTheirNodeOrManager) {
    tween.runAction(node, Tween::DelayTime(1).then(Tween::RemoveFromParent()));
    tween.runAction(node, Tween::MoveTo(2, {9, 9}).withCallback(note("moved")));
    tween.delayTime(5, note("timer"));
    runSeconds(3);
    EXPECT_EQ(stage().root().findNode("piece"), nullptr);
    // The timer would fire at 5 s. The manager is destroyed at 3 s and another 3 s pass, so a
    // timer that outlived it would show up in the notes.
    tween.node().destroy();
    runSeconds(3);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, MisuseIsLogged) {
    // A NaN duration is reported once and the node is set to the end scale at once, but the rest
    // of the chain is dropped.
    tween.runAction(node, Tween::ScaleTo(NAN, 2).then(Tween::CallFunc(note("never"))));
    runSeconds(1);
    EXPECT_EQ(takeErrors("UTweenable: NaN time passed"), 1);
    EXPECT_THAT(node.scale(), IsAt(2, 2));
    EXPECT_THAT(notes, ElementsAre());

    // The fixture's manager has already animated this node, so a second manager taking it on is
    // reported with the node's name.
    node.add<UTweenManager>().runAction(node, Tween::DelayTime(1));
    EXPECT_EQ(takeErrors("Animation one Tweenable in different managers=piece"), 1);
}

TEST_F(TweenTest, GreyLevelAndAlphaOfAPictureAreIndependent) {
    auto& picture = node.add<ColorWidget>();
    // Both tweens run during the same frame. Each has to leave the other's channels alone, and the
    // fade changes the picture's alpha but not the node's.
    runTween(node, Tween::ColorToSprite(1, 0.5f));
    runTween(node, Tween::FadeToSprite(1, 0.25f));
    runFrame(1);
    EXPECT_EQ(picture.color(), (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(node.alpha(), 1);
}

TEST_F(TweenTest, APulseStoppedBeforeItsStartWaits) {
    auto& pulse = node.add<AnimationPulseBigSmall>();
    pulse.stopAnimation();
    runFrame(0.9f);
    EXPECT_THAT(node.scale(), IsAt(1, 1));
    pulse.startAnimation();
    runFrame(0.9f);
    EXPECT_THAT(node.scale(), IsAt(1.05, 1.05));
    // Stopping does not freeze the pulse at 1.05: within 0.4 s the scale is back at 1.
    pulse.stopAnimation();
    runFrame(0.4f);
    EXPECT_THAT(node.scale(), IsAt(1, 1));
}

} // namespace
} // namespace zovav
