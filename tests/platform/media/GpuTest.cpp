#include <array>
#include <cstddef>
#include <cstdlib>

#include "platform/media/Gpu.h"
#include "platform/media/Image.h"
#include "platform/media/Window.h"
#include "support/AppTest.h"
#include "support/HeapInUse.h"

namespace zovav {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr std::size_t kPageBytes = std::size_t{2048} * 2048 * 4;

class GpuTest : public AppTest {
protected:
    std::unique_ptr<GpuTexture> mipmapped(const Image& full) { return gpu.createMipmapped(full, full.halved()); }

    /// The whole of `texture` over the whole of what is drawn into, `size` pixels large.
    void drawOver(GpuTexture& texture, glm::vec2 size) {
        const std::array<Vertex, 4> corners{{
            {{0, 0}, kWhite, {0, 0}},
            {{size.x, 0}, kWhite, {1, 0}},
            {{size.x, size.y}, kWhite, {1, 1}},
            {{0, size.y}, kWhite, {0, 1}},
        }};
        gpu.draw(&texture, corners, std::array{0, 1, 2, 0, 2, 3}, Gpu::Blend::Opaque);
    }

    /// Frames of another texture.
    void drawFrames() {
        for (int frame = 0; frame < 3; ++frame) {
            gpu.clear({});
            drawOver(*other, {64, 64});
            gpu.present();
        }
    }

    // A real window where there is a display: there the driver waits at each present, and the picture's target alone
    // held the page.
    Window window{{.size = {64, 64}, .offscreen = std::getenv("DISPLAY") == nullptr}};
    Gpu gpu{window};
    const std::unique_ptr<GpuTexture> other = mipmapped(Image({64, 64}, kWhite));
};

// A picture is a copy of the target that it was drawn into, upright, and what the target was drawn from is held for as
// long as the target lives, until it is cleared.
TEST_F(GpuTest, ACopyOfATargetHasItsPixelsAndOnlyALiveTargetHoldsWhatItWasDrawnFrom) {
    Image pixels({8, 8}, {0, 0, 255, 255});
    for (int x = 0; x < 8; ++x) {
        pixels.at(x, 0) = {255, 0, 0, 255};
    }
    const std::unique_ptr<GpuTexture> page = gpu.createTexture(pixels);
    std::unique_ptr<GpuTexture> target = gpu.createTarget({8, 8});
    ASSERT_TRUE(page && target);
    gpu.setTarget(target.get());
    drawOver(*page, {8, 8});
    drawOver(*other, {0, 0});
    gpu.setTarget(nullptr);
    drawOver(*page, {64, 64});
    EXPECT_EQ(gpu.texturesHeldByTargets(), 2u);
    const std::unique_ptr<GpuTexture> copy = gpu.copyOf(*target);
    ASSERT_TRUE(copy);
    EXPECT_EQ(gpu.texturesHeldByTargets(), 2u) << "a copy is drawn from nothing";

    gpu.setTarget(target.get());
    gpu.clear({});
    gpu.setTarget(nullptr);
    EXPECT_EQ(gpu.texturesHeldByTargets(), 0u);
    drawOver(*page, {8, 8});
    target.reset();
    EXPECT_EQ(gpu.texturesHeldByTargets(), 0u);

    gpu.clear({});
    drawOver(*copy, {64, 64});
    const Image shown = gpu.read({{0, 0}, {64, 64}});
    EXPECT_EQ(shown.at(32, 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shown.at(32, 40), (Rgba{0, 0, 255, 255}));
}

// A picture of the map is drawn from the map's pages, and both go with the hub: the driver held the pages for as long
// as it held the picture's target, which outlived its texture until the next picture of that size. Offscreen, where
// presenting waits for nothing, it held whatever the window had drawn since it last waited.
using GpuMemoryTest = GpuTest;

TEST_F(GpuMemoryTest, APageDrawnIntoAPictureOrTheWindowLeavesMemoryOnceBothAreGone) {
    // What the driver compiles to draw with, once, and keeps.
    {
        const std::unique_ptr<GpuTexture> page = mipmapped(Image({64, 64}, kWhite));
        const std::unique_ptr<GpuTexture> picture = gpu.createTarget({8, 8});
        gpu.setTarget(picture.get());
        drawOver(*page, {8, 8});
        gpu.setTarget(nullptr);
        drawOver(*page, {64, 64});
        drawFrames();
    }
    for (const bool intoPicture : {true, false}) {
        SCOPED_TRACE(intoPicture ? "into a picture" : "into the window");
        const std::size_t before = heapInUse();
        std::unique_ptr<GpuTexture> page = mipmapped(Image({2048, 2048}, kWhite));
        std::unique_ptr<GpuTexture> picture = gpu.createTarget({8, 8});
        ASSERT_TRUE(page && picture);
        if (intoPicture) {
            gpu.setTarget(picture.get());
            drawOver(*page, {8, 8});
            gpu.setTarget(nullptr);
        } else {
            drawOver(*page, {64, 64});
        }
        drawFrames();
        EXPECT_GT(heapInUse(), before + kPageBytes);

        picture.reset();
        page.reset();
        drawFrames();
        EXPECT_LT(heapInUse(), before + kPageBytes / 4);
    }
}

// As the map's picture is made: its pages drawn into a target, copied out, and the target gone at once. The driver held
// on to the target through the frames that followed, picture or not, and in play to the map's pages with it.
TEST_F(GpuMemoryTest, APictureCopiedOutOfItsTargetLeavesNeitherTheTargetNorItsPagesInMemory) {
    const auto makePicture = [this](int pageSide, glm::ivec2 size) {
        std::array<std::unique_ptr<GpuTexture>, 3> pages;
        for (std::unique_ptr<GpuTexture>& page : pages) {
            page = gpu.createTexture(Image({pageSide, pageSide}, kWhite));
        }
        const std::unique_ptr<GpuTexture> target = gpu.createTarget(size);
        gpu.setTarget(target.get());
        for (const std::unique_ptr<GpuTexture>& page : pages) {
            drawOver(*page, size);
        }
        gpu.setTarget(nullptr);
        return gpu.copyOf(*target);
    };
    const auto showFrames = [this](GpuTexture& picture) {
        for (int frame = 0; frame < 3; ++frame) {
            gpu.clear({});
            drawOver(picture, {64, 64});
            gpu.present();
        }
    };
    // What the driver compiles to draw and copy with, once, and keeps.
    showFrames(*makePicture(8, {8, 8}));
    const std::size_t before = heapInUse();
    std::unique_ptr<GpuTexture> picture = makePicture(2048, {1280, 720});
    ASSERT_TRUE(picture);
    showFrames(*picture);
    const std::size_t pictureBytes = std::size_t{1280} * 720 * 4;
    EXPECT_LT(heapInUse(), before + pictureBytes + pictureBytes / 2) << "the target or a page is held with the picture";

    picture.reset();
    drawFrames();
    EXPECT_LT(heapInUse(), before + pictureBytes / 2);
}

} // namespace
} // namespace zovav
