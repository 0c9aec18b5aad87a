#include <algorithm>

#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/Screen.h"
#include "framework/text/Translation.h"
#include "shell/scenes/LoadingBar.h"
#include "tutorials/level/LevelLessons.h"

namespace zovav {
namespace {

/// Leaves the label with the text that it has the most trouble holding in the active language.
void showTightest(Driver& driver, std::string_view labelName, std::span<const std::string_view> keys) {
    driver.waitUntil(labelName, [&] { return !Screen::find(labelName).empty(); });
    Label& label = *Screen::find(labelName).front()->component<Label>();
    const auto fittedSize = [&label](std::string_view key) {
        label.setText(Translation::_(key));
        return label.overflows() ? 0 : label.fittedFontSize();
    };
    label.setText(Translation::_(std::ranges::min(keys, {}, fittedSize)));
}

std::vector<std::string_view> lessonTexts() {
    std::vector<std::string_view> texts;
    for (const LevelLesson& lesson : LevelSceneTutorials::all()) {
        for (const LevelLesson::Step& step : lesson.steps) {
            texts.push_back(std::visit([](const auto& kind) { return kind.text; }, step));
        }
    }
    return texts;
}

} // namespace

/// The labels that show one of many texts.
void addTextsGallery(Gallery& gallery) {
    gallery.add("texts/lesson", [](Driver& driver) {
        driver.run("open shell/Tutorial-hand");
        showTightest(driver, "tutorialContent/plate/label", lessonTexts());
    });
    const auto showTip = [](Driver& driver) {
        Gallery::all().get("shell/Loading").open(driver);
        driver.runSeconds(1);
        showTightest(driver, "textsLabel", LoadingBar::tips());
    };
    gallery.add("texts/tip", showTip).seconds = 0;
}

} // namespace zovav
