/*
 * Runs the zovav-resources program as a separate process on small projects and checks its exit
 * status, its messages and the files it leaves. A test puts sources under "content" with write(),
 * calls build(), and reads the results back: the index out/sprites.json as text, pages through
 * pageFile() and readPage(), sounds as raw samples. The temporary folder is all that passes
 * between these steps, so sources have to be written before the build, and a second build in one
 * test meets what the first left behind. The refusal tests expect a failing exit together with a
 * message in "errors" that points at the fault.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numeric>
#include <sstream>

#include "platform/media/BlockImage.h"
#include "support/AppTest.h"
#include "support/SourceDir.h"

namespace zovav {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Runs the real program on a project of a few lines.
class ResourceBuilderTest : public AppTest {
protected:
    // Names are relative to "content", so "../src/Hub.cpp" lands in a src folder beside it. The
    // stream is a temporary that closes at the end of its statement, which puts the text on disk
    // before the program starts. An existing file is replaced whole; that is how a test changes a
    // source between two builds.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((tempDir() / "content" / name).parent_path());
        std::ofstream(tempDir() / "content" / name) << text;
    }

    // Relative to the temporary folder itself, not to "content" as in write(). A file that cannot
    // be opened reads as empty text, so a check that something is absent proves little unless the
    // build was asserted first.
    std::string read(const std::string& name) {
        std::ostringstream text;
        text << std::ifstream(tempDir() / name).rdbuf();
        return text.str();
    }

    // run() pastes its argument into the shell command as it stands, so the quotes around the
    // output path have to be added here.
    bool build() { return run("'" + (tempDir() / "out").string() + "'"); }

    bool run(std::string_view argument) {
        // The program is looked up beside the running test binary, through Linux's /proc, so both
        // have to be built into the same folder.
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("zovav-resources");
        const std::string command =
            fmt::format("'{0}' '{1}' {2} >'{1}/said' 2>'{1}/errors'", program.string(), tempDir().string(), argument);
        // The shell truncates "said" and "errors" at every run, so they hold the messages of the
        // latest run alone. A program that could not be started also counts as a failure here,
        // which is why a refusal is checked by its message and not by the status alone.
        return std::system(command.c_str()) == 0;
    }

    /// The file of a page, in blocks or, where they would show, a PNG; the first when there is neither.
    fs::path pageFile(const std::string& name) {
        const fs::path png = tempDir() / "out/art" / (name + ".png");
        // The .blocks path is returned without a check. So exists(pageFile(name)) is false only
        // when neither form is there, which the test of removed sheets relies on.
        return fs::exists(png) ? png : tempDir() / "out/art" / (name + ".blocks");
    }

    /// A page as the game draws it where the driver cannot sample blocks.
    Image readPage(const std::string& name) {
        const fs::path file = pageFile(name);
        if (file.extension() == ".png") {
            return Image::load(file).value();
        }
        // Level 0 is the page at full size. A file that does not load makes value() throw, which
        // fails the test at once.
        return BlockImage::load(file).value().decode(0);
    }
};

TEST_F(ResourceBuilderTest, PacksTrimmedPremultipliedVariants) {
    write("art/shared.svg", R"(<svg><part id="square" w="1"><path d="R0 0 {w*2} 4" fill="#f00"/></part></svg>)");
    write("art/a/sheet.svg", R"(<svg size="20" scale="2">
        <sprite name="dot-{n}" for="n in 1..2"><square w="{n+1}" if="n>0"/></sprite></svg>)");
    write("art/b/sheet.svg", R"(<svg>
        <sprite name="veil" size="4" border="1 1 1 1"><path d="R-2-2 4 4" fill="#fff" opacity=".5"/></sprite></svg>)");
    ASSERT_TRUE(build()) << read("errors");

    const std::string index = read("out/sprites.json");
    // For n = 1 the square gets w = 2, a path of 4 by 4 units that starts at the canvas centre,
    // (10,10). One clear pixel around it is half a unit at scale 2, so the trim starts at 9.5 and
    // spans 5 units, or 10 pixels. For n = 2 the path is 6 wide, which gives 7 units and 14
    // pixels. The range 1..2 includes both ends.
    EXPECT_THAT(index, HasSubstr(R"(10,10],"size":[20,20],"trim":[9.5,9.5,5,5]})"));
    EXPECT_THAT(index, HasSubstr(R"(14,10],"size":[20,20],"trim":[9.5,9.5,7,5]})"));
    // The veil fills its canvas of 4 units, so there is no room for a clear margin and the trim is
    // the whole canvas. Without a scale, a unit is one pixel here.
    EXPECT_THAT(index,
                HasSubstr(R"("b/veil":{"page":1,"rect":[2,2,4,4],"size":[4,4],"trim":[0,0,4,4],"border":[1,1,1,1]})"));

    const Image page = readPage("b-0");
    // Four pixels of sprite and two of padding on each side, which is also why the rect above
    // starts at 2,2.
    ASSERT_EQ(page.size(), glm::ivec2(8, 8));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Half-clear white, out to the edge of the padding, as near as blocks come.
            for (const std::uint8_t channel : {page.at(x, y).r, page.at(x, y).g, page.at(x, y).b, page.at(x, y).a}) {
                // White at half opacity is about 128 in all four channels once the colour is
                // multiplied by its alpha; colour left unmultiplied would still read 255.
                EXPECT_NEAR(channel, 128, 2) << x << "," << y;
            }
        }
    }
}

// Three sprites share the sheet "soft", and only "lines" may leave its block page. The pixel
// looked up in the PNG is blue because blue lines stand at canvas columns 3i + 2: i = 6 gives
// column 20, and the padding adds 2.
TEST_F(ResourceBuilderTest, ASpriteThatBlocksWouldSpoilMovesToAPngPageAndItsNeighboursStayInBlocks) {
    write("art/plain/sheet.svg", R"(<svg size="64" scale="1">
        <sprite name="wall" trim="no"><path d="R-32-32 64 64" fill="#4a8"/></sprite></svg>)");
    // Lines of a pixel in three colours, which no block of two ends between them can hold.
    write("art/soft/sheet.svg", R"(<svg size="64" scale="1">
        <sprite name="glow"><circle r="30" fill="radial #fff #fff/0"/></sprite>
        <sprite name="dot"><circle r="20" fill="#e52"/></sprite>
        <sprite name="lines">
        <path for="i in 0..20" d="R{i*3-32}-32 1 64" fill="#f00"/><path for="i in 0..20" d="R{i*3-31}-32 1 64" fill="#0f0"/>
        <path for="i in 0..20" d="R{i*3-30}-32 1 64" fill="#00f"/></sprite></svg>)");
    ASSERT_TRUE(build()) << read("errors");

    const std::string index = read("out/sprites.json");
    // 64 pixels of wall, kept whole by trim="no", plus 2 of padding on each side.
    EXPECT_THAT(index, HasSubstr(R"({"file":"art/plain-0.blocks","width":68,"height":68})"));
    EXPECT_THAT(index, HasSubstr(R"({"file":"art/soft-0.blocks",)"));
    EXPECT_THAT(index, HasSubstr(R"({"file":"art/soft-1.png",)"));
    // Pages are numbered through all sheets in the order of the index: plain-0 is page 0, soft-0
    // page 1 and soft-1 page 2.
    EXPECT_THAT(index, HasSubstr(R"("soft/glow":{"page":1,)"));
    EXPECT_THAT(index, HasSubstr(R"("soft/dot":{"page":1,)"));
    EXPECT_THAT(index, HasSubstr(R"("soft/lines":{"page":2,)"));
    const std::string said = read("said");
    EXPECT_THAT(said, testing::ContainsRegex(R"(art/plain-0.blocks: BC1 68x68, as blocks [0-9.]+ dB)"));
    EXPECT_THAT(said, testing::ContainsRegex(R"(art/soft-0.blocks: BC3 [0-9]+x[0-9]+, as blocks [0-9.]+ dB)"));
    EXPECT_THAT(
        said,
        testing::ContainsRegex(
            R"(art/soft-1.png: PNG 68x68, spoilt as blocks: soft/lines \(1[0-9]\.[0-9] dB, halved [0-9.]+, a tile [0-9.]+\))"));
    // Kept as it was drawn.
    EXPECT_EQ(readPage("soft-1").at(2 + 20, 30), (Rgba{0, 0, 255, 255}));

    // An opaque page is a background, never drawn small; one with alpha keeps its half level.
    const std::optional<BlockImage> plain = BlockImage::load(pageFile("plain-0"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->format(), BlockImage::Format::Bc1);
    EXPECT_EQ(plain->levelCount(), 1);
    const Rgba wall = readPage("plain-0").at(30, 30);
    // BC1 stores its end colours with 5 bits of red and blue and 6 of green, so a flat colour can
    // come back slightly off. Blue 0x88 is 136, and the nearest 5-bit values expand to 132 and
    // 140, either of them 4 away.
    EXPECT_NEAR(wall.r, 0x44, 4);
    EXPECT_NEAR(wall.g, 0xaa, 4);
    EXPECT_NEAR(wall.b, 0x88, 4);
    EXPECT_EQ(wall.a, 255);
}

// What the player looks at closest is held to the bound of small sprites whatever its size.
TEST_F(ResourceBuilderTest, ASheetOfFineBlocksKeepsAsPixelsALargeSpriteThatOtherSheetsKeepInBlocks) {
    // The opening svg tag is left out so that both sheets get the same drawing and differ in the
    // blocks attribute alone.
    const std::string stripes = R"(<sprite name="stripes"><circle r="60" fill="#e52"/>
        <path for="i in 0..10" d="R{i*10-50}-50 3 100" fill="#2a4"/></sprite></svg>)";
    write("art/plain/sheet.svg", R"(<svg size="128" scale="1">)" + stripes);
    write("art/close/sheet.svg", R"(<svg blocks="fine" size="128" scale="1">)" + stripes);
    ASSERT_TRUE(build()) << read("errors");

    const std::string index = read("out/sprites.json");
    EXPECT_THAT(index, HasSubstr(R"({"file":"art/plain-0.blocks",)"));
    EXPECT_THAT(index, HasSubstr(R"({"file":"art/close-0.png",)"));
    EXPECT_THAT(read("said"), HasSubstr("spoilt as blocks: close/stripes"));
}

// A character's parts are drawn one over another, in one call while they share a page.
TEST_F(ResourceBuilderTest, APageOfPartsDrawnTogetherIsKeptAsPixelsWholeWhereOneOfThemIsSpoilt) {
    const std::string parts = R"(<sprite name="head"><circle r="20" fill="#e52"/></sprite>
        <sprite name="hair"><path for="i in 0..20" d="R{i*3-32}-32 1 64" fill="#f00"/>
        <path for="i in 0..20" d="R{i*3-31}-32 1 64" fill="#0f0"/></sprite></svg>)";
    write("art/loose/sheet.svg", R"(<svg size="64" scale="1">)" + parts);
    write("art/whole/sheet.svg", R"(<svg blocks="whole" size="64" scale="1">)" + parts);
    // Beside them on their page, but not drawn with them.
    write("art/whole/plain.svg", R"(<svg size="64" scale="1"><sprite name="plate"><circle r="20" fill="#25e"/>
        </sprite></svg>)");
    ASSERT_TRUE(build()) << read("errors");

    const std::string index = read("out/sprites.json");
    EXPECT_THAT(index, HasSubstr(R"({"file":"art/loose-0.blocks",)"));
    EXPECT_THAT(index, HasSubstr(R"({"file":"art/loose-1.png",)"));
    // Finds a page's number by its place in the index, where each page has a line of its own and
    // one line comes before the first. Three line ends ahead of an entry therefore mean page 2.
    // This keeps the checks below independent of how many pages the other sheet takes.
    const auto pageOf = [&index](const std::string& file) {
        const std::string before = index.substr(0, index.find(R"({"file":")" + file + '"'));
        return std::ranges::count(before, '\n') - 1;
    };
    EXPECT_THAT(index, HasSubstr(fmt::format(R"("whole/plate":{{"page":{},)", pageOf("art/whole-0.blocks"))));
    // The head alone would survive as blocks, as it does in the loose sheet, but follows the hair
    // to the PNG. It is the "1 more" of the message checked below.
    EXPECT_THAT(index, HasSubstr(fmt::format(R"("whole/head":{{"page":{},)", pageOf("art/whole-1.png"))));
    EXPECT_THAT(index, Not(HasSubstr("art/whole-2")));
    EXPECT_THAT(read("said"), testing::ContainsRegex(R"(art/whole-1.png: PNG [0-9]+x[0-9]+, spoilt as blocks: )"
                                                     R"(whole/hair \([^)]*\); 1 more, drawn in layers with them)"));
}

TEST_F(ResourceBuilderTest, BlocksKeepTheColourOfASoftEdgeInStepWithItsAlpha) {
    write("art/soft/sheet.svg", R"(<svg size="64" scale="1">
        <sprite name="glow"><circle r="30" fill="radial #fff #fff/0"/></sprite></svg>)");
    ASSERT_TRUE(build()) << read("errors");

    const std::optional<BlockImage> soft = BlockImage::load(pageFile("soft-0"));
    ASSERT_TRUE(soft);
    EXPECT_EQ(soft->format(), BlockImage::Format::Bc3);
    // The full page and its half-size copy; an opaque page has the first alone. Both are checked,
    // since averaging pixels for the smaller one could also part the colour from its alpha.
    ASSERT_EQ(soft->levelCount(), 2);
    for (int level = 0; level < 2; ++level) {
        const Image pixels = soft->decode(level);
        // Premultiplied: the clear corner stays clear, so that it adds no light, and the middle is white.
        EXPECT_EQ(pixels.at(0, 0), Rgba{}) << level;
        EXPECT_GT(pixels.at(pixels.size().x / 2, pixels.size().y / 2).r, 200) << level;
        // White as it fades: a colour below its alpha is a dark ring over anything light, one above it a bright
        // ring over anything dark.
        int worst = 0;
        for (int y = 0; y < pixels.size().y; ++y) {
            for (int x = 0; x < pixels.size().x; ++x) {
                const Rgba pixel = pixels.at(x, y);
                for (const int colour : {pixel.r, pixel.g, pixel.b}) {
                    // Premultiplied white has each colour equal to its alpha, so their difference
                    // is the whole error, and no reference picture is needed.
                    worst = std::max(worst, std::abs(colour - pixel.a));
                }
            }
        }
        EXPECT_LE(worst, 8) << level;
    }
}

// Cells are written as 64 bits in hexadecimal, the first cell in the highest bit and the last in
// the lowest. The squares of 20 pixels lie at 0 to 20 and 180 to 200 of the canvas, inside the
// first and last cell of 25, hence 8000000000000001. A sprite that fills every cell, or a small
// one, gets no "cells" at all: the patterns below demand the closing brace straight after "trim".
TEST_F(ResourceBuilderTest, MarksTheCellsOfASpriteThatHaveSomethingToDraw) {
    write("art/a/sheet.svg", R"(<svg size="200">
        <sprite name="corners"><path d="R-100-100 20 20" fill="#f00"/><path d="R80 80 20 20" fill="#f00"/></sprite>
        <sprite name="full"><path d="R-100-100 200 200" fill="#f00"/></sprite>
        <sprite name="small" size="40"><path d="R-20-20 5 5" fill="#f00"/><path d="R15 15 5 5" fill="#f00"/></sprite>
        </svg>)");
    ASSERT_TRUE(build()) << read("errors");

    const std::string index = read("out/sprites.json");
    // Eight by eight cells of 25 pixels, row by row from the top: the first and the last.
    EXPECT_THAT(index, HasSubstr(R"(,"cells":[8,8,"8000000000000001"]})"));
    EXPECT_THAT(index, testing::ContainsRegex(R"("a/full":\{[^}]*"trim":\[[^]]*\]\})"));
    EXPECT_THAT(index, testing::ContainsRegex(R"("a/small":\{[^}]*"trim":\[[^]]*\]\})"));
}

// The bed is 200 units wide and its icon 40 pixels, a fifth, so 100 units of height become 20
// pixels. The index still gives the icon the size of the bed in units, so that it can stand in for
// it at the same place.
TEST_F(ResourceBuilderTest, AnIconIsASmallCopyOnAPageOfItsOwn) {
    write("art/a/sheet.svg", R"(<svg size="200 100">
        <sprite name="bed" icon="40"><path d="R-100-50 200 100" fill="#f00"/></sprite>
        <sprite name="tree"><path d="R-100-50 200 100" fill="#0f0"/></sprite></svg>)");
    ASSERT_TRUE(build()) << read("errors");

    const std::string index = read("out/sprites.json");
    EXPECT_THAT(index, HasSubstr(R"("a/bed":{"page":0,"rect":[2,2,200,100],"size":[200,100])"));
    EXPECT_THAT(index, HasSubstr(R"("a/tree":{"page":0,)"));
    // The same size in units, drawn 40 pixels wide.
    EXPECT_THAT(index, HasSubstr(R"("a/bed-icon":{"page":1,"rect":[2,2,40,20],"size":[200,100])"));
    EXPECT_THAT(index, Not(HasSubstr("a/tree-icon")));

    // A door on a canvas shared with its house: the copy is cut to the door, which takes its 40 pixels.
    write("art/a/sheet.svg", R"(<svg size="200 100" iconTrim="yes">
        <sprite name="door" icon="40"><path d="R50-20 10 20" fill="#f00"/></sprite></svg>)");
    ASSERT_TRUE(build()) << read("errors");
    // With iconTrim the longer side of the drawn part takes the 40 pixels: the door is 10 by 20
    // units, so it is drawn at 2 pixels a unit, about 20 by 40. The pattern leaves a pixel of play
    // for rounding at the edges.
    EXPECT_THAT(read("out/sprites.json"),
                testing::ContainsRegex(R"("a/door-icon":\{"page":1,"rect":\[2,2,2[01],(39|40)\],"size":\[1[01][.0-9]*,)"
                                       R"(2[01][.0-9]*\],"trim":\[0,0,)"));

    write("art/a/sheet.svg", R"(<svg size="20"><sprite name="bed" icon="0"><path d="R-5-5 10 10"/></sprite></svg>)");
    EXPECT_FALSE(build());
    EXPECT_THAT(read("errors"), HasSubstr("an icon is a positive number of pixels"));
}

TEST_F(ResourceBuilderTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    // The radius comes from shared.svg, so a change there has to redraw sheets whose own text
    // stayed the same.
    const std::string sheet = R"(<svg><sprite name="dot" size="9"><circle r="{radius}"/></sprite></svg>)";
    write("art/shared.svg", R"(<svg><let radius="3"/></svg>)");
    write("art/a/sheet.svg", sheet);
    write("art/b/sheet.svg", sheet);
    ASSERT_TRUE(build()) << read("errors");
    const fs::path page = pageFile("a-0");
    const auto drawnAt = fs::last_write_time(page);

    fs::remove_all(tempDir() / "content/art/b");
    ASSERT_TRUE(build());
    // The index must be written anew without b, yet a's page must not be touched. An unchanged
    // time of writing shows that it was not drawn again.
    EXPECT_EQ(fs::last_write_time(page), drawnAt);
    EXPECT_FALSE(fs::exists(pageFile("b-0")));
    EXPECT_THAT(read("out/sprites.json"), Not(HasSubstr("b/dot")));

    // Takes away the variable that the sheet uses, so drawing it fails.
    write("art/shared.svg", "<svg/>");
    EXPECT_FALSE(build());
    EXPECT_FALSE(build()) << "a failure must not be remembered as done";
    write("art/shared.svg", R"(<svg><let radius="2"/></svg>)");
    ASSERT_TRUE(build());
    // Drawn again, in blocks or, as the smaller dot may be spoilt by them, as a PNG.
    EXPECT_NE(fs::last_write_time(pageFile("a-0")), drawnAt);
}

TEST_F(ResourceBuilderTest, NamesTheFileAndLineOfAFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"<circle r=3/>", "3: error: Error parsing"},
        {"<blob/>", "3: error: unknown element or part 'blob'"},
        {R"(<circle r="{n+1}"/>)", "3: error: unknown variable 'n'"},
        {R"(<circle r="{1/0}"/>)", "3: error: bad expression"},
        {R"(<circle r="3" fill="rde"/>)", "3: error: unknown colour 'rde'"},
        {R"(<path d="O1 2"/>)", "3: error: path command O"},
        {R"(<g for="x,y in 1"/>)", "3: error: '1' does not fit"},
        {"<spiral/>", "1: error: a part draws itself"},
        {"<g/>", "2: error: dot draws nothing"},
        {R"(<circle r="3"/></sprite><sprite name="dot"><circle r="3"/>)", "3: error: there is another sprite a/dot"},
        {R"(<circle r="3"/></sprite><sprite name="odd" blocks="fin"><circle r="3"/>)",
         "3: error: blocks is \"keep\", \"fine\" or \"whole\""},
    };
    for (const auto& [drawing, message] : cases) {
        write("art/a/sheet.svg",
              "<svg size='9'><part id='spiral'><spiral/></part>\n<sprite name='dot'>\n" + drawing + "</sprite></svg>");
        EXPECT_FALSE(build()) << drawing;
        EXPECT_THAT(read("errors"), HasSubstr("a/sheet.svg:" + message));
    }
}

TEST_F(ResourceBuilderTest, RefusesAMapPictureThatItsCanvasCutsOff) {
    // A soft shadow whose rim reaches past the canvas, as under a fence.
    const auto sheet = [](int size) {
        return fmt::format(R"(<svg size="{}">
<sprite name="post"><ellipse cx="0" cy="6" rx="10" ry="6" fill="radial #000/.3 #000/0"/></sprite></svg>)",
                           size);
    };
    write("art/world/sheet.svg", sheet(20));
    EXPECT_FALSE(build());
    EXPECT_THAT(read("errors"), HasSubstr("world/sheet.svg:2: error: post is cut off by the edge of its canvas"));
    write("art/world/sheet.svg", sheet(40));
    EXPECT_TRUE(build()) << read("errors");
    // Elsewhere a picture may end at its edge, where it meets the next.
    fs::remove_all(tempDir() / "content/art/world");
    write("art/ui/sheet.svg", sheet(20));
    EXPECT_TRUE(build()) << read("errors");
}

TEST_F(ResourceBuilderTest, EffectsComeOutEquallyLoudWhateverTheirGains) {
    write("sounds/a.sounds", "faint\n  sine A5 gain=0.01\nstrong # a comment\n  horn F#5 gain=9\n"
                             "soft loudness=-6\n  sine A5\n");
    ASSERT_TRUE(build()) << read("errors");
    // Energy of the first 4410 samples, a tenth of a second, read from behind the 44 bytes of WAV
    // header. The sum starts from 0.0 and not 0 so that it is kept as a double; the squares would
    // soon overflow an int.
    const auto decibels = [this](const std::string& name) {
        const std::string wav = read("out/sounds/" + name + ".wav");
        std::vector<std::int16_t> samples(4410);
        std::memcpy(samples.data(), &wav.at(44), samples.size() * 2);
        return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0));
    };
    EXPECT_NEAR(decibels("strong"), decibels("faint"), 0.5);
    // The same note as "faint", so the requested 6 dB show almost exactly; "strong" is another
    // instrument and gets a wider margin.
    EXPECT_NEAR(decibels("soft"), decibels("faint") - 6, 0.1);
}

TEST_F(ResourceBuilderTest, AnEffectStopsOnceItsEchoHasDiedAwayAndEndsInSilence) {
    write("sounds/a.sounds", "ring room=1\n  bell A5 length=0.1\n");
    ASSERT_TRUE(build()) << read("errors");
    const std::string wav = read("out/sounds/ring.wav");
    std::vector<std::int16_t> samples((wav.size() - 44) / 2);
    std::memcpy(samples.data(), &wav.at(44), samples.size() * 2);
    // Compares by size without regard to sign, as the largest swing may be a negative one. The
    // subtraction-free abs of a 16-bit sample is an int, so -32768 is handled too.
    const auto loudest = [](auto from, auto to) {
        return std::abs(*std::max_element(from, to, [](int a, int b) { return std::abs(a) < std::abs(b); }));
    };
    const int peak = loudest(samples.begin(), samples.end());

    EXPECT_GT(samples.size(), 0.3 * 44100) << "the echo is cut off";
    EXPECT_LT(samples.size(), 0.7 * 44100) << "an inaudible tail is kept";
    // The last hundredth of a second may hold a thousandth of the peak, 60 dB below it, and one
    // step more for the division that rounds down: a peak of 20000 allows 21.
    EXPECT_LE(loudest(samples.end() - 441, samples.end()), peak / 1000 + 1);
    EXPECT_EQ(samples.back(), 0);
}

// At 120 beats a minute two bars of three beats last 3 seconds, or 3 * 44100 samples for each of
// two channels. The one note falls on the last beat, so sound in the first 1000 frames, where the
// score rests, can only be its end carried round to the start.
TEST_F(ResourceBuilderTest, ATuneIsCutToWholeBarsAndRingsOnIntoItsBeginning) {
    write("music/a.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nz3 | z2 c |\n");
    ASSERT_TRUE(build()) << read("errors");
    // Needs the oggdec tool on the path; it writes bare samples without a header, so all of the
    // file is sound.
    ASSERT_EQ(std::system(fmt::format("cd '{}' && oggdec -Q -R -o a.raw out/music/a.ogg", tempDir().string()).c_str()),
              0);
    const std::string raw = read("a.raw");
    std::vector<std::int16_t> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.data(), raw.size());
    ASSERT_EQ(samples.size(), 3 * 44100 * 2);
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 2000), 200);
}

// All four files are spoilt at once and all four must be named, so the program may not stop at the
// first fault. The last tune has a bar of four quarters in 3/4 time on its sixth line.
TEST_F(ResourceBuilderTest, BadSoundsAreReportedByFileAndLine) {
    write("sounds/a.sounds", "pop\n  kazoo A5\n");
    write("sounds/b.sounds", "pop\n  sine A5\n\n  sine A5 length=long\n");
    write("sounds/c.sounds", "pop\n  sine A5\npop\n  sine C5\n");
    write("music/d.abc", "X:1\nM:3/4\nL:1/4\nK:C\nc3 | c3 |\nc4 | c3 |\n");
    EXPECT_FALSE(build());
    for (const char* place : {"a.sounds:2:", "b.sounds:4:", "c.sounds:3:", "d.abc:6:"}) {
        EXPECT_THAT(read("errors"), HasSubstr(place));
    }
}

// Literals that stand side by side are joined into one text. Comments, variables, plain numbers
// and raw attributes give none. An entry that no source uses any longer, such as "Gone", is
// dropped, while the translator's comment and the text of a kept entry stay.
TEST_F(ResourceBuilderTest, TranslationsFollowTheSources) {
    write("../src/Hub.cpp", R"code(// Translation::_("Only a comment")
        show(Translation::_(
            "Say \"hi\", "
            "{name}"), Translation::_(variable), TRANSLATABLE("Play"));)code");
    write("screens/hub.xml", R"(<node><label text="Two\nlines"/><label text="5"/><label raw="Zovav"/></node>)");
    write("translations/de.po", "# A verb\nmsgid \"Play\"\nmsgstr \"Spie\"\n\"len\"\nmsgid \"Gone\"\nmsgstr \"Weg\"\n");

    ASSERT_TRUE(run("--update-translations")) << read("errors");
    EXPECT_THAT(read("content/translations/de.po"), testing::EndsWith(R"(
# A verb
#: src/Hub.cpp
msgid "Play"
msgstr "Spielen"

#: src/Hub.cpp
msgid "Say \"hi\", {name}"
msgstr ""

#: content/screens/hub.xml
msgid "Two\nlines"
msgstr ""
)"));

    write("../src/Hub.cpp", R"(TRANSLATABLE("Play");)");
    fs::remove_all(tempDir() / "content/screens");
    ASSERT_TRUE(build()) << read("errors");
    // The two lists run in step: a text and its translation share an index, after a first value
    // that is the file's own name. The catalogue still holds two untranslated entries, but no
    // source uses them now, so they neither stop the build nor reach the output.
    EXPECT_EQ(read("out/translations/keys.json"), "{\"values\": [\n\"keys\",\n\"Play\"\n]}\n");
    EXPECT_EQ(read("out/translations/de.json"), "{\"values\": [\n\"de\",\n\"Spielen\"\n]}\n");
}

TEST_F(ResourceBuilderTest, LevelLinesBecomeTheTextsOfACollection) {
    write("levels/col2.jsonl", "{\"level\":8,\"motif\":\"a\\\\b\"}\n{\"level\":9}\n");
    ASSERT_TRUE(build()) << read("errors");
    // Each line is kept as a string under its level number, so its quotes and backslashes are
    // escaped once more: the two backslashes of the source become four.
    EXPECT_EQ(read("out/collections/json/col2"),
              R"({"levels":{"8":"{\"level\":8,\"motif\":\"a\\\\b\"}","9":"{\"level\":9}"}})");

    for (const char* secondLine : {R"({"level":8})", R"({"moves":9})", R"({"level":9,"mov)"}) {
        write("levels/col2.jsonl", fmt::format("{{\"level\":8}}\n{}\n", secondLine));
        EXPECT_FALSE(build()) << secondLine;
        EXPECT_THAT(read("errors"), HasSubstr("col2.jsonl:2:"));
    }
}

TEST_F(ResourceBuilderTest, BadTranslationsAreReportedByFileAndLine) {
    write("../src/Hub.cpp", R"(Translation::_("Level {n}");)");
    const std::pair<const char*, const char*> cases[] = {
        {"\nmsgid \"Level {n}\"\nmsgstr \"Stufe\"", "de.po:2:"},
        {"msgid \"Level {n}\"\nmsgstr \"Stufe {n} {m}\"", "de.po:1:"},
        {"msgid \"Level {n}\"\nmsgstr \"Stufe {n}", "de.po:2:"},
        {"msgid \"A\"\nmsgstr \"B\"\nmsgid \"A\"\nmsgstr \"C\"", "de.po:3:"},
        {"msgid \"Level {n}\"\nmsgstr \"\"", "has no translation"},
        {"msgid \"Level {n}\"\nmsgstr \"Stufe 关 {n} ก\"", "de.po:1: error: the fonts lack ก (U+0E01)"},
    };
    // Faults in a text are reported at the line of its msgid, which the first case shows by a
    // blank line ahead of it; an unclosed string is reported at its own line.
    for (const auto& [catalogue, place] : cases) {
        write("translations/de.po", catalogue);
        EXPECT_FALSE(build()) << catalogue;
        EXPECT_THAT(read("errors"), HasSubstr(place));
    }

    // The German file is made good first, so that the unknown language is the one fault left.
    write("translations/de.po", "msgid \"Level {n}\"\nmsgstr \"Stufe {n}\"");
    write("translations/de_AT.po", "msgid \"Level {n}\"\nmsgstr \"Stufe {n}\"");
    EXPECT_FALSE(build());
    EXPECT_THAT(read("errors"), HasSubstr("de_AT.po:1: error: the game has no language de_AT"));
}

TEST_F(ResourceBuilderTest, RefusesAPriceListThatWouldGiveGoodsAway) {
    // Starts from the price list that ships with the game and spoils one row of it, so the other
    // rows have to pass for the expected message to be the right one.
    std::ostringstream shipped;
    shipped << std::ifstream(sourceDir() / "content/prices.txt").rdbuf();
    struct Case {
        std::string newRow, error;
    };
    for (const Case& fault : std::vector<Case>{
             {"", "[inner] lacks bomb_x3"},
             {"bomb_x3 0 bomb=3", "'0' is not a whole number of at least 1"},
             {"bomb_x3 500 stripes=3", "must hold bomb"},
             {"bomb_x3 500 bombs=3", "unknown goods 'bombs'"},
             {"bomb_x1 500 bomb=3", "'bomb_x1' is repeated"},
         }) {
        std::string prices = shipped.str();
        const size_t row = prices.find("bomb_x3");
        // Swaps the text from the name to the end of its line and keeps the line end. If the list
        // no longer had this row, replace() would throw and fail the test.
        write("prices.txt", prices.replace(row, prices.find('\n', row) - row, fault.newRow));
        EXPECT_FALSE(build());
        EXPECT_THAT(read("errors"), HasSubstr(fault.error));
    }
}

} // namespace
} // namespace zovav
