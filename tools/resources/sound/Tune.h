#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Files.h"

namespace zovav {

/// Plays an ABC tune on the sound font and writes it as an Ogg Vorbis loop. Throws `SourceError`.
void renderTune(const Path& source, const Path& output);

/// The length of a MIDI file of one tempo and metre, rounded to whole bars.
double loopSeconds(std::string_view midi);

/// Cuts the samples to `length`, laying what rings on past the end over the beginning, as the next round would.
void foldIntoLoop(std::vector<float>& samples, std::size_t length);

} // namespace zovav
