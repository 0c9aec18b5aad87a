/*
 * Compresses generated pictures with squish and uses its blocks and its own decoding as the
 * measure for BlockImage and for the textures made from it. The first tests need no window: they
 * compare decoders pixel by pixel and parse sound and damaged files. The later ones draw the
 * blocks through a Gpu, read the picture back and compare it with what BlockImage decodes, once
 * with the fixture's renderer and once with the GLES one.
 */
#include <squish.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "platform/media/BlockImage.h"
#include "platform/media/Gpu.h"
#include "platform/media/Window.h"
#include "support/AppTest.h"
#include "support/HeapInUse.h"

namespace zovav {
namespace {

using Format = BlockImage::Format;

/// Premultiplied colours that no block holds exactly: a sweep of hue and, unless opaque, alpha from clear to full,
/// with a clear corner. Its sides are not multiples of 4, so that the last blocks are cut.
Image fixture(glm::ivec2 size, bool opaque) {
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The remainder runs to 299 and is capped at 255, so part of the sweep is fully
            // opaque: x = 7, y = 0 gives 259, hence 255, while x = 9 gives 333, hence 33.
            const int alpha = opaque ? 255 : std::min(255, (x * 37 + y * 11) % 300);
            // Scaling by alpha premultiplies the colour. At x = 1, y = 0 alpha is 37, so red is 23
            // * 37 / 255 = 3 and blue 246 * 37 / 255 = 35.
            const auto channel = [&](int value) { return static_cast<std::uint8_t>(value % 256 * alpha / 255); };
            image.at(x, y) = {channel(x * 23 + y * 5), channel(y * 41), channel(255 - x * 9),
                              static_cast<std::uint8_t>(alpha)};
        }
    }
    if (!opaque) {
        image.at(0, 0) = {};
    }
    return image;
}

/// What the encoder makes of `image` at each of its levels.
BlockImage encode(const Image& image, Format format, bool withHalf) {
    const int flags = format == Format::Bc1 ? squish::kDxt1 : squish::kDxt5;
    std::vector<std::string> levels;
    for (const Image& level : withHalf ? std::vector{image, image.halved()} : std::vector{image}) {
        // squish is given no length for its output, so the buffer must have its full size
        // beforehand. A cut block takes as much room as a whole one: 13 by 7 pixels need 4 by 2
        // blocks, which is 64 bytes in BC1 and 128 in BC3.
        std::string blocks(BlockImage::bytesOf(format, level.size()), '\0');
        // squish reads four bytes a pixel, row after row without gaps, starting from the first
        // pixel's red.
        squish::CompressImage(&level.at(0, 0).r, level.size().x, level.size().y, blocks.data(), flags);
        levels.push_back(std::move(blocks));
    }
    return {format, image.size(), std::move(levels)};
}

/// The encoder's own decoding of a level.
Image decodedByTheEncoder(const BlockImage& blocks, int level) {
    Image image(BlockImage::sizeOfLevel(blocks.size(), level));
    const int flags = blocks.format() == Format::Bc1 ? squish::kDxt1 : squish::kDxt5;
    squish::DecompressImage(&image.at(0, 0).r, image.size().x, image.size().y, blocks.level(level).data(), flags);
    return image;
}

// The worst difference in any one channel, alpha included. The loops follow the size of `a`, so
// `b` must be no smaller.
int largestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (int y = 0; y < a.size().y; ++y) {
        for (int x = 0; x < a.size().x; ++x) {
            for (std::uint8_t Rgba::*channel : {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a}) {
                largest = std::max(largest, std::abs(a.at(x, y).*channel - b.at(x, y).*channel));
            }
        }
    }
    return largest;
}

using BlockImageTest = AppTest;

TEST_F(BlockImageTest, DecodesAsTheEncoderDoesToTheLastCutBlock) {
    for (const bool opaque : {true, false}) {
        SCOPED_TRACE(opaque ? "BC1" : "BC3");
        // 13 by 7 leaves one column in the last blocks across and three rows in the last ones
        // down. Only the BC3 picture has a half level.
        const BlockImage blocks = encode(fixture({13, 7}, opaque), opaque ? Format::Bc1 : Format::Bc3, !opaque);
        for (int level = 0; level < blocks.levelCount(); ++level) {
            Image expected = decodedByTheEncoder(blocks, level);
            if (opaque) {
                // Opaque blocks are sampled with no alpha at all.
                for (int y = 0; y < expected.size().y; ++y) {
                    // BC1 has a block mode with a transparent entry, to which squish gives alpha
                    // 0. Only alpha is replaced here; the colours must still match exactly.
                    for (int x = 0; x < expected.size().x; ++x) {
                        expected.at(x, y).a = 255;
                    }
                }
            }
            const Image decoded = blocks.decode(level);
            ASSERT_EQ(decoded.size(), expected.size());
            EXPECT_EQ(largestDifference(decoded, expected), 0) << "level " << level;
        }
    }
}

