#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

class AudioDevice;

/// Plays sounds and tunes by name. Without a device it is silent, but still reports a name that does not exist.
class Audio : public Singleton<Audio> {
public:
    Audio();
    ~Audio();

    /// The device must outlive this.
    void attach(AudioDevice& device);

    /// Plays over whatever is playing. An unknown name is logged and plays nothing.
    void playEffect(std::string_view name, float volume = 1.0f);

    /// How long an effect sounds; 0 for one that is unknown or cannot be read. Read for every effect on a worker as
    /// the game starts; asked before that is done, it waits.
    float effectSeconds(std::string_view name) const;

    /// Loops the tune from its start, in place of the one playing. An unknown name is logged and plays nothing.
    void playMusic(std::string_view name);
    void stopMusic();

    /// Silences the game while something else, such as an advert, has the player's ear.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }

    /// The tune that is playing, or an empty text.
    const std::string& music() const { return music_; }

    /// Raised with the name of each effect that starts.
    Signal<std::string> signalOnEffect;

private:
    using Files = std::map<std::string, std::filesystem::path, std::less<>>;
    using Lengths = std::map<std::string, float, std::less<>>;

    static Files list(const std::filesystem::path& folder);
    static Lengths readLengths(const Files& effects);

    Files effects_;
    Files tunes_;
    std::shared_future<Lengths> lengths_;
    AudioDevice* device_ = nullptr;
    std::string music_;
    bool paused_ = false;
};

} // namespace zovav
