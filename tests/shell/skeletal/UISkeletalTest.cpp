/*
 * Checks when skeletal widgets play, loop, stop and call back. The fixture registers one armature
 * with short clips, and each test puts widgets on fresh nodes, sends them play requests and lets
 * time pass. Callbacks append letters to a shared string, so one comparison covers which of them
 * ran, how often and in what order. UISkeletal and NativeSkeletalRenderer take the same requests
 * but differ in how they treat absent clips and replaced callbacks.
 */
#include "shell/skeletal/UISkeletal.h"

#include "framework/core/EachSecond.h"
#include "shell/skeletal/SkeletalFile.h"
#include "stage/Stage.h"
#include "stage/draw/DrawList.h"
#include "stage/skeletal/SkeletalParser.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

class UISkeletalTest : public AppTest {
protected:
    UISkeletalTest() {
        auto armatures = SkeletalParser([](const std::string&) { return true; }).parseSkeletalData(R"(
            armature dot canvas=100
              part dot ui/white width=10
              clip slide 1
                dot x 0:0 1:60
              clip nod 0.5
              clip blink 0.5 pause=2)");
        UISkeletalManager::Instance().add(std::move(armatures.front()));
    }

    void runFrame(float deltaTime) override {
        EachSecond::Instance().beginFrame(deltaTime);
        Stage::Instance().step(deltaTime);
    }

    template <class Renderer = UISkeletal>
    static Renderer& widget() {
        Node& node = Stage::Instance().root().addChild();
        // The size equals the armature's canvas of 100, so drawn positions come out in the clip's
        // own units.
        node.setSize({100, 100});
        return node.add<Renderer>();
    }

    // The armature has a single part centred on its own position, so the centre of the bounds is
    // the keyed x.
    static float drawnX(SkeletalRenderer& renderer) {
        DrawList list;
        renderer.draw(list, {}, {});
        return list.batches().front().bounds.center().x;
    }

    CallbackVoid note(char letter) {
        return [this, letter] { heard += letter; };
    }

    static SkeletalClip clip(const std::string& name) { return SkeletalClip::named("dot:" + name); }

    std::string heard;
};

TEST_F(UISkeletalTest, PlaysCountTheirRepeatsAndPauses) {
    // Three nods of 0.5 s end at 1.5 s, between the first two checks. One blink takes 0.5 s plus
    // its pause of 2 s, so at 2.4 s it has still not called back.
    widget().lazyPlayClipMultipleTimes(clip("nod"), 3, note('n'));
    widget().lazyPlay(clip("blink"), note('b'));

    runSeconds(1.4f);
    EXPECT_EQ(heard, "");
    runSeconds(1);
    EXPECT_EQ(heard, "n");
    runSeconds(5);
    EXPECT_EQ(heard, "nb");
}

TEST_F(UISkeletalTest, WhatCannotBePlayedCallsBackAtOnce) {
    // The lookup succeeds first and the name is changed afterwards, which leaves a clip that names
    // a real armature but a motion it does not have.
    SkeletalClip unknown = clip("nod");
    unknown.clipName = "dance";
    widget().lazyPlay({}, note('a'));
    widget().lazyPlay(unknown, note('b'));
    widget().lazyPlayClipMultipleTimes(clip("nod"), 0, note('c'));
    widget<NativeSkeletalRenderer>().lazyPlay(unknown, note('d'));
    widget().lazyPlayInfiniteClip(unknown);
    runFrames(2);

    EXPECT_EQ(heard, "abcd");
    EXPECT_EQ(unknown.getDuration(), -1);
}

TEST_F(UISkeletalTest, ARequestThatFailsEndsALoopButAWidgetIgnoresTheAbsentClip) {
    SkeletalClip unknown = clip("nod");
    unknown.clipName = "dance";
    UISkeletal& looping = widget();
    looping.lazyPlayInfiniteClip(clip("nod"));
    // UISkeletal passes over an empty clip and keeps its loop, while a clip that is named but not
    // found stops it. NativeSkeletalRenderer, below, stops for the empty clip too and still calls
    // back.
    looping.lazyPlay({});
    EXPECT_TRUE(looping.isPlaying());
    looping.lazyPlay(unknown);
    EXPECT_FALSE(looping.isPlaying());

    auto& mesh = widget<NativeSkeletalRenderer>();
    mesh.lazyPlayInfiniteClip(clip("nod"));
    mesh.lazyPlay({}, note('a'));
    EXPECT_FALSE(mesh.isPlaying());
    EXPECT_EQ(heard, "a");
}

TEST_F(UISkeletalTest, ABatchOutlivesItsLeaderAndEveryCallbackRunsOnce) {
    UISkeletal& leader = widget();
    UISkeletal& follower = widget();
    UISkeletal& leaver = widget();
    leader.lazyPlay(clip("slide"), note('l'));
    follower.lazyPlay(clip("slide"), note('f'));
    leaver.lazyPlay(clip("slide"), note('x'));

    runSeconds(0.25f);
    // A quarter of the slide from 0 to 60 is 15. If each of the three widgets advanced the shared
    // armature, it would be at 45.
    EXPECT_NEAR(drawnX(follower), 15, 0.1f) << "three widgets advance their armature once";
    // Destroying the leader and giving the leaver a new clip each run the callback of the slide
    // they abandon, hence l and x. The nod ends half a second later with y, and the follower still
    // finishes its slide with f.
    leader.node().destroy();
    leaver.lazyPlay(clip("nod"), note('y'));
    runSeconds(0.6f);
    EXPECT_EQ(heard, "lxy");
    runSeconds(1);

    EXPECT_EQ(heard, "lxyf");
    // The canvas of 100 fits 2 times into the width and 3 times into the height. The smaller ratio
    // applies, so the last x of 60 is drawn at 120.
    follower.node().setSize({200, 300});
    EXPECT_NEAR(drawnX(follower), 120, 0.1f) << "the last pose stays, fitted by the smaller ratio";
}

TEST_F(UISkeletalTest, ANewRequestEndsALoop) {
    UISkeletal& looping = widget();
    looping.AddEventListener(UISkeletal::kComplete, nullptr,
                             [this](const SkeletalClip& done) { heard += done.clipName[0]; });
    looping.lazyPlayInfiniteClip(clip("nod"));
    // Two nods have completed by 1.0 s and a third is under way. The new request cuts that one off
    // without a completion event, so only the slide's s follows.
    runSeconds(1.2f);
    looping.lazyPlay(clip("slide"));
    runSeconds(3);

    EXPECT_EQ(heard, "nns");
}

TEST_F(UISkeletalTest, TheMeshRendererReplacesItsCallback) {
    auto& renderer = widget<NativeSkeletalRenderer>();
    renderer.lazyPlay(clip("nod"), note('a'));
    // At four times the speed, two slides of one second take 0.5 s. The first request's callback
    // is dropped, unlike in UISkeletal, where a replaced request still calls back.
    renderer.setTimeScale(4);
    renderer.lazyPlayClipMultipleTimes(clip("slide"), 2, note('b'));
    runSeconds(0.6f);

    EXPECT_EQ(heard, "b");
}

} // namespace
} // namespace zovav
