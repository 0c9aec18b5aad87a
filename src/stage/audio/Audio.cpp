/*
 * Looks up sounds and tunes by file name without extension and hands their paths to the device, if
 * one is attached. The two maps are filled once, at construction. A worker then measures the
 * effects from its own copy of the map and delivers the lengths through a shared future, which
 * `effectSeconds` reads.
 */
#include "stage/audio/Audio.h"

#include "framework/core/Threads.h"
#include "platform/Environment.h"
#include "platform/Log.h"
#include "platform/media/AudioDevice.h"

#include <cstring>
#include <fstream>

namespace zovav {

Audio::Audio()
    : effects_(list(environment().resourceDir / "sounds")), tunes_(list(environment().resourceDir / "music")) {
    auto lengths = std::make_shared<std::promise<Lengths>>();
    lengths_ = lengths->get_future().share();
    SeparateThread::executeInSeparateThread([lengths, effects = effects_] { lengths->set_value(readLengths(effects)); },
                                            nullptr);
}

Audio::~Audio() {
    stopMusic();
}

void Audio::attach(AudioDevice& device) {
    device_ = &device;
}

void Audio::playEffect(std::string_view name, float volume) {
    const auto effect = effects_.find(name);
    if (effect == effects_.end()) {
        Log::error("[Audio] No sound named '{}'", name);
        return;
    }
    // Checked after the lookup, so a wrong name is logged even while paused. An effect asked for
    // during a pause is dropped, not played later.
    if (paused_) {
        return;
    }
    if (device_ != nullptr) {
        device_->playEffect(effect->second, volume);
    }
    signalOnEffect.raise(effect->first);
}

float Audio::effectSeconds(std::string_view name) const {
    const Lengths& lengths = lengths_.get();
    const auto known = lengths.find(name);
    return known != lengths.end() ? known->second : 0;
}

void Audio::playMusic(std::string_view name) {
    const auto tune = tunes_.find(name);
    // The lookup comes first because `name` may be a view of `music_`, which this clears. An
    // unknown name still ends the current tune.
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
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        // `click.wav` becomes `click`; of two files with the same stem, the first one listed
        // stays.
        files.emplace(entry.path().stem().string(), entry.path());
    }
    return files;
}

Audio::Lengths Audio::readLengths(const Files& effects) {
    Lengths lengths;
    for (const auto& [name, path] : effects) {
        // A wave file: the data chunk's size over the format chunk's bytes a second. Read on, never sought, as a
        // pipe can only be.
        float seconds = 0;
        std::ifstream file(path, std::ios::binary);
        char riff[12];
        std::uint32_t byteRate = 0;
        if (file.read(riff, sizeof riff) && std::memcmp(riff, "RIFF", 4) == 0) {
            char chunk[8];
            while (file.read(chunk, sizeof chunk)) {
                std::uint32_t size = 0;
                std::memcpy(&size, chunk + 4, 4);
                // The size check keeps the subtraction below from wrapping.
                if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 12) {
                    char format[12];
                    file.read(format, sizeof format);
                    std::memcpy(&byteRate, format + 8, 4);
                    // Chunks are padded to an even length, which their size does not count.
                    file.ignore(size - sizeof format + (size & 1));
                } else if (std::memcmp(chunk, "data", 4) == 0) {
                    // 176400 bytes at 88200 a second make 2 seconds; a data chunk before any
                    // format chunk gives 0.
                    seconds = byteRate > 0 ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
                    break;
                } else {
                    file.ignore(size + (size & 1));
                }
            }
        }
        lengths.emplace(name, seconds);
    }
    return lengths;
}

} // namespace zovav