TEST_F(BlockImageTest, ReadsWhatItWroteAndRefusesWhatIsDamaged) {
    const BlockImage blocks = encode(fixture({13, 7}, false), Format::Bc3, true);
    const std::string file = blocks.serialize();
    const std::optional<BlockImage> read = BlockImage::parse(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->format(), Format::Bc3);
    EXPECT_EQ(read->size(), glm::ivec2(13, 7));
    ASSERT_EQ(read->levelCount(), 2);
    // Comparing the second level also shows that parsing finds where the first one ends.
    EXPECT_EQ(largestDifference(read->decode(1), blocks.decode(1)), 0);

    // Works on a copy, so each case below differs from the sound file in a single byte.
    const auto changed = [&](std::size_t offset, char byte) {
        std::string damaged = file;
        damaged[offset] = byte;
        return damaged;
    };
    // The length must fit exactly: one byte too few or too many is refused, just as a wrong header
    // is.
    const struct {
        const char* what;
        std::string bytes;
    } kDamaged[] = {
        {"cut short", file.substr(0, file.size() - 1)},
        {"running on", file + '\0'},
        {"another signature", changed(0, 'X')},
        {"another format", changed(4, 2)},
        {"no levels", changed(5, 0)},
        {"too many levels", changed(5, 3)},
        {"no width", changed(8, 0)},
        {"too tall", changed(14, 1)},
        {"only a header", file.substr(0, 16)},
        {"nothing", ""},
    };
    for (const auto& [what, bytes] : kDamaged) {
        EXPECT_FALSE(BlockImage::parse(bytes)) << what;
    }
    // A file that isn't there gives an empty result, not an exception.
    EXPECT_FALSE(BlockImage::load(tempDir() / "missing.blocks"));
}

class BlockTextureTest : public AppTest {
protected:
    /// `texture` drawn once at `size` into a target, which keeps alpha as the window may not, and read back.
    static Image drawn(Gpu& target, GpuTexture& texture, glm::ivec2 size) {
        const glm::vec2 corner(size);
        constexpr Rgba kWhite{255, 255, 255, 255};
        const std::array<Vertex, 4> corners{{
            {{0, 0}, kWhite, {0, 0}},
            {{corner.x, 0}, kWhite, {1, 0}},
            {{corner.x, corner.y}, kWhite, {1, 1}},
            {{0, corner.y}, kWhite, {0, 1}},
        }};
        // Drawn at the texture's own size, each pixel of the target falls on one texel, so the
        // picture can be compared with the decoded one directly.
        const std::unique_ptr<GpuTexture> surface = target.createTarget(size);
        target.setTarget(surface.get());
        // Two triangles that share the diagonal from corner 0 to corner 2 cover the whole target.
        target.draw(&texture, corners, std::array{0, 1, 2, 0, 2, 3}, Gpu::Blend::Opaque);
        Image picture = target.read({{}, size});
        // The target is let go before `surface` is destroyed on return, so the Gpu isn't left with
        // a texture that is gone.
        target.setTarget(nullptr);
        return picture;
    }

    /// Each format, drawn as the driver samples it, against the game's decoder: the driver rounds its colours
    /// between the ends in its own way.
    static void expectDrawnAsDecoded(Gpu& target) {
        for (const bool opaque : {true, false}) {
            SCOPED_TRACE(opaque ? "BC1" : "BC3");
            // 30 by 18 leaves two columns and two rows in the last blocks, so cut blocks go
            // through the driver as well.
            const BlockImage blocks = encode(fixture({30, 18}, opaque), opaque ? Format::Bc1 : Format::Bc3, !opaque);
            const std::unique_ptr<GpuTexture> texture = target.createBlocks(blocks);
            ASSERT_TRUE(texture);
            EXPECT_LE(largestDifference(drawn(target, *texture, blocks.size()), blocks.decode(0)), 2);
        }
    }

    // Must stay before `gpu`, which is made from it and is destroyed first.
    Window window{{.size = {64, 64}, .offscreen = true}};
    Gpu gpu{window};
};

TEST_F(BlockTextureTest, TheDriverSamplesTheBlocksAsTheyAreAndKeepsThemSmall) {
    // Comes before the heap is measured, so that what these first draws leave allocated isn't
    // counted against the page.
    expectDrawnAsDecoded(gpu);

    // A page of 2048 by 2048 with its half level takes 5 MB as blocks, against 21 MB decoded.
    const std::size_t before = heapInUse();
    const BlockImage page(Format::Bc3, {2048, 2048},
                          {std::string(BlockImage::bytesOf(Format::Bc3, {2048, 2048}), '\x55'),
                           std::string(BlockImage::bytesOf(Format::Bc3, {1024, 1024}), '\x55')});
    // What the page itself holds; the temporary strings it was made from are already gone.
    const std::size_t file = heapInUse() - before;
    const std::unique_ptr<GpuTexture> texture = gpu.createBlocks(page);
    ASSERT_TRUE(texture);
    drawn(gpu, *texture, {64, 64});
    gpu.finish();
    // With the page's own share taken off, the texture may cost less than twice the blocks, about
    // 10 MB. One kept decoded, at 21 MB, would fail.
    EXPECT_LT(heapInUse() - before - file, file * 2);
}

TEST_F(BlockTextureTest, ADriverThatCannotSampleBlocksIsGivenThemDecoded) {
    // The GLES renderer, which is not given storage of the game's own.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    Window other{{.size = {64, 64}, .offscreen = true}};
    Gpu decoding(other);
    // The hint holds for the whole process and is read when a renderer is created, so it is set
    // before `other` and `decoding` are made and cleared right after, before it can reach later
    // tests.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(other.handle()), &info), 0);
    // SDL may fall back to another renderer if the hinted one can't be had, and the test would
    // then prove nothing about this one.
    ASSERT_STREQ(info.name, "opengles2");
    expectDrawnAsDecoded(decoding);
}

} // namespace
} // namespace zovav
