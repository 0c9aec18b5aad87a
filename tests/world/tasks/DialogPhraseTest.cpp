/*
 * Checks how a line of dialog markup is cut into coloured parts and pauses, and how it is then
 * typed into a label letter by letter. The first tests ask the parser directly for the text at a
 * given number of visible letters. The fixture further down puts a typer on a label, moves time on
 * with runFrame, and reads the outcome from the label and from two counters that rise through
 * callbacks.
 */
#include "world/tasks/dialogs/DialogPhraseTyper.h"

#include "backend/client/Api.h"
#include "stage/StageFixture.h"
#include "stage/widgets/Label.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using Mode = MDialogPhraseParser::Mode;

SerDialogPhrase phrase(std::string text) {
    SerDialogPhrase made;
    made.text = std::move(text);
    made.isTranslated = true;
    return made;
}

std::string widgetry(std::string_view text, int visible) {
    return MDialogPhraseParser(text, Mode::Widgetry).getFormattedPhrase(visible);
}

TEST(MDialogPhraseParserTest, CutsColouredPartsAndRendersAnyPrefix) {
    const MDialogPhraseParser parser("Hello *1*there** again|!", Mode::Widgetry);
    // The switches and the bar add nothing to the length: 6 letters in "Hello ", 5 in "there", 6
    // in " again" and 1 for the exclamation mark make 18. The bar's pause is kept at the letter
    // that follows it, number 18.
    EXPECT_EQ(parser.getLength(), 18);
    ASSERT_EQ(parser.parts().size(), 3u);
    EXPECT_EQ(parser.parts()[1].min, 6);
    EXPECT_EQ(parser.parts()[1].max, 11);
    EXPECT_EQ(parser.getPause(18), 1);
    EXPECT_EQ(parser.getFullPhrase(), "[884a05]Hello [-][098200]there[-][884a05] again![-]");
    EXPECT_EQ(parser.getFormattedPhrase(8), "[884a05]Hello [-][098200]th[-]");
    EXPECT_EQ(parser.getFormattedPhrase(0), "[884a05][-]");

    // In this mode a pause is written out as text and closes the colour group around it, so the
    // same colour is opened anew for the exclamation mark.
    EXPECT_EQ(MDialogPhraseParser("Hello *1*there|!", Mode::Engine).getFullPhrase(),
              "<color=#884a05>Hello </color><color=#098200>there</color><color=grey>(pause)</color>"
              "<color=#098200>!</color>");
}

TEST(MDialogPhraseParserTest, ReadsTheMarkupAtItsEdges) {
    const std::vector<std::pair<std::string_view, std::string>> cases{
        {"*a*x", "[884a05]x[-]"},                // a letter is no digit
        {"*7*x", "[000000]x[-]"},                // colours 5 and up are black
        {"a***2*b", "[884a05]a[-][003d82]b[-]"}, // no empty group between two switches
        {"ab*", "[884a05]ab*[-]"},               // a last asterisk is a letter
        {"ab*c", "[884a05]ab*c[-]"},             // and so is one that starts no whole form
        {"a [b", "[884a05]a [[b[-]"},            // the label's own codes cannot be written
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(widgetry(text, 99), expected) << text;
    }

    const MDialogPhraseParser pauses("a||b c", Mode::Widgetry);
    EXPECT_EQ(pauses.getPause(2), 2);
    EXPECT_EQ(pauses.getPause(1), 0);
    EXPECT_TRUE(pauses.getWaitLetter(2));
    EXPECT_FALSE(pauses.getWaitLetter(3)); // white space costs no time
    EXPECT_FALSE(pauses.getWaitLetter(0));
    EXPECT_FALSE(pauses.getWaitLetter(9));
}

class DialogPhraseTest : public StageFixture {
protected:
    // Members are initialised in the order of their declaration, so the label must stay above the
    // typer that is added to its node.
    Label& label = *show(R"(<label size="900 200"/>)").component<Label>();
    DialogPhraseTyper& typer = label.node().add<DialogPhraseTyper>();
    int moves = 0;
    int finishes = 0;

    void SetUp() override {
        typer.signalOnFinishedTyping.add(&typer, [this] { ++finishes; });
    }

    void type(std::string text) {
        typer.typePhrase(phrase(std::move(text)), [this] { ++moves; });
    }

    std::string shown() const { return label.plainText(); }
};

