#pragma once

#include "shell/skeletal/Animator.h"
#include "stage/Component.h"

#include <string>

namespace zovav {

class AudioSource;
class IsoInput;

/// A sound bound to an animator state: it starts when the state is entered, may repeat while the state runs and
/// stops when the state is left. Its volume falls with the character's distance from the middle of the view.
class AnimationStartSound : public AnimatorBehaviour {
public:
    enum class Repeat { Once = 0, Infinite = 1, MultipleTimes = 2 };

    static constexpr float MAX_VOLUME_DISTANCE = 1;
    static constexpr float MIN_VOLUME_DISTANCE = 8;

    std::string sound;
    Repeat repeat = Repeat::Once;
    /// All the plays of `MultipleTimes`.
    int repeatTimes = 1;
    /// Silence before a repeat, in seconds.
    float pauseBetweenRepeat = 0;

    void onStateEnter(Animator& animator, std::string_view state) override;
    void onStateUpdate(Animator& animator, std::string_view state, float seconds) override;
    void onStateExit(Animator& animator, std::string_view state) override;

    /// By the distance in the scene, depth aside: 1 up to 1 unit, nothing beyond 8.
    static float volumeAt(float distance);
    int playedTimes() const { return playedTimes_; }

protected:
    virtual bool canPlaySound(const Animator& /*animator*/) const { return true; }

private:
    void startPlaying(Animator& animator);
    void updateSound(Animator& animator, float seconds);
    void playSoundImmediate();
    void playSoundAfterDelay(float seconds);

    bool isPlaying_ = false;
    Handle<AudioSource> source_;
    Handle<IsoInput> input_;
    int playedTimes_ = 0;
    float sinceLastTime_ = 0;
};

/// Plays only while an animator float, the walking pace unless told otherwise, is at or past a threshold.
class AnimationStartSoundParameter : public AnimationStartSound {
public:
    enum class Comparison { Greater = 0, Less = 1 };

    std::string parameterName{Animator::WalkSpeed};
    float parameterValue = 0.2f;
    Comparison comparison = Comparison::Greater;

protected:
    bool canPlaySound(const Animator& animator) const override;
};

/// Binds a sound to a state of the puppet above it, from a template:
/// `<AnimationSound state="sweeping" sound="broom-swish" plays="infinite" pause="0.4"/>`; with `parameter` (and
/// `value`, `below`) it plays only while that float allows.
class AnimationSound : public Component {
protected:
    /// Attributes: `state`, `sound`, `plays` (`once`, `infinite` or `times`), `times`, `pause`, `parameter`,
    /// `value` and `below`.
    void configure(Attributes& attributes) override;
    void onCreate() override;

private:
    std::string state_;
    std::shared_ptr<AnimationStartSound> behaviour_;
};

} // namespace zovav
