/*
 * Walks through kLanguages and checks that each entry has a translation file, both legal pages and
 * a button in the language pop-up, then chooses Japanese to see that a tap really switches the
 * game. A language added to the list without one of these fails here.
 */
#include "framework/text/Languages.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "framework/text/Translation.h"
#include "platform/Environment.h"
#include "support/SourceDir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zovav {
namespace {

TEST(LanguagesTest, EveryLanguageHasItsTextsPagesAndAButtonThatChoosesIt) {
    Camera camera;
    Driver driver({.profileDir = sourceDir() / "tests/game/profiles"}, camera);
    driver.run("profile regular\nopen hub/LanguageSettingPopUp\nexpect-screen LanguageSettingPopUp");
    const std::filesystem::path& resources = environment().resourceDir;
    for (const Language& language : kLanguages) {
        const std::string code(language.code);
        EXPECT_TRUE(std::filesystem::exists(resources / "translations" / (code + ".json"))) << code;
        // The first language's pages are the ones that the others fall back on.
        const std::string suffix = code == kLanguages[0].code ? ".html" : "." + code + ".html";
        // For "de" the files are terms.de.html and privacy.de.html; the first language has plain
        // terms.html and privacy.html.
        for (const char* page : {"terms", "privacy"}) {
            EXPECT_TRUE(std::filesystem::exists(resources / "pages" / (page + suffix))) << page << suffix;
        }
        // The buttons are named by the language's code.
        driver.run(fmt::format("expect LanguageSettingPopUp/{}", code));
    }

    driver.run("tap LanguageSettingPopUp/ja\nexpect-screen ChooseLevelScene\nwait-loaded");
    EXPECT_EQ(Translation::Instance().language(), "ja");
}

} // namespace
} // namespace zovav
