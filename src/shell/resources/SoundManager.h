#pragma once

#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace zovav {

/// Plays music and effects by name, and keeps the player's two switches. An empty effect name plays nothing.
class SoundManager : public Singleton<SoundManager> {
public:
    SoundManager();

    static void playEffect(std::string_view clip);
    /// Plays the effect unless it was let through here within the last `milliseconds`.
    static void playEffectOnce(std::string_view clip, int milliseconds);

    /// Loops the tune. Asking for the current one lets it play on.
    static void playBackgroundMusic(std::string_view clip);
    /// Stops the tune and forgets it.
    static void pauseBackgroundMusic();

    static bool isMusicOn();
    static void setMusicOn(bool on);
    static bool isSoundOn();
    static void setSoundOn(bool on);

    Signal<> signalOnSoundChanged;

private:
    void applyMusic() const;

    std::string music_;
    std::map<std::string, std::int64_t, std::less<>> lastPlayed_;
    bool isMusicOn_;
    bool isSoundOn_;
};

} // namespace zovav
