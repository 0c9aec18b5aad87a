/*
 * Checks drawing from the viewport and the batching of shapes up to pixels read back from an
 * offscreen renderer. Most tests fill a draw list, capture it as an image and look at single
 * pixels at positions given in stage units. Page files are often written late or replaced between
 * draws, so the colour that appears tells when a page was read. The atlas and the font are shared
 * singletons, so tests load an index of their own before asking for sprites.
 */
#include <array>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/media/BlockImage.h"
#include "platform/media/Window.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Font.h"
#include "stage/draw/Renderer.h"
#include "stage/draw/Texture.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

TEST(ViewportTest, WidthFollowsTheWindowWithinItsLimits) {
    EXPECT_EQ(Viewport({1280, 720}).size(), glm::vec2(1920, 1080));
    // A square window would be 1080 units wide, below the lower limit, and one of 4000 by 720
    // would be 6000, above the upper one; both are held at the limit.
    EXPECT_EQ(Viewport({720, 720}).size().x, Viewport::kMinWidth);
    EXPECT_EQ(Viewport({4000, 720}).size().x, Viewport::kMaxWidth);
    // The least width puts 1440 units on 720 pixels, so the 1080 units of height take 540 of them.
    // The 180 left over are split, and the top edge lies at pixel 90.
    EXPECT_EQ(Viewport({720, 720}).toPixels({-720, 540}), glm::vec2(0, 90));
    EXPECT_EQ(Viewport({960, 540}).toUnits({960, 0}), glm::vec2(960, 540));
}

TEST(DrawListTest, ShapesJoinAnEarlierBatchOnlyWhenNothingBetweenOverlapsThem) {
    Texture page(Image({4, 4}, kRed));
    DrawList list;
    const auto add = [&list](Texture* texture, float x) {
        list.addRect(texture, Rect::centered({x, 0}, {10, 10}), {}, {}, kRed);
    };
    // The second page shape joins the first batch, as the untextured one at 0 does not touch it.
    // The shape at 5000 lies outside the view and is dropped, which leaves two rectangles of six
    // indices each.
    add(&page, 0);
    add(nullptr, 0);
    add(&page, 100);
    add(nullptr, 100);
    add(&page, 5000);
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].indices.size(), 12u);

    // Now an untextured shape lies at 100 as well. Joining the first batch would put this one
    // beneath it, so a third batch is needed.
    add(&page, 100);
    EXPECT_EQ(list.batches().size(), 3u);
}

class RendererTest : public AppTest {
protected:
    Rgba pixelAt(const Image& picture, glm::vec2 units) const {
        const glm::ivec2 pixel = list_.viewport().toPixels(units);
        return picture.at(pixel.x, pixel.y);
    }

    /// Loads an index of sprites of those names, each the whole of a page of its own read from page.png.
    Atlas& loadPages(std::initializer_list<std::string_view> names) {
        // Only the index is written here. As all the pages name the same file, a test can replace
        // that file between two draws and see from the colour which pages were read again.
        std::string pages;
        std::string sprites;
        int page = 0;
        for (const std::string_view name : names) {
            pages += fmt::format(R"({}{{"file": "page.png", "width": 8, "height": 8}})", page == 0 ? "" : ",");
            sprites +=
                fmt::format(R"({}"{}": {{"page": {}, "rect": [0, 0, 8, 8], "size": [8, 8], "trim": [0, 0, 8, 8]}})",
                            page == 0 ? "" : ",", name, page);
            ++page;
        }
        std::ofstream(tempDir() / "index.json")
            << fmt::format(R"({{"pages": [{}], "sprites": {{{}}}}})", pages, sprites);
        Atlas& atlas = Atlas::Instance();
        atlas.load(tempDir() / "index.json");
        return atlas;
    }

    // Declared before the renderer, which is built from it.
    Window window_{{.size = {64, 64}, .offscreen = true}};
    Renderer renderer_{window_};
    // 480 pixels for 1920 units make one pixel of four units, the scale behind the positions in
    // these tests.
    DrawList list_{Viewport({480, 270})};
};

