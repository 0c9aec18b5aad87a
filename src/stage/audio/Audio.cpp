#include "stage/audio/Audio.h"

#include "platform/Environment.h"
#include "platform/Log.h"
#include "platform/media/AudioDevice.h"

namespace zovav {

Audio::Audio()
    : effects_(list(environment().resourceDir / "sounds")), tunes_(list(environment().resourceDir / "music")) {}

Audio::~Audio() {
    stopMusic();
}

void Audio::attach(AudioDevice& device) {
    device_ = &device;
    for (const auto& [name, file] : effects_) {
        device.preloadEffect(file);
    }
}

void Audio::playEffect(std::string_view name, float volume) {
    const auto effect = effects_.find(name);
    if (effect == effects_.end()) {
        Log::error("[Audio] No sound named '{}'", name);
        return;
    }
    if (paused_) {
        return;
    }
    if (device_ != nullptr) {
        device_->playEffect(effect->second, volume);
    }
    signalOnEffect.raise(effect->first);
}

void Audio::playMusic(std::string_view name) {
    const auto tune = tunes_.find(name);
    stopMusic();
    if (tune == tunes_.end()) {
        Log::error("[Audio] No tune named '{}'", name);
        return;
    }
    music_ = tune->first;
    if (device_ != nullptr) {
        device_->playMusic(tune->second);
    }
}

void Audio::stopMusic() {
    music_.clear();
    if (device_ != nullptr) {
        device_->stopMusic();
    }
}

void Audio::setPaused(bool paused) {
    paused_ = paused;
    if (device_ != nullptr) {
        device_->setPaused(paused);
    }
}

Audio::Files Audio::list(const std::filesystem::path& folder) {
    Files files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        files.emplace(entry.path().stem().string(), entry.path());
    }
    return files;
}

} // namespace zovav
