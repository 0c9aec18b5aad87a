/*
 * Attaches a sound behaviour to an animator state and counts the effects that the audio system
 * reports. The fixture builds a stage with a camera and a hero that has an animator and an audio
 * source, and its listener raises one shared counter. The tests enter a state, let stage time run
 * and compare the counter. It keeps its value through a test, so expectations are running totals
 * unless the test sets it back to zero.
 */
#include "world/map/heroes/AnimationStartSound.h"

#include "shell/resources/SoundManager.h"
#include "shell/skeletal/SkeletalFile.h"
#include "stage/StageFixture.h"
#include "stage/WorldCamera.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioSource.h"
#include "stage/skeletal/SkeletalParser.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"

namespace zovav {
namespace {

/// A character with a voice under the map's camera; the bell rings for about 0.69 s.
class AnimationStartSoundTest : public StageFixture {
protected:
    AnimationStartSoundTest() {
        auto armatures = SkeletalParser([](const std::string&) { return true; }).parseSkeletalData(R"(
            armature voice canvas=10
              part body
              clip idle 1
              clip walk 1
              clip work 1)");
        UISkeletalManager::Instance().add(std::move(armatures.front()));
        table.add("sweeping", "work");
        Node& mapNode = stage().root().addChild("map");
        mapNode.setSize(stage().screenSize());
        mapNode.addChild("camera").add<WorldCamera>();
        mapNode.add<IsoInput>();
        Node& hero = mapNode.addChild("hero");
        hero.add<IsoTransform>();
        hero.add<AudioSource>();
        animator = &hero.add<Animator>();
        animator->setStates(table);
        animator->setPuppet("voice", "");
        // Counts an effect whatever its name, so a test that causes some other sound would spoil
        // its own count.
        Audio::Instance().signalOnEffect.add(nullptr, [this](const std::string&) { ++plays; });
        runFrames(1);
    }

    std::shared_ptr<AnimationStartSound> bind(std::shared_ptr<AnimationStartSound> sound) {
        sound->sound = "bell-ring";
        animator->addBehaviour("sweeping", sound);
        return sound;
    }

    AnimatorStateTable table;
    Animator* animator = nullptr;
    int plays = 0;
};

TEST_F(AnimationStartSoundTest, APacedSoundPlaysOnlyWhileThePaceAllowsAndRepeatsThen) {
    auto paced = std::make_shared<AnimationStartSoundParameter>();
    paced->repeat = AnimationStartSound::Repeat::Infinite;
    bind(paced);
    animator->play("sweeping");
    runSeconds(2);
    EXPECT_EQ(plays, 0);
    // The pace has not been set until here, and two seconds in the state gave no sound; 0.2 is
    // enough to let it start.
    animator->setFloat(Animator::WalkSpeed, 0.2f);
    runSeconds(3);
    // With a ring of about 0.69 s the starts fall near 0, 0.69, 1.38, 2.07 and 2.76 s; a sixth
    // would come near 3.45 s, after the run ends.
    EXPECT_EQ(plays, 5) << "one at once, then one as each ends";
}

TEST_F(AnimationStartSoundTest, RepeatsAreCountedForEachEntryIntoTheState) {
    struct Case {
        std::string state;
        AnimationStartSound::Repeat repeat;
        int times;
        int plays;
    };
    for (const Case& c : {Case{"sweeping", AnimationStartSound::Repeat::Once, 1, 1},
                          Case{"raking", AnimationStartSound::Repeat::MultipleTimes, 3, 3}}) {
        table.add(c.state, "work");
        auto sound = std::make_shared<AnimationStartSound>();
        sound->sound = "bell-ring";
        sound->repeat = c.repeat;
        sound->repeatTimes = c.times;
        // Three rings with this pause start near 0, 0.79 and 1.58 s, so the five seconds below
        // leave ample time for a fourth that must not come.
        sound->pauseBetweenRepeat = 0.1f;
        animator->addBehaviour(c.state, sound);
        plays = 0;
        animator->play(c.state);
        runSeconds(5);
        EXPECT_EQ(plays, c.plays) << c.state;
        // The state has to be left first, so that the next play is a new entry and the repeats are
        // counted from the start again.
        animator->play(animator->defaultState());
        animator->play(c.state);
        runSeconds(5);
        EXPECT_EQ(plays, 2 * c.plays) << c.state << ", entered again";
        animator->play(animator->defaultState());
    }
}

TEST_F(AnimationStartSoundTest, TheSoundFadesWithDistanceFromTheMiddleOfTheView) {
    // The volume is full up to 1 and gone from 8 on. Halfway between them, (8 - 4.5) / (8 - 1)
    // gives 0.5.
    for (const auto& [distance, volume] :
         std::vector<std::pair<float, float>>{{0.5f, 1}, {1, 1}, {4.5f, 0.5f}, {8, 0}, {8.5f, 0}}) {
        EXPECT_FLOAT_EQ(AnimationStartSound::volumeAt(distance), volume) << distance;
    }
}

TEST_F(AnimationStartSoundTest, TurningTheSoundOffStopsItAndOnAgainLetsRepeatsGoOn) {
    auto sound = std::make_shared<AnimationStartSound>();
    sound->repeat = AnimationStartSound::Repeat::Infinite;
    bind(sound);
    animator->play("sweeping");
    runFrames(1);
    EXPECT_EQ(plays, 1);
    SoundManager::setSoundOn(false);
    // Longer than four rings, so an endless repeat that ignored the switch would have raised the
    // count.
    runSeconds(3);
    EXPECT_EQ(plays, 1);
    SoundManager::setSoundOn(true);
    // Shorter than one ring: a single new play fits, and the repeats missed during the silence are
    // not made up.
    runSeconds(0.1f);
    EXPECT_EQ(plays, 2);
}

TEST_F(AnimationStartSoundTest, AStateWithoutAVoiceSaysSo) {
    Node& mute = stage().root().addChild("mute");
    auto& puppet = mute.add<Animator>();
    puppet.setStates(table);
    puppet.setPuppet("voice", "");
    puppet.addBehaviour("sweeping", std::make_shared<AnimationStartSound>());
    puppet.play("sweeping");
    EXPECT_EQ(takeErrors("Can't play sound. AudioSource missing: mute"), 1);
}

} // namespace
} // namespace zovav