TEST_F(RendererTest, DrawsATrimmedSpriteUprightAndReadsItsPageOnlyThen) {
    std::ofstream(tempDir() / "index.json") << R"({
        "pages": [{"file": "page.png", "width": 8, "height": 8}, {"file": "gone.png", "width": 8, "height": 8}],
        "sprites": {"flag": {"page": 0, "rect": [0, 0, 8, 8], "size": [400, 400], "trim": [200, 0, 200, 200]},
                    "lost": {"page": 1, "rect": [0, 0, 8, 8], "size": [8, 8], "trim": [0, 0, 8, 8]},
                    "broken": {"page": 2}}})";
    Atlas& atlas = Atlas::Instance();
    atlas.load(tempDir() / "index.json");
    // The sprite names a page beyond the two listed; it is reported, and the rest of the index
    // still loads.
    EXPECT_EQ(takeErrors("'broken'"), 1);
    list_.addSprite(*atlas.get("flag"), Rect::centered({}, {400, 400}), {});
    list_.addSprite(*atlas.get("lost"), Rect::centered({}, {400, 400}), {});

    // The page is written only after the index is loaded and the sprites are added, so reading it
    // any earlier would fail. Its first 32 pixels, the top four rows of eight, are red.
    Image page({8, 8}, kBlue);
    std::fill_n(&page.at(0, 0), 32, kRed);
    page.savePng(tempDir() / "page.png");
    // Captured twice, so that the single error expected below shows that a missing page is not
    // tried again on each draw.
    renderer_.capture(list_);
    const Image picture = renderer_.capture(list_);

    // The trim keeps the top right quarter of a 400 unit sprite, x and y from 0 to 200. Red over
    // blue there shows that it is upright, and the two trimmed places stay black.
    EXPECT_EQ(pixelAt(picture, {100, 170}), kRed);
    EXPECT_EQ(pixelAt(picture, {100, 30}), kBlue);
    EXPECT_EQ(pixelAt(picture, {-100, 100}), kBlack);
    EXPECT_EQ(pixelAt(picture, {100, -100}), kBlack);
    EXPECT_EQ(takeErrors("gone.png"), 1);
}

TEST_F(RendererTest, APageInBlocksIsDrawnAsItsPixelsWithOrWithoutAlpha) {
    // Blocks of one colour each, both ends alike: red above, blue below.
    const auto colour = [](char low, char high) { return std::string{low, high, low, high, 0, 0, 0, 0}; };
    const std::string red = colour('\x00', '\xf8');
    const std::string blue = colour('\x1f', '\x00');
    const std::string opaque = "\xff\xff" + std::string(6, '\0');
    const std::string half = "\x80\x80" + std::string(6, '\0');
    for (const bool withAlpha : {false, true}) {
        SCOPED_TRACE(withAlpha ? "BC3" : "BC1");
        const std::string alpha = withAlpha ? opaque : "";
        std::string blocks;
        // Four blocks of 4 by 4 pixels fill the page row by row, so the two red ones make the
        // upper half. BC3 puts eight bytes of alpha before the colour of each block.
        for (const std::string* colour : {&red, &red, &blue, &blue}) {
            blocks += alpha;
            blocks += *colour;
        }
        // The half-sized level is one block, in red at half alpha. The page is drawn enlarged, so
        // if this level were sampled by mistake, the pixels would be neither full red nor full
        // blue.
        const std::string quarter = withAlpha ? half + red : "";
        std::ofstream(tempDir() / "page.blocks", std::ios::binary)
            << BlockImage(withAlpha ? BlockImage::Format::Bc3 : BlockImage::Format::Bc1, {8, 8},
                          withAlpha ? std::vector{blocks, quarter} : std::vector{blocks})
                   .serialize();
        std::ofstream(tempDir() / "index.json") << R"({"pages": [{"file": "page.blocks", "width": 8, "height": 8}],
            "sprites": {"flag": {"page": 0, "rect": [0, 0, 8, 8], "size": [400, 400], "trim": [0, 0, 400, 400]}}})";
        Atlas& atlas = Atlas::Instance();
        atlas.load(tempDir() / "index.json");
        DrawList list(Viewport({480, 270}));
        list.addSprite(*atlas.get("flag"), Rect::centered({}, {400, 400}), {});
        const Image picture = renderer_.capture(list);

        EXPECT_EQ(pixelAt(picture, {0, 150}), kRed);
        EXPECT_EQ(pixelAt(picture, {0, -150}), kBlue);
        EXPECT_EQ(pixelAt(picture, {-300, 0}), kBlack);
        // The format decides: BC1 counts as opaque and BC3 does not, although the alpha of this
        // page's full level is solid.
        EXPECT_EQ(atlas.get("flag")->texture->isOpaque(), !withAlpha);
    }
}

