/*
 * Checks the lists of short lines that the heroes say: which lists there are, how a line is cut
 * into bubbles, that it is translated before it is cut, and that the lines are drawn evenly. The
 * draw() helper wraps one line in a list of its own, so the random choice has a single outcome,
 * and texts() turns the resulting dialog into plain strings to compare.
 */
#include "world/map/heroes/ShortPhrasesHolder.h"

#include "framework/loading/LoadingTask.h"
#include "framework/text/Translation.h"
#include "platform/Environment.h"
#include "support/AppTest.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>

namespace zovav {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> texts(const SerDialog& dialog) {
    std::vector<std::string> found;
    for (const SerDialogPhrase& phrase : dialog.phrases) {
        // The pieces come from a line that was already translated as a whole. Without the flag
        // each piece would be looked up again by itself.
        EXPECT_TRUE(phrase.isTranslated);
        EXPECT_EQ(phrase.getTranslatedText(), phrase.text.value_or("")); // Shown as it is, not translated again.
        found.push_back(phrase.text.value_or(""));
    }
    return found;
}

std::vector<std::string> draw(std::string line) {
    // The dialog is dereferenced unchecked, which holds because the list has one line; only an
    // empty list gives no dialog.
    return texts(*ShortPhraseList({std::move(line)}).getDialog());
}

class ShortPhrasesTest : public AppTest {};

TEST_F(ShortPhrasesTest, HoldsTheFifteenListsInTheirOrder) {
    const ShortPhrasesHolder& holder = ShortPhrasesHolder::Instance();
    const std::pair<std::string_view, std::size_t> expected[] = {
        {ShortPhrasesHolder::Hero_Welcome_Day1, 5}, {ShortPhrasesHolder::Hero_Welcome, 11},
        {ShortPhrasesHolder::Hero_Watering, 5},     {ShortPhrasesHolder::Hero_PlayTablet, 7},
        {ShortPhrasesHolder::Hero_MakeSelfie, 7},   {ShortPhrasesHolder::Hero_BushesTrees, 4},
        {ShortPhrasesHolder::Hero_Flowers, 7},      {ShortPhrasesHolder::Hero_Book, 5},
        {ShortPhrasesHolder::Hero_Fountains, 3},    {ShortPhrasesHolder::Hero_Bench, 4},
        {ShortPhrasesHolder::Hero_Phoning, 4},      {ShortPhrasesHolder::Hero_Sofas, 6},
        {ShortPhrasesHolder::Hero_Photos, 5},       {ShortPhrasesHolder::Hero_Clocks, 6},
        {ShortPhrasesHolder::Hero_Table, 5}};
    // Stops the test on a different count, since the loop below indexes ids() by the expected
    // table.
    ASSERT_EQ(holder.ids().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& [id, count] = expected[i];
        EXPECT_EQ(holder.ids()[i], id);
        const ShortPhraseList* list = holder.getDialogs(id);
        ASSERT_NE(list, nullptr) << id;
        EXPECT_EQ(list->list.size(), count) << id;
        for (const std::string& line : list->list) {
            // A bubble holds one to three pieces, none of them empty.
            const auto breaks = std::ranges::count(line, '/');
            EXPECT_LE(breaks, 2) << line;
            // A slash at either end or two in a row would produce an empty bubble, as "Trailing/"
            // does in the next test.
            EXPECT_FALSE(line.starts_with('/') || line.ends_with('/') || line.find("//") != std::string::npos) << line;
        }
    }
    EXPECT_EQ(holder.getDialogs("hero_missing"), nullptr);
    EXPECT_EQ(holder.getDialogs(""), nullptr);
}

TEST_F(ShortPhrasesTest, CutsALineIntoBubblesAtEverySlash) {
    // The cut itself has no upper limit; the three pieces at most are a rule for the shipped lines
    // only.
    EXPECT_THAT(draw("One/two/three/four"), ElementsAre("One", "two", "three", "four"));
    EXPECT_THAT(draw("I remember my first summer here./ It was great!"),
                ElementsAre("I remember my first summer here.", " It was great!"));
    EXPECT_THAT(draw("Hello, {name}!"), ElementsAre("Hello, {name}!"));
    EXPECT_THAT(draw("Trailing/"), ElementsAre("Trailing", ""));
    EXPECT_EQ(ShortPhraseList({}).getDialog(), std::nullopt);
}

TEST_F(ShortPhrasesTest, CutsTheTranslationWhereItBreaks) {
    environment().resourceDir = tempDir();
    environment().locale = "de_DE";
    Translation::Instance().setSupportedLanguages({"en", "de"});
    std::filesystem::create_directories(tempDir() / "translations");
    // The two files are matched by index: the text at position 1 here is the key for the one at
    // position 1 in de.json.
    std::ofstream(tempDir() / "translations" / "keys.json") << R"({"values": ["", "Tea first./Then work."]})";
    std::ofstream(tempDir() / "translations" / "de.json")
        << R"({"values": ["", "Erst Tee, dann/die Arbeit/, sagt Oma."]})";
    // The locale, the supported languages and both files are in place before the language is reset
    // and loaded.
    Translation::resetLanguage();
    LoadingTaskExecutor::execute(Translation::Instance().getLoadingTask());
    ASSERT_TRUE(runUntil([] { return Translation::Instance().isInitDone(); }));

    // The key has one slash and the German text two, at other places. Three pieces prove that the
    // whole line is translated first; cut first, "Tea first." would match no key.
    EXPECT_THAT(draw("Tea first./Then work."), ElementsAre("Erst Tee, dann", "die Arbeit", ", sagt Oma."));
}

TEST_F(ShortPhrasesTest, DrawsEveryLineAsOften) {
    const ShortPhraseList& fountains = *ShortPhrasesHolder::Instance().getDialogs(ShortPhrasesHolder::Hero_Fountains);
    std::map<std::string, int> seen;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        // Lines are told apart by their first bubble, so the count of three below also needs them
        // to begin differently.
        ++seen[fountains.getDialog()->phrases.front().text.value_or("")];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [line, count] : seen) {
        // 1000 draws are expected for each line. The standard deviation is about 26, so a margin
        // of 150 is nearly six of them and an even draw almost never fails.
        EXPECT_NEAR(count, kDraws / 3.0, 150) << line;
    }
}

} // namespace
} // namespace zovav
