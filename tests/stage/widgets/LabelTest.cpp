/*
 * Tests how text is broken into lines, shrunk, cut, styled and drawn. Line breaks and the cut with
 * an ellipsis are checked on TextLayout directly, while fitting, sizing and drawing go through a
 * label shown on the stage. Room and expected widths are mostly measured with the layout itself,
 * so that the cases need no glyph sizes. Checks of what is drawn fill a DrawList and tell
 * underlines from letters by whether a batch has a texture.
 */
#include "stage/widgets/Label.h"
#include "stage/StageFixture.h"
#include "stage/draw/DrawList.h"
#include "stage/text/TextLayout.h"
#include "stage/text/Utf8.h"

namespace zovav {
namespace {

using LabelTest = StageFixture;

/// The laid-out text with "|" between its lines.
std::string linesOf(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A new line shows as a change of pen height between neighbours, so the separator goes
        // before the first glyph of the next line. Empty text has no glyphs and gives an empty
        // string.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) {
            text += U'|';
        }
        text += layout.glyphs[i].styled.character;
    }
    return encodeUtf8(text);
}

// Measures with the default layout options, so comparing the result with a label works only where
// these give its letters the same size.
float widthOf(std::string_view text) {
    return TextLayout::of(withoutMarkup(text), {}).size.x;
}

TEST_F(LabelTest, LinesBreakWhereTheScriptAllows) {
    struct Case {
        const char* text;
        const char* widestLine;
        const char* expected;
    };
    // A space or newline stays on the line that it ends, and such a space needs no room: "one two
    // " is accepted where just "one two" fits. A "!" or "。" may not begin a line, so with room for
    // "a b" the "b" moves down to join its "!". A word without a place to break is split where the
    // room ends, as in "mmmm|mm".
    const Case cases[] = {
        {"one two three", "one two", "one two |three"},
        // A last word left alone takes company from the line above, which does not add a line.
        {"The hammer breaks whatever is in a cell.", "The hammer breaks whatever is in a",
         "The hammer breaks |whatever is in a cell."},
        {"one\ntwo", "one two", "one\n|two"},
        {"super-cube", "super-cu", "super-|cube"},
        {"a b ! c", "a b", "a |b ! |c"},
        {"in place 12, yes", "place 12,", "in |place 12, |yes"},
        {"12 000 coins", "12 000", "12 000 |coins"},
        {"猫猫猫猫猫", "猫猫", "猫猫|猫猫|猫"},
        {"猫猫猫。猫", "猫猫猫", "猫猫|猫。猫"},
        {"猫猫猫猫", "猫猫猫", "猫猫|猫猫"},
        {"ネコのコーナー", "ネコのコー", "ネコの|コーナー"},
        {"みんなで爆弾をつくろう", "みんなで爆弾を", "みんなで爆弾を|つくろう"},
        {"ぜんぶ集めよう", "ぜんぶ集め", "ぜんぶ|集めよう"},
        {"もう一度お試しください", "もう一度お試し", "もう一度|お試しください"},
        {"ばくだんばくだん", "ばくだん", "ばくだん|ばくだん"},
        {"おじいちゃんのおじいちゃん", "おじいちゃんのおじ", "おじいちゃんの|おじいちゃん"},
        {"猫猫猫\n猫", "猫猫猫", "猫猫猫\n|猫"},
        {"mmmmmm", "mmmm", "mmmm|mm"},
        {"", "m", ""},
    };
    for (const Case& test : cases) {
        const TextLayout layout =
            TextLayout::of(withoutMarkup(test.text), {.minFontSize = 40, .room = {widthOf(test.widestLine), 0}});
        EXPECT_EQ(linesOf(layout), test.expected);
    }
}