TEST_F(DialogPhraseTest, NamesGoInAsTheyAreWritten) {
    // This must run before currentPlayer() is called: the same markers give placeholders here and
    // Friend and Dog after it.
    EXPECT_EQ(widgetry("Hi {name}, {dog}!", 99), "[884a05]Hi PLAYER_NAME, DOG_NAME![-]");

    Player& player = Api::Instance().currentPlayer();
    EXPECT_EQ(widgetry("Hi {name} and {dog}", 99), "[884a05]Hi Friend and Dog[-]");
    player.nickname = "*1*Ann||a [ff0000]{dog}";
    player.petName = "**Rex|";
    const MDialogPhraseParser parser("{name}: *2*{dog}|!", Mode::Widgetry);
    EXPECT_EQ(parser.getFullPhrase(), "[884a05]*1*Ann||a [[ff0000]{dog}: [-][003d82]**Rex|![-]");
    // Names count letter for letter, markup included: 23 for the nickname, 2 for the colon and
    // blank, 6 for the pet's name and 1 for the exclamation mark. The bracket that is written
    // doubled counts once.
    EXPECT_EQ(parser.getLength(), 32);
    EXPECT_EQ(parser.getPause(32), 1);
    EXPECT_EQ(parser.getPause(5), 0);
}

TEST_F(DialogPhraseTest, TypesLetterByLetterWithPausesAndWaitsForATap) {
    type("ab|| c");
    EXPECT_EQ(shown(), "");
    runFrame(0.011f);
    EXPECT_EQ(shown(), "a");
    runFrame(0.011f);
    EXPECT_EQ(shown(), "ab");
    runFrame(0.2f);
    EXPECT_EQ(shown(), "ab"); // the blank waits two pauses
    runFrame(0.201f);
    EXPECT_EQ(shown(), "ab ");
    runFrame(0.02f);
    runFrame(0.02f);
    EXPECT_EQ(shown(), "ab c");
    EXPECT_FALSE(typer.isTyping());
    EXPECT_EQ(finishes, 1);
    runFrame(1);
    EXPECT_EQ(moves, 0); // a typed phrase stays until a tap
    typer.skip();
    typer.skip();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(shown(), "ab c");
}

TEST_F(DialogPhraseTest, ATapCompletesALongTextAndMovesOnNearItsEnd) {
    // Of 20 letters, 11 typed leave the tap to complete the text and no more, while at 12, or 60
    // percent, the same tap also moves on.
    for (const auto& [typed, movesOn] : std::vector<std::pair<int, bool>>{{11, false}, {12, true}}) {
        type("abcdefghijklmnopqrst");
        moves = 0;
        for (int i = 0; i < typed; ++i) {
            runFrame(0.0101f);
        }
        EXPECT_EQ(shown().size(), static_cast<size_t>(typed));
        typer.skip();
        EXPECT_EQ(shown(), "abcdefghijklmnopqrst");
        EXPECT_EQ(moves, movesOn ? 1 : 0) << typed;
    }
}

TEST_F(DialogPhraseTest, ANewPhraseOrACleanEndsTheWaitsOfTheLastOne) {
    type("first phrase");
    runFrame(0.011f);
    type("xy");
    runFrame(0.011f);
    runFrame(0.011f);
    runFrame(0.011f);
    EXPECT_EQ(shown(), "xy");
    runFrame(0.5f);
    EXPECT_EQ(shown(), "xy");
    // The first phrase was cut off after one letter, so this one finish belongs to the second. A
    // wait left over from the first would have changed the text or added a finish.
    EXPECT_EQ(finishes, 1);

    type("gone soon");
    runFrame(0.011f);
    typer.clean();
    runFrame(0.5f);
    EXPECT_EQ(shown(), "");
    typer.skip();
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(DialogPhraseTest, AShortPhraseIsPaddedInvisibly) {
    typer.minTextLength = 30;
    type("abcdefghijklmnopqrstuvwxy");
    typer.finishTyping();
    // 25 letters fall 5 short of 30 and get two pairs of blank and underscore. The minimum of 20
    // further down is already met, so nothing follows the closing code there.
    EXPECT_THAT(label.text(), testing::EndsWith("[-][00000000] _ _"));
    typer.minTextLength = 20;
    type("abcdefghijklmnopqrstuvwxy");
    typer.finishTyping();
    EXPECT_THAT(label.text(), testing::EndsWith("y[-]"));
}

} // namespace
} // namespace zovav
