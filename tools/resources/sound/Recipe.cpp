/*
 * Parses the text of a sound file into recipes. A line that starts without a blank opens a sound,
 * and each indented line below it adds a voice made by `parseVoice`. Both kinds of line end in
 * `name=value` words, which `applySettings` checks against a table of fields and ranges. The
 * helpers throw `std::invalid_argument` without a place, and `parseRecipes` adds the file and
 * line. The first fault ends the parsing.
 */
#include "sound/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>

#include <fmt/core.h>

namespace zovav {
namespace {

// Each row is ratio, gain, damping. The tones start with the note itself at full strength, and the
// overtones are relative to it. The empty list of "noise" is what makes the synthesiser filter
// noise instead of adding sines.
const std::map<std::string, std::vector<Recipe::Partial>> kInstruments = {
    {"sine", {{1, 1, 1}}},
    {"flute", {{1, 1, 1}, {2, 0.2f, 1}, {3, 0.08f, 1}}},
    {"reed", {{1, 1, 1}, {3, 0.33f, 1.2f}, {5, 0.15f, 1.5f}, {7, 0.06f, 2}}},
    {"horn", {{1, 1, 1}, {2, 0.6f, 1.1f}, {3, 0.4f, 1.3f}, {4, 0.2f, 1.6f}, {5, 0.1f, 2}, {6, 0.05f, 2.4f}}},
    {"pluck", {{1, 1, 1}, {2, 0.5f, 1.8f}, {3, 0.3f, 2.8f}, {4, 0.15f, 4}, {5, 0.08f, 5.5f}}},
    {"wood", {{1, 1, 1}, {3.93f, 0.3f, 3.5f}, {9.2f, 0.07f, 8}}},
    {"bell", {{1, 1, 1}, {2, 0.25f, 1.6f}, {2.76f, 0.18f, 2.6f}, {5.4f, 0.07f, 5}}},
    {"glass", {{1, 1, 1}, {2.32f, 0.5f, 1.5f}, {4.25f, 0.3f, 2.2f}, {6.63f, 0.15f, 3}}},
    {"drum", {{1, 1, 1}, {1.59f, 0.45f, 2}, {2.14f, 0.25f, 3}}},
    {"noise", {}},
};

// Ties a word in the file to the field it fills and the range it may have, both ends included. The
// member pointer lets one function serve sounds and voices.
template <class Target>
struct Setting {
    std::string_view name;
    float Target::*field;
    float min;
    float max;
};

constexpr Setting<Recipe> kSoundSettings[] = {
    {"loudness", &Recipe::loudness, -24, 6},
    {"room", &Recipe::room, 0, 1},
};

// The synthesiser relies on some of these bounds: it divides by `length` and `focus`, which must
// stay above zero, and `repeat` from 1 up makes each voice play its notes at least once.
constexpr Setting<Recipe::Voice> kVoiceSettings[] = {
    {"at", &Recipe::Voice::at, 0, 10},           {"length", &Recipe::Voice::length, 0.005f, 10},
    {"attack", &Recipe::Voice::attack, 0, 10},   {"gain", &Recipe::Voice::gain, 0.001f, 20},
    {"step", &Recipe::Voice::step, 0, 2},        {"repeat", &Recipe::Voice::repeat, 1, 100},
    {"fade", &Recipe::Voice::fade, 0.1f, 2},     {"scatter", &Recipe::Voice::scatter, 0, 1},
    {"vibrato", &Recipe::Voice::vibrato, 0, 12}, {"focus", &Recipe::Voice::focus, 0.5f, 50},
};

float parseNumber(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number, so "12x" and an empty text fail. `std::from_chars` also
    // reads "inf" and "nan", which the last test refuses.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    }
    return value;
}

/// "440", "A4", "F#5" or "Bb3".
float parseHertz(std::string_view text) {
    // The place of a letter is its distance from C in semitones, with blanks for the black keys: C
    // is 0, F is 5, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    float hertz = 0.0f;
    if (text.size() >= 2 && kScale.find(text[0]) != std::string_view::npos) {
        const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
        const float octave = parseNumber(text.substr(accidental == 0 ? 1 : 2));
        // "Bb3" gives 11 - 1 - 9 = 1 semitone above A, and so 440 * 2^(3 - 4 + 1/12), about 233
        // hertz.
        const int semitonesFromA = static_cast<int>(kScale.find(text[0])) + accidental - 9;
        hertz = 440.0f * std::exp2(octave - 4.0f + static_cast<float>(semitonesFromA) / 12.0f);
    } else {
        hertz = parseNumber(text);
    }
    if (hertz < 20.0f || hertz > 16000.0f) {
        throw std::invalid_argument(fmt::format("the pitch '{}' cannot be heard", text));
    }
    return hertz;
}

// Words are applied in order, so a setting given twice keeps its last value. Settings not named
// keep the defaults of `Target`.
template <class Target>
void applySettings(Target& target, std::span<const Setting<Target>> settings, std::span<const std::string> words) {
    for (const std::string_view word : words) {
        const std::size_t equals = word.find('=');
        // Without an equals sign this looks up the whole word, and the test below refuses it even
        // if the name is known.
        const auto setting = std::ranges::find(settings, word.substr(0, equals), &Setting<Target>::name);
        if (equals == std::string_view::npos || setting == settings.end()) {
            throw std::invalid_argument(fmt::format("unknown setting '{}'", word));
        }
        const float value = parseNumber(word.substr(equals + 1));
        if (value < setting->min || value > setting->max) {
            throw std::invalid_argument(
                fmt::format("'{}' must be from {} to {}", setting->name, setting->min, setting->max));
        }
        target.*setting->field = value;
    }
}

// Expects the instrument, then the pitches joined by commas, then the settings. `words` must not
// be empty.
Recipe::Voice parseVoice(std::span<const std::string> words) {
    const auto instrument = kInstruments.find(words[0]);
    if (instrument == kInstruments.end()) {
        throw std::invalid_argument(fmt::format("unknown instrument '{}'", words[0]));
    }
    Recipe::Voice voice;
    voice.partials = instrument->second;
    for (const std::string& note : split(words.size() > 1 ? words[1] : "", ",")) {
        // "A4>A5,C5" makes two notes: one sliding from 440 to 880 hertz, and one that starts and
        // ends at the same pitch.
        const std::size_t slide = note.find('>');
        const float from = parseHertz(note.substr(0, slide));
        voice.notes.push_back({from, slide == std::string::npos ? from : parseHertz(note.substr(slide + 1))});
    }
    if (voice.notes.empty()) {
        throw std::invalid_argument("a voice needs a pitch");
    }
    // A line with only an instrument has thrown by now, so there are at least the two words that
    // `subspan(2)` skips.
    applySettings<Recipe::Voice>(voice, kVoiceSettings, words.subspan(2));
    // The envelope divides by the time left after the attack. With the default length of 0.2,
    // `attack=0.2` is refused.
    if (voice.attack >= voice.length) {
        throw std::invalid_argument("the attack must be shorter than the length");
    }
    return voice;
}

} // namespace

std::vector<Recipe> parseRecipes(std::string_view text, const Path& file) {
    std::vector<Recipe> recipes;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::vector<std::string> words = split(line);
        // A word that begins with # starts a comment and goes with all words after it. "F#5"
        // stays, as its # is not in front.
        words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
        if (words.empty()) {
            continue;
        }
        try {
            // `line[0]` exists, since a line with words is not empty.
            if (line[0] != ' ' && line[0] != '\t') {
                Recipe& recipe = recipes.emplace_back();
                recipe.name = words[0];
                recipe.line = number;
                // The name becomes part of an output file's name.
                if (recipe.name.find_first_of("/.=") != std::string::npos) {
                    throw std::invalid_argument(fmt::format("'{}' cannot be a sound's name", recipe.name));
                }
                applySettings<Recipe>(recipe, kSoundSettings, std::span(words).subspan(1));
            } else if (recipes.empty()) {
                throw std::invalid_argument("a voice needs a sound's name above it");
            } else {
                recipes.back().voices.push_back(parseVoice(words));
            }
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, number, error.what());
        }
    }
    // Only now is each sound known to be complete, as its voices come on later lines. The error
    // points at the line of its name.
    for (const Recipe& recipe : recipes) {
        if (recipe.voices.empty()) {
            throw SourceError(file, recipe.line, fmt::format("the sound '{}' has no voices", recipe.name));
        }
    }
    return recipes;
}

} // namespace zovav
