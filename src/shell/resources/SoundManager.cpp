/*
 * Plays effects and music subject to two switches, which are read from storage at construction and
 * written back when they change. `music_` holds the wanted tune even while music is off, and
 * `applyMusic` brings the player in line with it. Effects leave no such state: one asked for while
 * sound is off is dropped.
 */
#include "shell/resources/SoundManager.h"

#include "framework/storage/KeyValue.h"
#include "platform/Environment.h"
#include "stage/audio/Audio.h"

#include <cstdlib>
#include <utility>

namespace zovav {
namespace {

constexpr std::string_view MUSIC_STATE = "st_music";
constexpr std::string_view SOUND_STATE = "st_sound";

} // namespace

// With nothing stored, the default of 1 leaves both switches on.
SoundManager::SoundManager()
    : isMusicOn_(KeyValue::readInt(MUSIC_STATE, 1) > 0), isSoundOn_(KeyValue::readInt(SOUND_STATE, 1) > 0) {}

void SoundManager::playEffect(std::string_view clip) {
    if (!clip.empty() && isSoundOn()) {
        Audio::Instance().playEffect(clip);
    }
}

void SoundManager::playEffectOnce(std::string_view clip, int milliseconds) {
    if (clip.empty() || !isSoundOn()) {
        return;
    }
    const std::int64_t now = environment().clock();
    // A clip not met before starts at 0, so it plays if the clock is further than `milliseconds`
    // from 0.
    std::int64_t& last = Instance().lastPlayed_[std::string(clip)];
    // Either way, so that a clock set back does not silence the clip.
    if (std::abs(now - last) > milliseconds) {
        // Only a clip let through moves the time. With a limit of 100, calls at 1000, 1060 and
        // 1120 play the first and the third.
        last = now;
        playEffect(clip);
    }
}

void SoundManager::playBackgroundMusic(std::string_view clip) {
    SoundManager& manager = Instance();
    if (clip.empty()) {
        Log::error("[SoundManager] Music clip is missing");
    } else if (manager.music_ != clip) {
        manager.music_ = clip;
        manager.applyMusic();
    }
}

void SoundManager::pauseBackgroundMusic() {
    // Forgetting the name lets the next request for the same tune count as a change and start it
    // again.
    Instance().music_.clear();
    Instance().applyMusic();
}

void SoundManager::applyMusic() const {
    if (isMusicOn_ && !music_.empty()) {
        Audio::Instance().playMusic(music_);
    } else {
        Audio::Instance().stopMusic();
    }
}

bool SoundManager::isMusicOn() {
    return Instance().isMusicOn_;
}

void SoundManager::setMusicOn(bool on) {
    // `exchange` stores the new value and returns the old, so setting the same value again neither
    // writes nor restarts the tune.
    if (std::exchange(Instance().isMusicOn_, on) != on) {
        KeyValue::writeInt(MUSIC_STATE, on ? 1 : 0);
        Instance().applyMusic();
    }
}

bool SoundManager::isSoundOn() {
    return Instance().isSoundOn_;
}

void SoundManager::setSoundOn(bool on) {
    if (std::exchange(Instance().isSoundOn_, on) != on) {
        KeyValue::writeInt(SOUND_STATE, on ? 1 : 0);
        Instance().signalOnSoundChanged.raise();
    }
}

} // namespace zovav
