#pragma once

#include <span>
#include <string>
#include <vector>

namespace zovav {

struct Recipe;

constexpr int kSampleRate = 44100;

/// Mono samples from -1 to 1, as loud as every other effect unless the recipe says otherwise.
std::vector<float> synthesise(const Recipe& recipe);

/// The level of the loudest tenth of a second, in decibels, with the bass counted as little as the ear does.
float loudnessOf(std::span<const float> samples);

/// A 16-bit WAV file of interleaved samples.
std::string encodeWav(std::span<const float> samples, int channels);

} // namespace zovav
