/*
 * Drives one AudioSource from an animator state. Entering the state resets the counters and tries
 * the first play, updates set the volume by distance and decide on repeats, and leaving the state
 * stops the source and empties its clip. AnimationSound builds the behaviour from template
 * attributes in configure and hands it to the puppet in onCreate, so configure has to come first.
 */
#include "world/map/heroes/AnimationStartSound.h"

#include "platform/Log.h"
#include "shell/resources/SoundManager.h"
#include "stage/audio/AudioSource.h"
#include "stage/templates/Attributes.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"

#include <glm/geometric.hpp>

namespace zovav {

// Linear between the two distances: 4.5 gives 1 - (4.5 - 1) / (8 - 1) = 0.5. Exactly 1 and exactly
// 8 reach the formula too and yield 1 and 0, so the volume never jumps.
float AnimationStartSound::volumeAt(float distance) {
    if (distance > MIN_VOLUME_DISTANCE) {
        return 0;
    }
    if (distance < MAX_VOLUME_DISTANCE) {
        return 1;
    }
    return 1 - (distance - MAX_VOLUME_DISTANCE) / (MIN_VOLUME_DISTANCE - MAX_VOLUME_DISTANCE);
}

void AnimationStartSound::onStateEnter(Animator& animator, std::string_view) {
    source_ = animator.node().findAbove<AudioSource>();
    input_ = IsoInput::currentInput();
    // The count starts afresh on each entry, so a sound set to play once can be heard once per
    // visit to the state.
    playedTimes_ = 0;
    sinceLastTime_ = 0;
    isPlaying_ = false;
    // Off the map, as on the pets' screens, there is no camera to be far from: it is heard at full volume.
    if (source_) {
        startPlaying(animator);
    } else {
        Log::error("Can't play sound. AudioSource missing: {}", animator.node().name());
    }
}

void AnimationStartSound::onStateUpdate(Animator& animator, std::string_view, float seconds) {
    if (source_) {
        updateSound(animator, seconds);
    }
}

void AnimationStartSound::onStateExit(Animator&, std::string_view) {
    if (AudioSource* source = source_.get()) {
        source->stop();
        source->clip.clear();
    }
}

void AnimationStartSound::startPlaying(Animator& animator) {
    if (std::exchange(isPlaying_, true)) {
        return;
    }
    source_->clip = sound;
    updateSound(animator, 0);
}

void AnimationStartSound::updateSound(Animator& animator, float seconds) {
    AudioSource& source = *source_;
    if (!SoundManager::isSoundOn()) {
        // The counters stay as they are: a play cut short here still counts, while a first play
        // not yet made waits until sound is back on.
        source.stop();
        return;
    }
    IsoInput* camera = input_.get();
    const IsoTransform* where = animator.node().findAbove<IsoTransform>();
    if (camera && where) {
        const glm::vec3 scene = Isometric::IsoToScreen(where->Position());
        const glm::vec3 eye = camera->getCameraPosition();
        source.volume = volumeAt(glm::distance(glm::vec2(scene), glm::vec2(eye)));
    }
    // The pause advances only past this point, so it is measured from the end of a play and stands
    // still while canPlaySound refuses.
    if (source.isPlaying() || !canPlaySound(animator)) {
        return;
    }
    if (playedTimes_ == 0) {
        // playedTimes_ includes the first play: with repeatTimes 3, repeats are allowed at counts
        // 1 and 2 and refused at 3.
        playSoundImmediate();
    } else if (repeat == Repeat::Infinite || (repeat == Repeat::MultipleTimes && playedTimes_ < repeatTimes)) {
        playSoundAfterDelay(seconds);
    }
}

void AnimationStartSound::playSoundImmediate() {
    ++playedTimes_;
    sinceLastTime_ = 0;
    source_->playOneShot();
}

void AnimationStartSound::playSoundAfterDelay(float seconds) {
    // Tested before this update's seconds are added, so the repeat starts on a later update than
    // the one that completes the pause.
    if (sinceLastTime_ > pauseBetweenRepeat || pauseBetweenRepeat <= 0.0001f) {
        playSoundImmediate();
    } else {
        sinceLastTime_ += seconds;
    }
}

bool AnimationStartSoundParameter::canPlaySound(const Animator& animator) const {
    const float value = animator.getFloat(parameterName);
    // The threshold itself passes both ways: 0.2 against 0.2 is allowed by Greater and by Less.
    return comparison == Comparison::Greater ? value >= parameterValue : value <= parameterValue;
}

void AnimationSound::configure(Attributes& attributes) {
    attributes.read("state", state_);
    std::string parameter;
    attributes.read("parameter", parameter);
    // Without `parameter` the sound is not gated, and `value` and `below` are not even read.
    if (parameter.empty()) {
        behaviour_ = std::make_shared<AnimationStartSound>();
    } else {
        auto gated = std::make_shared<AnimationStartSoundParameter>();
        gated->parameterName = parameter;
        attributes.read("value", gated->parameterValue);
        bool below = false;
        attributes.read("below", below);
        gated->comparison =
            below ? AnimationStartSoundParameter::Comparison::Less : AnimationStartSoundParameter::Comparison::Greater;
        behaviour_ = gated;
    }
    attributes.read("sound", behaviour_->sound);
    // Not "repeat", which a template takes for making the element that many times.
    attributes.read("plays", behaviour_->repeat,
                    {{"once", AnimationStartSound::Repeat::Once},
                     {"infinite", AnimationStartSound::Repeat::Infinite},
                     {"times", AnimationStartSound::Repeat::MultipleTimes}});
    attributes.read("times", behaviour_->repeatTimes);
    attributes.read("pause", behaviour_->pauseBetweenRepeat);
}

void AnimationSound::onCreate() {
    Animator* puppet = node().findAbove<Animator>();
    if (!puppet || !behaviour_) {
        Log::error("AnimationSound {} has no puppet above it", node().path());
        return;
    }
    puppet->addBehaviour(state_, behaviour_);
}

} // namespace zovav