TEST_F(LabelTest, TextShrinksBeforeItSplitsAWordAndIsCutOnlyAtItsSmallest) {
    auto& label = *show(R"(<label size="300 100" fontSize="50" raw="Play"/>)").component<Label>();
    EXPECT_EQ(label.fittedFontSize(), 50);

    // At size 50 the word is wider than 300, so it has to shrink. A height under 60 shows that it
    // still stands on one line.
    label.setText("Einstellungen");
    EXPECT_LT(label.fittedFontSize(), 50);
    EXPECT_LT(label.textSize().y, 60);
    EXPECT_LE(label.textSize().x, 300.1f);
    EXPECT_FALSE(label.overflows());

    const std::string tooLong(200, 'm');
    // Two hundred letters do not fit at the smallest size either, which for this label is 25, half
    // of its 50.
    label.setText(tooLong);
    EXPECT_TRUE(label.overflows());
    EXPECT_EQ(label.fittedFontSize(), 25);
    EXPECT_LE(label.textSize().x, 300.1f);
    EXPECT_THAT(linesOf(TextLayout::of(withoutMarkup(tooLong), {.room = {100, 0}, .maxLines = 1})),
                testing::EndsWith("m…"));
}

TEST_F(LabelTest, ASideWithoutASizeFollowsTheText) {
    Node& box = show(R"(<node size="2000 100"><label id="text" left="0" right="0" raw="one two three four"/></node>)");
    const float oneLine = get("text").height();

    // Room for "three four" and one unit to spare for rounding: the text now breaks into "one two
    // " and "three four", which doubles the height.
    box.setWidth(widthOf("three four") + 1);
    runFrames();
    EXPECT_FLOAT_EQ(get("text").height(), 2 * oneLine);
    EXPECT_EQ(get("text").width(), box.width());
}

TEST_F(LabelTest, MarkupStylesTextAndEscapedTextStaysAsItIs) {
    // Colours nest: the first [-] leads from green back to red for "d", the second ends the red,
    // and the third has nothing left to close and is dropped. Five letters remain.
    const StyledText styled = parseMarkup("a[ff0000]b[u][00ff00]c[-]d[/u][-][-]e");
    ASSERT_EQ(styled.size(), 5u);
    EXPECT_EQ(styled[2].color, Color::rgb(0x00ff00));
    EXPECT_EQ(styled[3].color, Color::rgb(0xff0000));
    EXPECT_TRUE(styled[3].underlined);
    EXPECT_FALSE(styled[4].color || styled[4].underlined);
    // With eight digits the last pair is the alpha, here 0.
    EXPECT_EQ(parseMarkup("a[11223300]b")[1].color, Color::rgb(0x112233, 0));

    auto& label = *show("<label/>").component<Label>();
    // Brackets that form no tag stay, a byte that is not UTF-8 becomes U+FFFD, and escaped tags
    // come out as plain letters.
    label.setText("[1] [ \xff" + Label::escape(" [u][[ff0000]"));
    EXPECT_EQ(label.plainText(), "[1] [ \uFFFD [u][[ff0000]");
}

/// How wide the plain rectangles are that the stage draws, which for a label are its underlines.
float underlinedWidth() {
    DrawList list;
    StageFixture::stage().draw(list);
    float width = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture == nullptr) {
            width += batch.bounds.size().x;
        }
    }
    return width;
}

TEST_F(LabelTest, UnderlineMarkupDrawsALineUnderItsTextOnly) {
    auto& label = *show(R"(<label fontSize="40" raw="[u]mm[/u]mm"/>)").component<Label>();
    EXPECT_NEAR(underlinedWidth(), widthOf("mm"), 0.5f);

    label.setText(Label::escape("[u]mm[/u]"));
    runFrames();
    EXPECT_EQ(underlinedWidth(), 0);
}

/// How many triangles the stage draws with pictures, which for a label are its letters.
size_t texturedTriangles() {
    DrawList list;
    StageFixture::stage().draw(list);
    size_t count = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        count += batch.texture ? batch.indices.size() / 3 : 0;
    }
    return count;
}

TEST_F(LabelTest, AClearColourKeepsTheRoomOfLettersItDoesNotDraw) {
    auto& label = *show(R"(<label fontSize="40" outline="3" raw="mm"/>)").component<Label>();
    // The count for two outlined letters. The last text has four, two of them clear, and must
    // match this count while being as wide as "mmmm".
    const size_t drawn = texturedTriangles();
    label.setText("mmmm");
    const float width = label.textSize().x;
    label.setText("mm[00000000]mm[-]");
    runFrames();
    EXPECT_EQ(texturedTriangles(), drawn);
    EXPECT_NEAR(label.textSize().x, width, 0.5f);
}

} // namespace
} // namespace zovav
