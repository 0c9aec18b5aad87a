/*
 * Turns an ABC tune into a music loop by passing files through three external programs. renderTune
 * has abc2midi write MIDI, loopSeconds works out how long its whole bars last, fluidsynth renders
 * float samples, foldIntoLoop lays the ringing tail over the start, matchLoudness sets the level
 * and oggenc compresses the result. Each step needs the one before it. The intermediate files
 * share one Scratch folder, which is removed however the function ends, and a program that fails
 * surfaces as an exception from run.
 */
#include "sound/Tune.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include "sound/Synth.h"

namespace zovav {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Well beneath the effects, so that they are heard over it.
constexpr double kMusicLoudness = -27.0;

/// A folder for the files that pass between the programs.
struct Scratch {
    Path folder;

    ~Scratch() {
        // Taking an error code keeps the removal from throwing, as an exception that leaves a
        // destructor ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

/// Runs a program and returns what it printed.
std::string run(std::vector<std::string> arguments, const Scratch& scratch) {
    const Path log = scratch.folder / "log";
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    // The pointers reach into the strings of `arguments`, which must stay unchanged until the
    // program has started.
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard output has to point to the log before standard error becomes a copy of it, or error
    // messages would miss the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error(fmt::format("can't run {}: {}", arguments[0], std::strerror(error)));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], readFile(log)));
    }
    return readFile(log);
}

/// Reads a MIDI file's bytes in order; throws at their end.
struct MidiReader {
    std::string_view bytes;
    std::size_t offset = 0;

    // Big-endian, as MIDI stores its numbers: the bytes 01 e0 give 1 * 256 + 224 = 480.
    unsigned fixed(int count) {
        unsigned value = 0;
        while (count-- > 0) {
            value = value << 8 | static_cast<unsigned char>(bytes.at(offset++));
        }
        return value;
    }

    // Seven bits per byte, with the high bit set on every byte but the last: 81 48 gives 1 * 128 +
    // 72 = 200.
    unsigned variable() {
        unsigned value = 0;
        unsigned byte = 0;
        do {
            byte = fixed(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte >= 0x80);
        return value;
    }
};

// Scales by the root mean square, unless that would lift the peak above 0.8. The target of -27 dB
// is about 0.045, so samples averaging 0.1 get a gain of 0.45. The tiny starting values keep
// silence from dividing by zero.
void matchLoudness(std::vector<float>& samples) {
    double energy = 1e-12;
    float peak = 1e-6f;
    for (const float sample : samples) {
        energy += sample * sample;
        peak = std::max(peak, std::abs(sample));
    }
    const double wanted =
        std::pow(10.0, kMusicLoudness / 20.0) / std::sqrt(energy / static_cast<double>(samples.size()));
    const float gain = std::min(static_cast<float>(wanted), 0.8f / peak);
    for (float& sample : samples) {
        sample *= gain;
    }
}

} // namespace

double loopSeconds(std::string_view midi) {
    MidiReader reader{midi, 12};
    const double ticksPerQuarter = reader.fixed(2);
    double secondsPerQuarter = 0.5;
    double quartersPerBar = 4.0;
    unsigned lastTick = 0;
    while (reader.offset < midi.size()) {
        reader.offset += 4;
        const std::size_t trackLength = reader.fixed(4);
        const std::size_t trackEnd = reader.offset + trackLength;
        // Ticks start from zero in each track because the tracks play at the same time; the
        // longest one decides.
        for (unsigned tick = 0; reader.offset < trackEnd;) {
            tick += reader.variable();
            const unsigned status = reader.fixed(1);
            if (status < 0xf0) {
                const bool hasOneByte = status >= 0xc0 && status < 0xe0;
                reader.offset += hasOneByte ? 1 : 2;
                // Meta events don't count here, so an end-of-track mark set after the last note
                // can't add a bar.
                lastTick = std::max(lastTick, tick);
                continue;
            }
            const unsigned type = status == 0xff ? reader.fixed(1) : 0;
            const unsigned length = reader.variable();
            // The payload is read through a copy, so that the reader itself can skip exactly
            // `length` bytes whatever was taken from them.
            MidiReader data = reader;
            if (type == 0x51) {
                secondsPerQuarter = data.fixed(3) / 1e6;
            } else if (type == 0x58) {
                const double beats = data.fixed(1);
                // The metre's lower number is stored as a power of two: 6/8 comes as 6 and 3,
                // which gives 6 * 4 / 8 = 3 quarters.
                quartersPerBar = beats * 4.0 / std::exp2(data.fixed(1));
            }
            reader.offset += length;
        }
    }
    // The last note may end a tick or two either side of its bar line.
    const double bars = std::ceil(lastTick / ticksPerQuarter / quartersPerBar - 0.02);
    // Four bars of 4/4 at half a second per quarter last 8 seconds. Without notes the rounding
    // gives zero bars, which renderTune reports as an empty tune.
    return bars * quartersPerBar * secondsPerQuarter;
}

// With a length of 4, sample 9 is added to sample 1. Interleaved stereo needs an even length, or
// the tail would swap channels. Input shorter than `length` is padded with silence.
void foldIntoLoop(std::vector<float>& samples, std::size_t length) {
    for (std::size_t index = length; index < samples.size(); ++index) {
        samples[index % length] += samples[index];
    }
    samples.resize(length);
}

void renderTune(const Path& source, const Path& output) {
    const Scratch scratch{Path(output).replace_extension("work")};
    std::filesystem::create_directories(scratch.folder);
    const Path midi = scratch.folder / "tune.mid";
    const Path raw = scratch.folder / "tune.raw";
    const Path wav = scratch.folder / "tune.wav";

    // A bar of the wrong length is only a warning to abc2midi, but it would make the loop stumble.
    for (const std::string& message : split(run({"abc2midi", source, "-o", midi}, scratch), "\n")) {
        int line = 0;
        if (std::sscanf(message.c_str(), "%*s in line-char %d", &line) == 1) {
            throw SourceError(source, line, message.substr(message.find(':') + 2));
        }
    }
    const double seconds = std::filesystem::exists(midi) ? loopSeconds(readFile(midi)) : 0.0;
    if (seconds <= 0.0) {
        throw SourceError(source, 1, "the tune has no notes");
    }

    run({"fluidsynth", "-niq", "--chorus=0", "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.damp=0.4", "-o",
         "synth.reverb.width=0.9", "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", raw, kSoundFont,
         midi},
        scratch);
    const std::string bytes = readFile(raw);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));

    // One frame holds a left and a right sample, hence the doubling after rounding: 8 seconds are
    // 352800 frames and 705600 samples.
    foldIntoLoop(samples, static_cast<std::size_t>(std::lround(seconds * kSampleRate)) * 2);
    // Measured after folding, since the added tail changes both the energy and the peak.
    matchLoudness(samples);
    writeFile(wav, encodeWav(samples, 2));
    run({"oggenc", "--quiet", "--serial=1", "--quality=4", "-o", output, wav}, scratch);
}

} // namespace zovav
