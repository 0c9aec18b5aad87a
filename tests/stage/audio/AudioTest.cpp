/*
 * Checks that the lengths of sound effects are taken from their files, on a thread other than the
 * main one. The files and the resource folder must be in place before the Audio object is made, as
 * it starts reading them then.
 */
#include "stage/audio/Audio.h"

#include <fstream>

#include "platform/Environment.h"
#include "support/AppTest.h"
#include "support/HeldBackFile.h"

namespace zovav {
namespace {

using AudioTest = AppTest;

TEST_F(AudioTest, EffectsAreTimedFromTheirFilesReadOffTheMainThread) {
    const std::filesystem::path sounds = tempDir() / "resources/sounds";
    std::filesystem::create_directories(sounds);
    environment().resourceDir = sounds.parent_path();
    std::ofstream(sounds / "short.wav", std::ios::binary) << waveOfSilence(0.25);
    // Thirty bytes end inside the header of a WAV file, so no length can be read and the effect
    // counts as 0 seconds, like an unknown one.
    std::ofstream(sounds / "cut.wav", std::ios::binary) << waveOfSilence(0.25).substr(0, 30);
    HeldBackFile slow(sounds / "slow.wav", waveOfSilence(1.5));

    Audio audio;
    // Lets the held back file be read to its end; only then can it tell where the reading took
    // place.
    slow.goneOn();
    EXPECT_EQ(slow.howRead(), HeldBackFile::Read::Elsewhere) << "read as the game starts";
    EXPECT_FLOAT_EQ(audio.effectSeconds("slow"), 1.5f);
    EXPECT_FLOAT_EQ(audio.effectSeconds("short"), 0.25f);
    EXPECT_EQ(audio.effectSeconds("cut"), 0);
    EXPECT_EQ(audio.effectSeconds("unknown"), 0);
}

} // namespace
} // namespace zovav
