#include "platform/media/AudioDevice.h"

#include <algorithm>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/Log.h"

namespace zovav {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kMusicFadeInMs = 600;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page of complaints, where our one line is enough.
void silenceAlsa() {
    using Handler = decltype(&ignoreAlsaError);
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsaError);
    }
}

void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    silenceAlsa();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Floats, so that the sum of the voices reaches the limiter unclipped.
        if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames) == 0) {
            return std::unique_ptr<AudioDevice>(new AudioDevice());
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::info("[Audio] No sound card; the game will be silent");
    return nullptr;
}

AudioDevice::AudioDevice() : voices_(kVoices) {
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(limit, &limiter_);
    worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

AudioDevice::~AudioDevice() {
    // What is still asked for is dropped: the game is ending.
    worker_.request_stop();
    worker_.join();
    Mix_SetPostMix(nullptr, nullptr);
    haltMusic();
    for (auto& entry : effects_) {
        Mix_FreeChunk(entry.second.decoded);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::playEffect(const std::filesystem::path& file, float volume) {
    ask([this, file, volume] { startEffect(file, volume); });
}

void AudioDevice::playMusic(const std::filesystem::path& file) {
    ask([this, file] { startMusic(file); });
}

void AudioDevice::stopMusic() {
    ask([this] { haltMusic(); });
}

void AudioDevice::setPaused(bool paused) {
    ask([paused] {
        if (paused) {
            Mix_PauseMusic();
            Mix_HaltChannel(-1);
        } else {
            Mix_ResumeMusic();
        }
    });
}

void AudioDevice::ask(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    asked_.notify_one();
}

void AudioDevice::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (asked_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
    // SDL keeps each thread's last error in memory of that thread's own, freed only for a thread that it started.
    SDL_TLSCleanup();
}

void AudioDevice::startEffect(const std::filesystem::path& file, float volume) {
    Effect& effect = effects_[file];
    for (int voice = 0; voice < kVoices; ++voice) {
        if (Mix_Playing(voice) == 0) {
            voices_[static_cast<std::size_t>(voice)] = nullptr;
        }
    }
    freeUnplayedEffects(effect);
    if (effect.decoded == nullptr) {
        // Read whole, then decoded: the decoder seeks, which a pipe would refuse.
        std::size_t size = 0;
        void* bytes = SDL_LoadFile(file.c_str(), &size);
        if (bytes != nullptr) {
            effect.decoded = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes, static_cast<int>(size)), 1);
            SDL_free(bytes);
        }
        if (effect.decoded == nullptr) {
            Log::error("[Audio] Can't read {}: {}", file.string(), Mix_GetError());
            return;
        }
    }
    int voice = Mix_GroupAvailable(-1);
    if (voice < 0) {
        voice = std::max(0, Mix_GroupOldest(-1));
    }
    voices_[static_cast<std::size_t>(voice)] = &effect;
    Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, effect.decoded, 0);
}

// A busy level would otherwise leave many megabytes decoded. The mixer stops every voice that plays a chunk it frees,
// so one that any voice plays stays.
void AudioDevice::freeUnplayedEffects(const Effect& keep) {
    for (auto& entry : effects_) {
        Effect& effect = entry.second;
        if (effect.decoded != nullptr && &effect != &keep && std::ranges::find(voices_, &effect) == voices_.end()) {
            Mix_FreeChunk(std::exchange(effect.decoded, nullptr));
        }
    }
}

void AudioDevice::startMusic(const std::filesystem::path& file) {
    haltMusic();
    // Streamed: the mixer's thread reads on from the file as it plays.
    music_ = Mix_LoadMUS(file.c_str());
    if (music_ == nullptr || Mix_FadeInMusic(music_, -1, kMusicFadeInMs) != 0) {
        Log::error("[Audio] Can't play {}: {}", file.string(), Mix_GetError());
    }
}

void AudioDevice::haltMusic() {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

} // namespace zovav
