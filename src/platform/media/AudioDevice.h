#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/media/Limiter.h"

struct Mix_Chunk;
// NOLINTNEXTLINE(bugprone-reserved-identifier): the mixer library names its music so
struct _Mix_Music;

namespace zovav {

/// The sound card: one looping piece of music and any number of overlapping effects.
/// Every call returns at once: a thread of the device's own reads the files, decodes and starts them, in the order
/// asked, so that a disk that stalls never holds up a frame.
class AudioDevice {
public:
    /// Null on a machine without a sound card.
    static std::unique_ptr<AudioDevice> open();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// When every voice is busy the oldest effect gives way. The file is read each time it is decoded: the system's
    /// cache keeps it at hand, where holding every effect's bytes cost megabytes for the few that play.
    void playEffect(const std::filesystem::path& file, float volume);
    void playMusic(const std::filesystem::path& file);
    void stopMusic();
    void setPaused(bool paused);

private:
    AudioDevice();

    struct Effect {
        /// In the mixer's format, stereo floats, shared by every voice that plays it; null while none does.
        Mix_Chunk* decoded = nullptr;
    };

    void ask(std::function<void()> job);
    void work(const std::stop_token& stop);

    // These run on the device's thread only, as does everything that they touch but the mixer's own thread.
    void startEffect(const std::filesystem::path& file, float volume);
    void startMusic(const std::filesystem::path& file);
    void haltMusic();
    /// Frees the decoded copy of each effect that no voice plays but `keep`.
    void freeUnplayedEffects(const Effect& keep);

    std::map<std::filesystem::path, Effect> effects_;
    /// What each voice plays; null once it has ended and the next effect has started.
    std::vector<Effect*> voices_;
    _Mix_Music* music_ = nullptr;
    /// Used by the mixer's thread only.
    Limiter limiter_;

    std::mutex mutex_;
    std::condition_variable_any asked_;
    std::deque<std::function<void()>> jobs_;
    std::jthread worker_;
};

} // namespace zovav
