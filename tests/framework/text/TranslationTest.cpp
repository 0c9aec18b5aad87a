/*
 * Chooses a language from the saved setting or the locale, loads its texts and looks them up by
 * key. The fixture writes two parallel lists, keys and German texts, which are matched by
 * position. Loading runs through a task and is finished only once isInitDone() says so; until then
 * a lookup returns the key itself.
 */
#include "framework/text/Translation.h"

#include <fstream>

#include "framework/loading/LoadingTask.h"
#include "framework/text/Languages.h"
#include "platform/Environment.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

class TranslationTest : public AppTest {
protected:
    TranslationTest() {
        environment().resourceDir = tempDir();
        translation().setSupportedLanguages(languageCodes());
        translation().setLanguageSynonims(languageSynonyms());
        // The German list below is one entry shorter and has an empty third text, so "Shop" and
        // "Quit" have no translation.
        writeList("keys", R"("heading", "Play", "Quit", "{n} of {n} {unit}", "Shop")");
        writeList("de", R"("Titel", "Spielen", "", "{n} von {n} {unit}")");
    }

    static Translation& translation() { return Translation::Instance(); }

    void writeList(const std::string& name, std::string_view values) {
        std::filesystem::create_directories(tempDir() / "translations");
        std::ofstream(tempDir() / "translations" / (name + ".json")) << "{\"values\": [" << values << "]}";
    }

    void load() {
        LoadingTaskExecutor::execute(translation().getLoadingTask());
        // The task may finish later than execute() returns, so frames are run until the texts are
        // there.
        ASSERT_TRUE(runUntil([] { return translation().isInitDone(); }));
    }
};

TEST_F(TranslationTest, ChoosesTheLanguage) {
    // A saved language wins over the locale unless it is not a supported code, as with "d".
    // Otherwise synonyms apply, so ca gives es and uk gives ru, and en is the last resort.
    const struct {
        const char* locale;
        const char* stored;
        const char* expected;
    } cases[] = {
        {"pt_BR.UTF-8", "", "pt"},
        {"ca_ES@valencia", "", "es"},
        {"uk_UA", "", "ru"},
        {"ko_KR", "", "en"},
        {"zh_TW", "", "zh_CN"},
        {"zh_HK", "", "zh_CN"},
        {"zh_CN", "", "zh_CN"},
        {"C", "", "en"},
        {"", "", "en"},
        {"fr_FR", "de", "de"},
        {"fr_FR", "d", "fr"},
    };
    for (const auto& [locale, stored, expected] : cases) {
        environment().locale = locale;
        Translation::saveLanguage(stored);
        // Makes the next language() call choose again, so it has to come after the save.
        Translation::resetLanguage();
        EXPECT_EQ(translation().language(), expected) << locale << " " << stored;
    }
}

TEST_F(TranslationTest, PairsTextsWithKeysByPosition) {
    environment().locale = "de_DE";
    EXPECT_EQ(Translation::_("Play"), "Play");
    load();

    EXPECT_EQ(Translation::_("Play"), "Spielen");
    // "heading" stays as it is although the German list has "Titel" in its place: the first entry
    // is not used as a translation.
    for (const char* untranslated : {"heading", "Quit", "Shop", "Unknown"}) {
        EXPECT_EQ(Translation::_(untranslated), untranslated);
    }
    // An inserted value is not searched again, so its own {n} survives. {unit} has no argument and
    // stays too.
    EXPECT_EQ(Translation::_("{n} of {n} {unit}", {{"n", "{n}5"}}), "{n}5 von {n}5 {unit}");
}

TEST_F(TranslationTest, SwitchesLanguageAndSurvivesAMissingFile) {
    Translation::saveLanguage("fr");
    load();
    // Loading still completes without the file; the error is logged and keys stand in for the
    // texts.
    EXPECT_EQ(takeErrors("Can't load Resource translations/fr"), 1);
    EXPECT_EQ(Translation::_("Play"), "Play");

    Translation::saveLanguage("de");
    Translation::resetLanguage();
    // The reset also ends the loaded state, so load() is needed before German texts appear.
    EXPECT_FALSE(translation().isInitDone());
    load();
    EXPECT_EQ(Translation::_("Play"), "Spielen");
}

} // namespace
} // namespace zovav
