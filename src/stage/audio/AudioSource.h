#pragma once

#include "stage/Component.h"

#include <string>

namespace zovav {

/// The voice of one object: a clip, a volume, and whether what it played still sounds. The device mixes effects
/// that cannot be called back, so stopping only forgets the clip and lets what already started play out.
class AudioSource : public Component {
public:
    /// A sound's name, or empty.
    std::string clip;
    float volume = 1;

    /// Plays the clip once, over anything it plays already.
    void playOneShot();
    void stop();
    bool isPlaying() const { return remaining_ > 0; }

protected:
    void onUpdate(float seconds) override;

private:
    float remaining_ = 0;
};

} // namespace zovav
