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

/// Puts text number `index` of `keys` into the label, for the fit check to see every one.
bool showEach(std::string_view labelName, std::span<const std::string_view> keys, std::size_t index) {
    if (index > keys.size()) {
        return false;
    }
    Screen::find(labelName).front()->component<Label>()->setText(Translation::_(keys[index - 1]));
    return true;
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
    constexpr std::string_view kLessonLabel = "tutorialContent/plate/label";
    Gallery::Entry& lesson = gallery.add("texts/lesson", [kLessonLabel](Driver& driver) {
        driver.run("open shell/Tutorial-hand");
        showTightest(driver, kLessonLabel, lessonTexts());
    });
    lesson.next = [kLessonLabel](Driver& /*driver*/, std::size_t index) {
        return showEach(kLessonLabel, lessonTexts(), index);
    };
    const auto showTip = [](Driver& driver) {
        Gallery::all().get("shell/Loading").open(driver);
        driver.runSeconds(1);
        showTightest(driver, "textsLabel", LoadingBar::tips());
    };
    Gallery::Entry& tip = gallery.add("texts/tip", showTip);
    tip.seconds = 0;
    tip.next = [](Driver& /*driver*/, std::size_t index) { return showEach("textsLabel", LoadingBar::tips(), index); };
}

} // namespace zovav
