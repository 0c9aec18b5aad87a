/*
 * Puts small generated media through the image, limiter and audio code and checks the pixels,
 * samples or mixer channels that come out. The image tests make their own bytes, by saving an
 * Image or by spelling out a JPEG. The audio tests write files of silence, hand them to an
 * AudioDevice and then ask SDL_mixer itself what is sounding. Files are read off the caller's
 * thread, so these checks poll with a bounded wait instead of looking once.
 */
#include <chrono>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <SDL_mixer.h>

#include "platform/media/AudioDevice.h"
#include "platform/media/Image.h"
#include "platform/media/Limiter.h"
#include "support/AppTest.h"
#include "support/HeldBackFile.h"

namespace zovav {
namespace {

using namespace std::string_literals;
using ImageTest = AppTest;

TEST_F(ImageTest, DecodesWhatItSavedAndRefusesWhatIsDamagedOrTooLarge) {
    Image original({5, 3}, {10, 20, 30, 255});
    original.at(4, 2) = {200, 100, 50, 128};
    original.savePng(tempDir() / "picture.png");
    std::ostringstream file;
    file << std::ifstream(tempDir() / "picture.png").rdbuf();
    const std::string png = file.str();

    std::optional<Image> decoded = Image::decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), original.size());
    EXPECT_EQ(decoded->at(4, 2), original.at(4, 2));
    // Premultiplying scales each colour by alpha / 255 and leaves alpha alone: 200 * 128 / 255 is
    // 100, 100 gives 50 and 50 gives 25.
    decoded->premultiply();
    EXPECT_EQ(decoded->at(4, 2), (Rgba{100, 50, 25, 128}));

    EXPECT_FALSE(Image::decode(png, 4));
    // A PNG's signature and IHDR chunk end at byte 33, so 45 bytes still tell the size but lose
    // pixel data, while the 10 bytes below stop before the size.
    EXPECT_FALSE(Image::decode(png.substr(0, 45)));
    EXPECT_FALSE(Image::decode(png.substr(0, 10)));
    EXPECT_FALSE(Image::decode("<svg width='1' height='1'/>"));
    // The s suffix keeps the bytes after the first \x00; a plain literal turned into a string
    // would end there.
    EXPECT_FALSE(Image::decode("\xff\xd8\xff\xc0\x00\x11\x08\xff\x00\xff\x00\x03"s));
    EXPECT_FALSE(Image::load(tempDir() / "missing.png"));
    EXPECT_THROW(original.savePng(tempDir() / "no" / "folder.png"), std::runtime_error);
}

TEST_F(ImageTest, DecodesAJpegWithinItsLimit) {
    // A mid-grey picture of 2 by 1 pixels: one block, whose Huffman tables have a single code.
    const std::string oneCode = "\x01"s + std::string(16, '\0');
    const std::string jpeg = "\xff\xd8\xff\xdb\x00\x43\x00"s + std::string(64, '\x01') + "\xff\xc4\x00\x14\x00"s +
                             oneCode + "\xff\xc4\x00\x14\x10"s + oneCode +
                             "\xff\xc0\x00\x0b\x08\x00\x01\x00\x02\x01\x01\x11\x00"s +
                             "\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9"s;
    const std::optional<Image> decoded = Image::decode(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), glm::ivec2(2, 1));
    EXPECT_EQ(decoded->at(1, 0), (Rgba{128, 128, 128, 255}));
    EXPECT_FALSE(Image::decode(jpeg, 1));
}

TEST(LimiterTest, AnOverloadIsTurnedDownInShapeAndTheRestIsLeftAlone) {
    Limiter limiter;
    // The peak of 1.9 is brought to 0.95, a gain of 0.5. That gain stays on for the samples after
    // it, so -1 becomes -0.5 and 0.5 becomes 0.25, while the two samples before the peak keep
    // their values.
    std::vector<float> wave{0.5f, -0.9f, 1.9f, -1, 0.5f};
    limiter.process(wave);
    EXPECT_THAT(wave, testing::Pointwise(testing::FloatNear(0.001f), {0.5f, -0.9f, 0.95f, -0.5f, 0.25f}));

    // The same limiter carries its lowered gain into this call, and by the last of the 88200
    // samples it must have recovered to full.
    std::vector<float> calm(88200, 0.5f);
    limiter.process(calm);
    EXPECT_NEAR(calm.back(), 0.5f, 0.001f);
}

