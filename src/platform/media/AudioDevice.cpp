#include "platform/media/AudioDevice.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/Log.h"
#include "platform/files/Files.h"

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
}

AudioDevice::~AudioDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    stopMusic();
    for (Mix_Chunk* effect : voices_) {
        Mix_FreeChunk(effect);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::preloadEffect(const std::filesystem::path& file) {
    if (!effects_.contains(file)) {
        effects_[file] = readFile(file).value_or("");
    }
}

void AudioDevice::playEffect(const std::filesystem::path& file, float volume) {
    preloadEffect(file);
    const std::string& bytes = effects_[file];
    Mix_Chunk* effect = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (effect == nullptr) {
        Log::error("[Audio] Can't read {}: {}", file.string(), Mix_GetError());
        return;
    }
    // A busy level leaves every voice holding its last effect, decoded, which adds up to many megabytes.
    for (int idle = 0; idle < kVoices; ++idle) {
        if (Mix_Playing(idle) == 0) {
            Mix_FreeChunk(std::exchange(voices_[static_cast<std::size_t>(idle)], nullptr));
        }
    }
    int voice = Mix_GroupAvailable(-1);
    if (voice < 0) {
        voice = std::max(0, Mix_GroupOldest(-1));
    }
    Mix_FreeChunk(std::exchange(voices_[static_cast<std::size_t>(voice)], effect));
    Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, effect, 0);
}

void AudioDevice::playMusic(const std::filesystem::path& file) {
    stopMusic();
    music_ = Mix_LoadMUS(file.c_str());
    if (music_ == nullptr || Mix_FadeInMusic(music_, -1, kMusicFadeInMs) != 0) {
        Log::error("[Audio] Can't play {}: {}", file.string(), Mix_GetError());
    }
}

void AudioDevice::stopMusic() {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void AudioDevice::setPaused(bool paused) {
    if (paused) {
        Mix_PauseMusic();
        Mix_HaltChannel(-1);
    } else {
        Mix_ResumeMusic();
    }
}

} // namespace zovav