TEST_F(RendererTest, UploadingAListReadsEachPageThatItDrawsOnceAndDrawingItReadsNothingMore) {
    Atlas& atlas = loadPages({"a", "b", "c"});
    // "a" is drawn twice and "c" not at all, so two pages are to be read.
    constexpr std::array kDrawn{std::pair("a", -150.0f), std::pair("b", 0.0f), std::pair("a", 150.0f)};
    for (const auto& [name, x] : kDrawn) {
        list_.addSprite(*atlas.get(name), Rect::centered({x, 0}, {100, 100}), {});
    }
    Image({8, 8}, kRed).savePng(tempDir() / "page.png");

    renderer_.upload(list_);
    EXPECT_EQ(atlas.residentPages().size(), 2u) << "only the pages that the list draws";
    // The file changes after the upload, so a page read during the capture would show up blue.
    Image({8, 8}, kBlue).savePng(tempDir() / "page.png");
    const Image picture = renderer_.capture(list_);

    for (const auto& [name, x] : kDrawn) {
        EXPECT_EQ(pixelAt(picture, {x, 0}), kRed) << name;
    }
}

TEST_F(RendererTest, AFramesNewPagesAreReadOnceEachTheLargestFirstAndTheRestAsBefore) {
    Image({8, 8}, kRed).savePng(tempDir() / "page.png");
    Image({16, 16}, kBlue).savePng(tempDir() / "large.png");
    Texture small(tempDir() / "page.png", {8, 8});
    Texture large(tempDir() / "large.png", {16, 16});
    Texture resident(tempDir() / "page.png", {8, 8});
    Texture missing(tempDir() / "missing.png", {32, 32});
    Texture inMemory(Image({64, 64}, kRed));
    // These two are dealt with beforehand: one is already on the GPU, the other has failed and
    // reported its error. Neither may be read by the frame.
    resident.upload(renderer_.gpu());
    missing.upload(renderer_.gpu());
    EXPECT_EQ(takeErrors("missing.png"), 1);
    const std::array drawn{&small, &resident, &inMemory, &large, &small, &missing};
    float x = -200;
    // The position grows before it is used, so the shapes stand at -140, -80, -20, 40, 100 and
    // 160. The small page is at -140 and the large one at 40.
    for (Texture* texture : drawn) {
        list_.addRect(texture, Rect::centered({x += 60, 0}, {50, 50}), Rect{{0, 0}, {1, 1}}, {},
                      Rgba{255, 255, 255, 255});
    }

    // The page in memory has no file to read, and the small page, drawn twice, is listed once.
    EXPECT_EQ(Renderer::pagesToRead(list_), (std::vector<Texture*>{&large, &small}));
    const Image picture = renderer_.capture(list_);
    EXPECT_TRUE(Renderer::pagesToRead(list_).empty());
    EXPECT_EQ(large.bytesToRead(), 0u);
    EXPECT_EQ(pixelAt(picture, {-140, 0}), kRed);
    EXPECT_EQ(pixelAt(picture, {40, 0}), kBlue);
}

