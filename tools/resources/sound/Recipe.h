#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Files.h"

namespace zovav {

/// A sound effect as `content/sounds/` describes it: a few voices laid over each other. See docs/sound.md.
struct Recipe {
    /// One overtone of an instrument: its pitch as a multiple of the note's, its strength, and how much faster it dies.
    struct Partial {
        float ratio;
        float gain;
        float damping;
    };

    /// A pitch in hertz that slides from `from` to `to` over the note.
    struct Pitch {
        float from;
        float to;
    };

    struct Voice {
        /// Empty for noise, which is filtered around the pitch.
        std::vector<Partial> partials;
        /// Played one after another, `step` seconds apart, `repeat` times over.
        std::vector<Pitch> notes;
        float at = 0.0f;
        float length = 0.2f;
        float attack = 0.003f;
        float gain = 1.0f;
        float step = 0.08f;
        float repeat = 1.0f;
        float fade = 1.0f;
        float scatter = 0.0f;
        float vibrato = 0.0f;
        float focus = 1.0f;
    };

    std::string name;
    int line = 0;
    float loudness = 0.0f;
    float room = 0.0f;
    std::vector<Voice> voices;
};

/// Throws `SourceError`, naming `file`.
std::vector<Recipe> parseRecipes(std::string_view text, const Path& file);

} // namespace zovav
