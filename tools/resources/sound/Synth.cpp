/*
 * Turns a recipe into samples, measures loudness and packs samples as WAV bytes. `synthesise` adds
 * the notes of all voices into one growing buffer, then adds the room, scales the result and cuts
 * its silent end, in that order. A single `Noise` runs through all voices, so adding a note to one
 * voice changes the random numbers of those after it. `loudnessOf` and `encodeWav` keep no state
 * and work on any samples.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "sound/Recipe.h"

namespace zovav {
namespace {

constexpr float kRate = kSampleRate;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kEffectLoudness = -19.0f;
constexpr float kHighestPeak = 0.8f;
constexpr float kVibratoHertz = 6.5f;
/// Where a sound has died this far under its peak, nothing of it can be heard over the game.
constexpr float kTailDecibels = -60.0f;
constexpr float kTailFadeSeconds = 0.005f;

/// The same numbers in every build, so a sound changes only with its recipe.
class Noise {
public:
    /// From -1 to 1.
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly: 0 becomes -1, and the largest value ends just
        // below 1.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t state_ = 1;
};

/// A state-variable band-pass filter, which stays stable while its centre slides.
class BandPass {
public:
    // Each call moves the two state fields on by one sample, so every note needs a filter of its
    // own, fed in order.
    float filter(float input, float hertz, float focus) {
        // The cap keeps the tangent away from a quarter turn, where it grows without bound.
        const float g = std::tan(kTau / 2.0f * std::min(hertz / kRate, 0.45f));
        const float band = (first_ + g * (input - second_)) / (1.0f + g * (g + 1.0f / focus));
        first_ = 2.0f * band - first_;
        second_ += 2.0f * g * band;
        // A narrow or low band passes little of the noise; this keeps it about as strong as a tone.
        return band / std::sqrt(g * focus);
    }

private:
    float first_ = 0.0f;
    float second_ = 0.0f;
};

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

/// Rises over the attack, then dies away to exactly nothing at the note's end.
float envelope(const Recipe::Voice& voice, float time, float damping) {
    // Half a cosine wave from 0 to 1, which is at 0.5 midway. An attack of 0 never gets in here,
    // so nothing is divided by zero.
    if (time < voice.attack) {
        return 0.5f - 0.5f * std::cos(kTau / 2.0f * time / voice.attack);
    }
    const float progress = (time - voice.attack) / (voice.length - voice.attack);
    // The second factor brings the end to zero whatever the damping. Halfway with damping 1 the
    // level is exp(-1.5) * 0.75, about 0.17.
    return std::exp(-3.0f * damping * progress) * (1.0f - progress * progress);
}

void addNote(std::vector<float>& mix, const Recipe::Voice& voice, Recipe::Pitch pitch, float start, float gain,
             Noise& noise) {
    const std::size_t first = samplesIn(start);
    const std::size_t count = samplesIn(voice.length);
    // Only ever grows, as a note may end before an earlier one does. Notes that overlap are
    // summed.
    mix.resize(std::max(mix.size(), first + count));
    BandPass band;
    double cycles = 0.0;
    for (std::size_t index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) / kRate;
        // Slides by equal ratios, as pitch is heard: from 220 to 880 hertz, the middle is 440.
        // Vibrato is given in semitones, hence the twelfth.
        const float hertz = pitch.from * std::pow(pitch.to / pitch.from, time / voice.length) *
                            std::exp2(voice.vibrato / 12.0f * std::sin(kTau * kVibratoHertz * time));
        float sample = 0.0f;
        if (voice.partials.empty()) {
            sample = band.filter(noise.next(), hertz, voice.focus) * envelope(voice, time, 1.0f);
        }
        for (const Recipe::Partial& partial : voice.partials) {
            // Leaves out overtones near or above half the sample rate, which would fold back as
            // false low tones.
            if (hertz * partial.ratio < kRate * 0.45f) {
                const float phase = static_cast<float>(std::fmod(cycles * partial.ratio, 1.0));
                sample += partial.gain * std::sin(kTau * phase) * envelope(voice, time, partial.damping);
            }
        }
        // Summing the cycles keeps the wave unbroken while the pitch moves. Computing the phase
        // from `time * hertz` would make it jump.
        cycles += hertz / kRate;
        mix[first + index] += sample * gain;
    }
}

void addVoice(std::vector<float>& mix, const Recipe::Voice& voice, Noise& noise) {
    // A fraction in `repeat` is dropped: three notes with `repeat=2.9` play six times in all.
    const std::size_t count = voice.notes.size() * static_cast<std::size_t>(voice.repeat);
    float gain = voice.gain;
    for (std::size_t index = 0; index < count; ++index) {
        const Recipe::Pitch note = voice.notes[index % voice.notes.size()];
        // A scatter of 1 shifts the pitch by up to half an octave either way. Both ends of a slide
        // shift alike, so its interval stays.
        const float detune = std::exp2(voice.scatter * noise.next() * 0.5f);
        // The first note starts exactly at `at`. Later beats are at least 1 and move by at most 1,
        // so no start falls before it, which matters because `samplesIn` returns an unsigned
        // count.
        const float beat = index == 0 ? 0.0f : static_cast<float>(index) + voice.scatter * noise.next();
        addNote(mix, voice, {note.from * detune, note.to * detune}, voice.at + beat * voice.step, gain, noise);
        gain *= voice.fade;
    }
}

/// A small, soft room: four damped echoes of unrelated lengths.
void addRoom(std::vector<float>& mix, float amount) {
    // Space for the echoes to ring on after the last note.
    mix.resize(mix.size() + samplesIn(0.8f));
    // Each echo listens to this copy, so the four do not feed each other.
    const std::vector<float> dry = mix;
    for (const std::size_t delay : {1117u, 1361u, 1613u, 1949u}) {
        std::vector<float> line(delay);
        float damped = 0.0f;
        for (std::size_t index = 0; index < dry.size(); ++index) {
            // Still holds what was written `delay` samples ago, and must be read before it is
            // overwritten.
            float& slot = line[index % delay];
            damped += 0.55f * (slot - damped);
            // Feeding back less than the whole makes each round weaker, and the smoothing above
            // makes it duller.
            slot = dry[index] + 0.6f * damped;
            mix[index] += 0.27f * amount * damped;
        }
    }
}

/// Ends the sound once it has died away, and fades its last milliseconds so that the cut makes no click.
void trimTail(std::vector<float>& mix, float peak) {
    // -60 decibels is a thousandth of the peak.
    const float threshold = peak * std::pow(10.0f, kTailDecibels / 20.0f);
    const auto lastHeard = std::ranges::find_if(mix.rbegin(), mix.rend(),
                                                [threshold](float sample) { return std::abs(sample) > threshold; });
    // Keeps at least one sample, even if none is above the threshold.
    mix.resize(std::max<std::size_t>(1, static_cast<std::size_t>(mix.rend() - lastHeard)));
    const std::size_t fade = std::min(mix.size(), samplesIn(kTailFadeSeconds));
    for (std::size_t index = 0; index < fade; ++index) {
        // Index 0 is the very last sample, which becomes exactly zero.
        mix[mix.size() - 1 - index] *=
            0.5f - 0.5f * std::cos(kTau / 2.0f * static_cast<float>(index) / static_cast<float>(fade));
    }
}

void appendLittleEndian(std::string& bytes, std::size_t value, int count) {
    // The lowest byte goes first: 300 in two bytes is 44, then 1.
    for (int index = 0; index < count; ++index) {
        bytes.push_back(static_cast<char>(value >> (8 * index)));
    }
}

} // namespace

std::vector<float> synthesise(const Recipe& recipe) {
    std::vector<float> mix;
    Noise noise;
    for (const Recipe::Voice& voice : recipe.voices) {
        addVoice(mix, voice, noise);
    }
    if (recipe.room > 0.0f) {
        addRoom(mix, recipe.room);
    }

    // Needs a mix with samples in it. Parsed recipes ensure that, with at least one voice, one
    // note and a length above zero.
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // Decibels to a factor: a recipe at -6 whose mix measures -13 needs -19 - 6 + 13 = -12, a
    // factor of about 0.25.
    const float wanted = std::pow(10.0f, (kEffectLoudness + recipe.loudness - loudnessOf(mix)) / 20.0f);
    // The peak limit wins, so a sound with sharp peaks may end up quieter than its recipe asks.
    const float gain = std::min(wanted, kHighestPeak / std::max(-lowest, highest));
    for (float& sample : mix) {
        sample *= gain;
    }
    trimTail(mix, gain * std::max(-lowest, highest));
    return mix;
}

// The level in decibels of the loudest tenth of a second, with the bass taken out first. Shorter
// sounds are still divided by the full window, so they measure quieter.
float loudnessOf(std::span<const float> samples) {
    constexpr float kBassHertz = 180.0f;
    const std::size_t window = samplesIn(0.1f);
    // With running sums, the energy of any window is one subtraction. The leading zero stands for
    // no samples.
    std::vector<double> energyUpTo{0.0};
    float bass = 0.0f;
    // Above zero, so that silence gives a finite logarithm.
    double loudest = 1e-12;
    for (const float sample : samples) {
        bass += kTau * kBassHertz / kRate * (sample - bass);
        energyUpTo.push_back(energyUpTo.back() + (sample - bass) * (sample - bass));
        const std::size_t end = energyUpTo.size() - 1;
        loudest = std::max(loudest, energyUpTo[end] - energyUpTo[end - std::min(end, window)]);
    }
    return static_cast<float>(10.0 * std::log10(loudest / static_cast<double>(window)));
}

// Writes 16-bit PCM. `samples` holds the channels interleaved, and its size counts the samples of
// all channels together.
std::string encodeWav(std::span<const float> samples, int channels) {
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * 2;
    std::string bytes = "RIFF";
    // The size after the first 8 bytes: the rest of the 44-byte header plus the data, so 40 for
    // two samples.
    appendLittleEndian(bytes, 36 + samples.size() * 2, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, frameBytes / 2, 2);
    appendLittleEndian(bytes, kSampleRate, 4);
    appendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    appendLittleEndian(bytes, frameBytes, 2);
    appendLittleEndian(bytes, 16, 2);
    bytes += "data";
    appendLittleEndian(bytes, samples.size() * 2, 4);

    const std::size_t header = bytes.size();
    bytes.resize(header + samples.size() * 2);
    char* out = bytes.data() + header;
    for (const float sample : samples) {
        // Samples beyond full scale stick at 32767 or -32767 instead of wrapping round to the
        // other sign.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        *out++ = static_cast<char>(value);
        *out++ = static_cast<char>(value >> 8);
    }
    return bytes;
}

} // namespace zovav