TEST_F(RendererTest, OnlyAPageThatNothingUsesIsFreedAndItIsReadAgainWhenDrawn) {
    Atlas& atlas = loadPages({"idle", "busy"});
    // Capturing a sprite draws it, which reads its page if it is not resident and also counts as a
    // use.
    const auto colourOf = [&](const char* name) { return renderer_.capture(*atlas.get(name), {2, 2}).at(0, 0); };
    Image({8, 8}, kRed).savePng(tempDir() / "page.png");
    for (const char* name : {"idle", "busy"}) {
        colourOf(name);
    }

    // "busy" is drawn between the two releases and "idle" is not. The file is blue by the second
    // one, so red means that a page was kept and blue that it was freed and read again.
    atlas.releaseIdlePages();
    colourOf("busy");
    Image({8, 8}, kBlue).savePng(tempDir() / "page.png");
    atlas.releaseIdlePages();

    EXPECT_EQ(colourOf("idle"), kBlue);
    EXPECT_EQ(colourOf("busy"), kRed);
}

TEST_F(RendererTest, AScreenThatGoesTakesAwayOnlyItsOwnPagesThatTheFrameAfterItDoesNotDraw) {
    Atlas& atlas = loadPages({"under", "own", "shared", "wanted", "next"});
    const auto colourOf = [&](const char* name) { return renderer_.capture(*atlas.get(name), {2, 2}).at(0, 0); };
    // One call need not read all the wanted pages, as the check on the resident pages below shows,
    // so it is repeated until none is waiting. It runs at least once, even with nothing wanted.
    const auto endFrame = [&] {
        do {
            renderer_.tendCaches();
        } while (!atlas.wantedPages().empty());
    };
    Image({8, 8}, kRed).savePng(tempDir() / "page.png");
    colourOf("under");
    const std::vector<std::shared_ptr<Texture>> before = atlas.residentPages();
    ASSERT_EQ(before.size(), 1u);

    // The screen draws its own pages, then goes; this frame draws the shared one, one page of the screen is wanted
    // again, and the next screen's page is read as the frame ends.
    for (const char* name : {"own", "shared", "wanted"}) {
        colourOf(name);
    }
    // The pages in "before" are exempt, which is why "under" stays although nothing draws it
    // again. Of the others, being drawn in this frame or asked for again saves "shared" and
    // "wanted".
    atlas.releaseUndrawnPagesSince(before);
    atlas.preload("wanted");
    atlas.preload("next");
    colourOf("shared");
    renderer_.tendCaches();
    // The three are "under", "shared" and "wanted"; "next" is still waiting to be read.
    EXPECT_EQ(atlas.residentPages().size(), 3u) << "its own page went before the next one came";
    endFrame();
    // The next screen's page has not yet been drawn when two more frames end.
    for (int frame = 0; frame < 2; ++frame) {
        colourOf("shared");
        endFrame();
    }
    // Blue marks a page read after this point, so "own" alone may come back blue.
    Image({8, 8}, kBlue).savePng(tempDir() / "page.png");

    EXPECT_EQ(colourOf("under"), kRed);
    EXPECT_EQ(colourOf("own"), kBlue);
    EXPECT_EQ(colourOf("shared"), kRed);
    EXPECT_EQ(colourOf("wanted"), kRed);
    EXPECT_EQ(colourOf("next"), kRed);
}

TEST_F(RendererTest, ASpriteAsksOnlyForItsOwnPageAndAPrefixForThoseOfEverySpriteItBegins) {
    std::ofstream(tempDir() / "index.json") << R"({
        "pages": [{"file": "a.png", "width": 8, "height": 8}, {"file": "b.png", "width": 8, "height": 8}],
        "sprites": {"coin": {"page": 0, "rect": [0, 0, 8, 8], "size": [8, 8], "trim": [0, 0, 8, 8]},
                    "coins-1": {"page": 1, "rect": [0, 0, 8, 8], "size": [8, 8], "trim": [0, 0, 8, 8]},
                    "coin-big": {"page": 0, "rect": [0, 0, 8, 8], "size": [8, 8], "trim": [0, 0, 8, 8]}}})";
    Atlas& atlas = Atlas::Instance();
    atlas.load(tempDir() / "index.json");
    const Sprite& coin = *atlas.get("coin");

    // Both sprites lie on the first page, so it is wanted once. None of the page files exists, as
    // preloading only notes what to read later.
    atlas.preload(coin);
    atlas.preload(*atlas.get("coin-big"));
    EXPECT_EQ(atlas.wantedPages(), std::vector{coin.texture});
    // Given as text, the name is a prefix: it also begins "coins-1", which adds the second page
    // without listing the first one again.
    atlas.preload("coin");
    EXPECT_EQ(atlas.wantedPages(), (std::vector{coin.texture, atlas.get("coins-1")->texture}));
}