void writeSilence(const std::filesystem::path& file, double seconds) {
    std::ofstream(file, std::ios::binary) << waveOfSilence(seconds);
}

// Waits up to 500 times 10 ms, about 5 seconds, for the count to match, then returns the count as
// it is, so a failed check shows the real number.
int playingWhenSettled(int voices) {
    for (int wait = 0; wait < 500 && Mix_Playing(-1) != voices; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Mix_Playing(-1);
}

using AudioDeviceTest = AppTest;

TEST_F(AudioDeviceTest, AnEffectOnManyVoicesIsDecodedOnceAndSoundsOnEachWhileOthersStartEndAndTakeTheOldest) {
    const std::unique_ptr<AudioDevice> device = AudioDevice::open();
    ASSERT_TRUE(device);
    // The long file has to outlast the checks on the five voices, and the short one has to end
    // within the wait of playingWhenSettled.
    writeSilence(tempDir() / "long.wav", 20);
    writeSilence(tempDir() / "short.wav", 0.5);

    for (int copy = 0; copy < 5; ++copy) {
        device->playEffect(tempDir() / "long.wav", 1);
    }
    ASSERT_EQ(playingWhenSettled(5), 5);
    // Channels that share a chunk give the same pointer, which the set keeps once.
    std::set<Mix_Chunk*> decoded;
    for (int voice = 0; voice < Mix_AllocateChannels(-1); ++voice) {
        if (Mix_Playing(voice) != 0) {
            decoded.insert(Mix_GetChunk(voice));
        }
    }
    EXPECT_EQ(decoded.size(), 1u) << "one decoded copy for every voice";
    device->playEffect(tempDir() / "short.wav", 1);
    EXPECT_EQ(playingWhenSettled(6), 6);
    EXPECT_EQ(playingWhenSettled(5), 5) << "the short one ends";
    device->playEffect(tempDir() / "short.wav", 1);
    EXPECT_EQ(playingWhenSettled(6), 6) << "the long one still sounds on every voice";

    for (int copy = 0; copy < 30; ++copy) {
        device->playEffect(tempDir() / "long.wav", 1);
    }
    // An argument of -1 asks for the number of channels without changing it.
    const int voices = Mix_AllocateChannels(-1);
    EXPECT_EQ(playingWhenSettled(voices), voices) << "every voice, the oldest taken over";
    device->playEffect(tempDir() / "missing.wav", 1);
    for (int wait = 0; wait < 500 && logText().find("missing.wav") == std::string::npos; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(takeErrors("missing.wav"), 1);
    EXPECT_EQ(Mix_Playing(-1), voices);
}

TEST_F(AudioDeviceTest, AnEffectOrATuneIsReadFromDiskOffTheCallersThread) {
    const std::unique_ptr<AudioDevice> device = AudioDevice::open();
    ASSERT_TRUE(device);
    {
        HeldBackFile slow(tempDir() / "slow.wav", waveOfSilence(5));
        device->playEffect(tempDir() / "slow.wav", 1);
        // Reached once playEffect has returned, so the file's answer below tells whether the read
        // kept this thread.
        slow.goneOn();
        EXPECT_EQ(slow.howRead(), HeldBackFile::Read::Elsewhere);
        EXPECT_EQ(playingWhenSettled(1), 1) << "and it sounds once read";
    }
    {
        // The content is no tune, so loading fails after the read and has to leave one error that
        // names the file.
        HeldBackFile slow(tempDir() / "slow.ogg", "not a tune");
        device->playMusic(tempDir() / "slow.ogg");
        slow.goneOn();
        EXPECT_EQ(slow.howRead(), HeldBackFile::Read::Elsewhere);
    }
    for (int wait = 0; wait < 500 && logText().find("slow.ogg") == std::string::npos; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(takeErrors("slow.ogg"), 1);
}

} // namespace
} // namespace zovav
