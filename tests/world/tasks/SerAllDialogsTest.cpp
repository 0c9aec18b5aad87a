/*
 * Checks how the dialog book is read from JSON and written back. One test parses a literal book
 * and looks at what survived in the structs; the other fills structs by hand and compares the
 * exact text they write, then reads that text back and writes it again. The exact comparison makes
 * key order and left-out keys part of the format.
 */
#include "world/tasks/dialogs/SerAllDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zovav {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

SerAllDialogs readBook(std::string_view text) {
    SerAllDialogs book;
    book.fromJSON(JSONObject(text));
    return book;
}

TEST(SerAllDialogsTest, ReadsSpeakersOnlyWithAHero) {
    const SerAllDialogs book = readBook(R"({
      "d": [{"i": "welcome", "p": [
               {"t": "Hello!", "he": "happy", "hb": "garden", "hp": 1},
               {"t": "Hi", "h": "Granny", "he": "smile", "ti": 4},
               {"t": "Bye", "h": "Hero", "hp": 1, "a": [{"t": 3, "s3": "Wave"}]},
               {"t": "Oops", "a": [{"t": 3, "f1": "soon"}]}]},
            {"i": "second", "p": [{"t": "One"}]},
            {"i": "second", "p": []},
            {"p": [{"t": "lost"}]}],
      "h": [{"i": "Granny", "n": "Granny", "di": "granny", "e": [["happy"], ["smile", "a", "b"]]}]})");

    // Four entries leave two dialogs: the one without "i" is dropped, and both "second" entries
    // share one key.
    ASSERT_EQ(book.dialogs.size(), 2u);
    EXPECT_TRUE(book.getDialog("second")->phrases.empty()); // The later dialog with one id wins.
    EXPECT_EQ(book.getDialog("missing"), nullptr);
    // The entry ["happy"] names no image and is skipped, while ["smile", "a", "b"] keeps just its
    // first image.
    EXPECT_THAT(book.heroes.at("Granny").emojiImages, ElementsAre(Pair("smile", "a")));

    const auto& phrases = book.getDialog("welcome")->phrases;
    ASSERT_EQ(phrases.size(), 4u);
    // The first phrase gives an emoji, a background and position 1 but no "h", so all of them are
    // ignored and the position stays Left. The third has the same "hp" with a speaker and becomes
    // Right.
    EXPECT_EQ(phrases[0].hero, std::nullopt);
    EXPECT_EQ(phrases[0].heroEmoji, std::nullopt);
    EXPECT_EQ(phrases[0].heroBackground, std::nullopt);
    EXPECT_EQ(phrases[0].heroPosition, DialogHeroPosition::Left);
    EXPECT_EQ(phrases[1].heroPosition, DialogHeroPosition::Left);
    EXPECT_EQ(phrases[1].heroEmoji, "smile");
    EXPECT_EQ(phrases[1].taskId, 4);
    EXPECT_EQ(phrases[2].heroPosition, DialogHeroPosition::Right);
    EXPECT_EQ(phrases[2].actions[0].actionId(), "Wave");
    EXPECT_TRUE(phrases[3].actions.empty()); // Unreadable steps are dropped, not the book.
}

TEST(SerAllDialogsTest, WritesWhatItReads) {
    SerDialogPhrase phrase;
    phrase.text = "Look\nat\r the\tfountain";
    phrase.heroEmoji = "happy"; // Not written without a speaker.
    // A line feed becomes a space, while a carriage return and a tab vanish without one, which
    // joins "the" and "fountain".
    EXPECT_EQ(phrase.toJSON().ToString(), R"({"t":"Look at thefountain"})");
    phrase.hero = "Hero";
    EXPECT_EQ(phrase.toJSON().ToString(), R"({"t":"Look at thefountain","h":"Hero","he":"happy","hp":0})");

    SerDialogHero hero;
    hero.id = "Grandpa";
    EXPECT_EQ(hero.toJSON().ToString(), R"({"i":"Grandpa","n":null,"di":null,"e":[]})");
    hero.backgroundTypes["porch"] = static_cast<int>(DialogBackgroundType::FullScreen);
    // "bt" is missing from the text above because the map was still empty; one entry brings it in
    // as a pair of name and number.
    EXPECT_EQ(hero.toJSON().getArray("bt")->ToString(), R"([["porch",2]])");

    SerAllDialogs book;
    SerDialog dialog;
    dialog.id = "intro";
    dialog.phrases.push_back(phrase);
    book.dialogs["intro"] = dialog;
    book.heroes["Grandpa"] = hero;
    const std::string written = book.toJSON().ToString();
    // The phrase in memory still holds its line breaks and the one read back does not, so the
    // texts are compared and not the structs.
    EXPECT_EQ(readBook(written).toJSON().ToString(), written);
}

} // namespace
} // namespace zovav