TEST_F(RendererTest, CoverageIsDrawnAsPremultipliedWhiteAndFollowsEditsAfterItsUpload) {
    const std::shared_ptr<Texture> page = Texture::coverage({8, 8});
    const Sprite sprite = Sprite::whole(page);
    // A row of the texture is wider than the edited part, which is not at its left edge.
    const auto fill = [&page](PixelRect area, std::uint8_t value) {
        // Names the area to upload again but returns the coverage of the whole page, so the index
        // must step by the full row of 8.
        std::vector<std::uint8_t>& coverage = page->editCoverage(area);
        for (int y = area.origin.y; y < area.origin.y + area.size.y; ++y) {
            std::fill_n(&coverage[static_cast<std::size_t>(y) * 8 + area.origin.x], area.size.x, value);
        }
    };
    fill({{0, 0}, {8, 4}}, 255);
    const Image before = renderer_.capture(sprite, {8, 8});
    // The first capture has uploaded the page already, so this edit must reach the GPU by itself.
    // An upload with the wrong row length or offset would spill into the lower left, which is
    // checked to be empty.
    fill({{4, 4}, {4, 4}}, 128);
    const Image after = renderer_.capture(sprite, {8, 8});

    EXPECT_EQ(before.at(1, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(before.at(6, 6), (Rgba{}));
    EXPECT_EQ(after.at(1, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(after.at(1, 6), (Rgba{}));
    // A coverage of 128 appears in all four channels, since premultiplied white has its colour
    // scaled by its alpha.
    EXPECT_EQ(after.at(6, 6), (Rgba{128, 128, 128, 128}));
}

TEST_F(RendererTest, AFinePatternDrawnSmallIsAveragedInsteadOfFlickering) {
    Image stripes({64, 64});
    // Every other row is red and the rest stay empty, so the average is half of 255.
    for (int y = 0; y < 64; y += 2) {
        std::fill_n(&stripes.at(0, y), 64, kRed);
    }
    stripes.savePng(tempDir() / "stripes.png");
    const Sprite sprite = Sprite::whole(std::make_shared<Texture>(tempDir() / "stripes.png", stripes.size()));
    // 64 rows on 23 pixels is a shrink of nearly three. Sampling the full level alone would give
    // some rows more red than others; averaged, each comes out near 128.
    const Image picture = renderer_.capture(sprite, {23, 23});
    for (int y = 0; y < 23; ++y) {
        EXPECT_NEAR(picture.at(10, y).r, 128, 1) << y;
    }
}

// A software renderer samples a page's full level much faster alone, so a draw that shrinks it less leaves the half
// level out, and the next one that shrinks it more brings it back.
TEST_F(RendererTest, OnePageDrawnSmallLargeAndSmallAgainIsAveragedOnlyWhereItIsSmall) {
    Image stripes({64, 64});
    for (int y = 0; y < 64; y += 2) {
        std::fill_n(&stripes.at(0, y), 64, kRed);
    }
    stripes.savePng(tempDir() / "stripes.png");
    const Sprite sprite = Sprite::whole(std::make_shared<Texture>(tempDir() / "stripes.png", stripes.size()));
    // 23 pixels, 128 and 23 again, each in a draw of its own, as each has a clip of its own.
    const Rect small{{-800, -46}, {-708, 46}};
    const Rect large{{-256, -256}, {256, 256}};
    const Rect again{{708, -46}, {800, 46}};
    // The clips keep the three draws in separate batches although they share a texture. 92 units
    // are 23 pixels and 512 units are 128.
    for (const Rect& area : {small, large, again}) {
        list_.pushClip(area);
        list_.addSprite(sprite, area, {});
        list_.popClip();
    }
    ASSERT_EQ(list_.batches().size(), 3u);

    const Image picture = renderer_.capture(list_);
    // Reads the red channel down the middle of an area, one sample for each pixel of four units,
    // leaving out two pixels at either end where the edge could blend in.
    const auto reds = [&](const Rect& area) {
        std::vector<int> column;
        for (float y = area.min.y + 8; y < area.max.y - 8; y += 4) {
            column.push_back(pixelAt(picture, {area.center().x, y}).r);
        }
        return column;
    };
    for (const Rect& area : {small, again}) {
        for (const int red : reds(area)) {
            EXPECT_NEAR(red, 128, 1);
        }
    }
    // At 128 pixels each stripe is two pixels high, so red and empty rows must still be told
    // apart.
    const std::vector<int> stripesLeft = reds(large);
    EXPECT_GT(std::ranges::max(stripesLeft) - std::ranges::min(stripesLeft), 100);
}

TEST_F(RendererTest, BlendsAndClips) {
    list_.addFill({{-900, 0}, {900, 500}}, {}, Color::rgb(0xff0000));
    list_.pushClip({{-900, 200}, {0, 500}});
    // A fifth of blue over red gives 255 * 0.8 = 204 red and 255 * 0.2 = 51 blue, but only inside
    // the clip; the next two pixels lie just below it and to its right.
    list_.addFill(list_.viewport().bounds(), {}, Color::rgb(0x0000ff, 0.2f));
    list_.popClip();
    // Additive green leaves the red beneath untouched, so the two sum to yellow.
    list_.addRect(nullptr, {{400, 0}, {900, 500}}, {}, {}, additive(Color::rgb(0x00ff00)));

    const Image picture = renderer_.capture(list_);

    EXPECT_EQ(pixelAt(picture, {-100, 300}), (Rgba{204, 0, 51, 255}));
    EXPECT_EQ(pixelAt(picture, {-100, 100}), kRed);
    EXPECT_EQ(pixelAt(picture, {100, 300}), kRed);
    EXPECT_EQ(pixelAt(picture, {600, 300}), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(pixelAt(picture, {0, -300}), kBlack);
}

// Opaque ground is drawn with pictures that are not opaque everywhere: only the caller knows that its triangles are.
TEST_F(RendererTest, TrianglesMarkedOpaqueCoverWhatLiesBeneathAndKeepToBatchesOfTheirOwn) {
    // Blue at half alpha, already premultiplied, so that blending and plain covering give
    // different pixels.
    Texture page(Image({4, 4}, {0, 0, 128, 128}));
    const auto square = [](float x) {
        return std::array<Vertex, 4>{{{{x, 0}, {255, 255, 255, 255}, {0, 0}},
                                      {{x + 200, 0}, {255, 255, 255, 255}, {1, 0}},
                                      {{x + 200, 200}, {255, 255, 255, 255}, {1, 1}},
                                      {{x, 200}, {255, 255, 255, 255}, {0, 1}}}};
    };
    const std::array indices{0, 1, 2, 0, 2, 3};
    list_.addFill(list_.viewport().bounds(), {}, Color::rgb(0xff0000));
    list_.addTriangles(&page, square(-400), indices, {}, {}, true);
    list_.addTriangles(&page, square(-100), indices);
    list_.addTriangles(&page, square(200), indices, {}, {}, true);
    // The two opaque squares share a batch across the blended one, since they do not overlap it.
    // With the fill that makes three batches.
    ASSERT_EQ(list_.batches().size(), 3u);
    EXPECT_TRUE(list_.batches()[1].opaque);
    EXPECT_EQ(list_.batches()[1].indices.size(), 12u);
    EXPECT_FALSE(list_.batches()[2].opaque);

    const Image picture = renderer_.capture(list_);
    // Written as it is, alpha included, with nothing of the red fill left. The blended square
    // instead keeps 255 - 128 = 127 of the red.
    EXPECT_EQ(pixelAt(picture, {-300, 100}), (Rgba{0, 0, 128, 128}));
    EXPECT_EQ(pixelAt(picture, {0, 100}), (Rgba{127, 0, 128, 255}));
}

TEST_F(RendererTest, APictureIsDrawnFromItsListAtItsOwnSizeTheFirstTimeItIsShown) {
    auto scene = std::make_unique<DrawList>(Viewport({96, 54}));
    scene->addFill({{-960, 0}, {0, 540}}, {}, Color::rgb(0xff0000));
    // The texture takes over the list and holds it as pending; nothing is drawn until a frame
    // shows it.
    const std::unique_ptr<Texture> picture = Texture::picture(std::move(scene));
    EXPECT_EQ(picture->size(), glm::ivec2(96, 54));
    ASSERT_NE(picture->pendingPicture(), nullptr);

    // The texture's rows run from the top, so its top left quarter is the area's.
    list_.addRect(picture.get(), list_.viewport().bounds(), {{0, 1}, {1, 0}}, {}, premultiplied({}));
    // The first capture draws the picture from its list and drops the list; the second must find
    // the pixels kept.
    for (int frame = 0; frame < 2; ++frame) {
        const Image shown = renderer_.capture(list_);
        EXPECT_EQ(picture->pendingPicture(), nullptr);
        EXPECT_EQ(pixelAt(shown, {-480, 270}), kRed);
        EXPECT_EQ(pixelAt(shown, {-480, -270}), kBlack);
        EXPECT_EQ(pixelAt(shown, {480, 270}), kBlack);
    }
}

// A pop-up stands on a picture of the map while the map's pages go. Whatever its size against the window's, the picture
// must hold none of them, where the driver would keep them for it, and keep its pixels, whatever the frame draws after.
TEST_F(RendererTest, APictureHoldsNoneOfThePagesItWasDrawnFromAndKeepsItsPixels) {
    // Not opaque, so that the page has its half-sized level, as the map's do; its top rows are green.
    Image pixels({1024, 1024}, {128, 0, 0, 128});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 1024; ++x) {
            pixels.at(x, y) = {0, 128, 0, 128};
        }
    }
    pixels.savePng(tempDir() / "page.png");
    // Smaller than the window, and larger.
    for (const glm::ivec2 size : {glm::ivec2(48, 27), glm::ivec2(60, 34), glm::ivec2(96, 54)}) {
        SCOPED_TRACE(size.x);
        auto page = std::make_shared<Texture>(tempDir() / "page.png", glm::ivec2(1024));
        auto scene = std::make_unique<DrawList>(Viewport(size));
        // Texel for pixel, as the map is drawn when it is near.
        const glm::vec2 drawn = glm::vec2(scene->viewport().pixelSize()) / 1024.0f;
        scene->addRect(page.get(), scene->viewport().bounds(), {{0, drawn.y}, {drawn.x, 0}}, {}, premultiplied({}));
        const std::unique_ptr<Texture> picture = Texture::picture(std::move(scene));

        list_.reset(list_.viewport());
        list_.addFill(list_.viewport().bounds(), {}, Color::rgb(0x0000ff));
        list_.addRect(picture.get(), {{-480, -270}, {480, 270}}, {{0, 1}, {1, 0}}, {}, premultiplied({}));
        // Goes through the window's own path, which the capture further down does not replace.
        for (int frame = 0; frame < 3; ++frame) {
            renderer_.present(list_);
        }
        // Gives up the test's hold on the page before the last capture, so the colours below can
        // come only from the picture's own pixels.
        page.reset();
        EXPECT_EQ(renderer_.gpu().texturesHeldByTargets(), 0u);
        const Image shown = renderer_.capture(list_);
        // Half-transparent red over the picture's black ground turns opaque, so no blue shows
        // through. Near the upper edge the page's green rows appear.
        EXPECT_EQ(pixelAt(shown, {}), (Rgba{128, 0, 0, 255}));
        EXPECT_EQ(pixelAt(shown, {0, 265}), (Rgba{0, 128, 0, 255}));
        EXPECT_EQ(pixelAt(shown, {-700, 400}), (Rgba{0, 0, 255, 255}));
    }
}

TEST_F(RendererTest, APictureKeepsTheGlyphPagesOfItsTextAfterTheCacheLetsThemGo) {
    Font& font = Font::Instance();
    const PlacedGlyph bar{U'I', {0, 0}, Color::rgb(0xff0000)};
    const TextPaint paint{.size = 400};
    // Half the glyph's advance is the middle of its stem, where the pixels are checked.
    const float middle = font.advance(U'I') * paint.size / 2;
    const Viewport viewport({1440, 1080});
    auto scene = std::make_unique<DrawList>(viewport);
    font.draw(*scene, {&bar, 1}, paint, {});
    ASSERT_FALSE(scene->batches().empty());
    const Texture* page = scene->batches()[0].texture;
    ASSERT_NE(page, nullptr);
    // Watches the page without keeping it alive, to see when the last owner lets go.
    const std::weak_ptr<const Texture> kept = page->weak_from_this();
    const std::unique_ptr<Texture> picture = Texture::picture(std::move(scene));

    // Enough large glyphs, a frame each, for the cache to empty itself.
    DrawList other(viewport);
    for (char32_t character = U'一'; character < U'一' + 50; ++character) {
        const PlacedGlyph filler{character};
        font.draw(other, {&filler, 1}, paint, {});
        font.trimCache();
    }
    other.reset(viewport);
    font.draw(other, {&bar, 1}, paint, {});
    // The pending picture still keeps the old page alive, so its address cannot have been reused,
    // and a different pointer means a different page.
    ASSERT_NE(other.batches()[0].texture, page) << "the cache still holds the page";

    list_.reset(viewport);
    list_.addRect(picture.get(), viewport.bounds(), {{0, 1}, {1, 0}}, {}, premultiplied({}));
    // Shows the first draw of the picture, long after the cache dropped the page, so the glyph
    // must come from the page that the picture kept.
    EXPECT_EQ(pixelAt(renderer_.capture(list_), {middle, 150}), kRed);
    EXPECT_TRUE(kept.expired()) << "once drawn, the picture lets the page go";
}

TEST_F(RendererTest, TextHasItsOutlineAtEverySizeAndSurvivesTheCacheBeingEmptied) {
    Font& font = Font::Instance();
    EXPECT_TRUE(font.has(U'∞') && font.has(U'Ж') && font.has(U'あ') && font.has(U'汉'));
    // Negative kerning draws the two letters closer together.
    EXPECT_LT(font.kerning(U'T', U'o'), 0.0f);

    const PlacedGlyph bar{U'I', {0, 0}, Color::rgb(0xff0000)};
    const TextPaint paint{.size = 400, .outlineWidth = 40, .outlineColor = Color::rgb(0x0000ff)};
    const float middle = font.advance(U'I') * paint.size / 2;
    // The sizes go up and down again, so that glyphs made for one scale cannot pass for another.
    for (const int height : {270, 1080, 360}) {
        list_.reset(Viewport({height * 4 / 3, height}));
        font.draw(list_, {&bar, 1}, paint, {});
        const Image picture = renderer_.capture(list_);
        // The glyph stands on the line at 0 with an outline of 40, so 150 is in the stem, -20 in
        // the outline and -60 beyond it.
        EXPECT_EQ(pixelAt(picture, {middle, 150}), kRed);
        EXPECT_EQ(pixelAt(picture, {middle, -20}), kBlue);
        EXPECT_EQ(pixelAt(picture, {middle, -60}), kBlack);

        // Large glyphs, trimmed after each one, push the bar out of the cache, so the next size
        // has to draw it afresh.
        for (char32_t character = U'一'; character < U'一' + 50; ++character) {
            const PlacedGlyph filler{character};
            font.draw(list_, {&filler, 1}, paint, {});
            font.trimCache();
        }
    }
}

} // namespace
} // namespace zovav
