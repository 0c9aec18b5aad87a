/*
 * Hands clips to the shared `Audio` and keeps a countdown to the end of the longest-lasting sound,
 * which `onUpdate` runs down to zero.
 */
#include "stage/audio/AudioSource.h"

#include "stage/audio/Audio.h"

namespace zovav {

void AudioSource::playOneShot() {
    if (clip.empty()) {
        return;
    }
    Audio::Instance().playEffect(clip, volume);
    remaining_ = std::max(remaining_, Audio::Instance().effectSeconds(clip));
}

void AudioSource::stop() {
    remaining_ = 0;
}

void AudioSource::onUpdate(float seconds) {
    remaining_ = std::max(0.0f, remaining_ - seconds);
}

} // namespace zovav
