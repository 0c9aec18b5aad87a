#include <algorithm>

#include "autoplay/Screen.h"
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "framework/text/Translation.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/LoadingBar.h"
#include "shell/tutorial/TutorialPieces.h"
#include "tutorials/level/LevelLessons.h"
#include "tutorials/level/LevelTutorial.h"

namespace zovav {
namespace {

/// A guide's text goes through her, as the game's does, so that her bubble fits it.
void setText(Label& label, std::string_view key) {
    if (auto* guide = label.node().findAbove<TutorialGirl>()) {
        guide->setText(Translation::_(key));
        return;
    }
    label.setText(Translation::_(key));
}

/// The text that the label has the most trouble holding in the active language, which it is left with.
std::string_view showTightest(Driver& driver, std::string_view labelName, std::span<const std::string_view> keys) {
    driver.waitUntil(labelName, [&] { return !Screen::find(labelName).empty(); });
    Label& label = *Screen::find(labelName).front()->component<Label>();
    const auto fittedSize = [&label](std::string_view key) {
        setText(label, key);
        return label.overflows() ? 0 : label.fittedFontSize();
    };
    const std::string_view tightest = std::ranges::min(keys, {}, fittedSize);
    setText(label, tightest);
    return tightest;
}

/// Puts text number `index` of `keys` into the label, for the fit check to see every one.
bool showEach(std::string_view labelName, std::span<const std::string_view> keys, std::size_t index) {
    if (index > keys.size()) {
        return false;
    }
    setText(*Screen::find(labelName).front()->component<Label>(), keys[index - 1]);
    return true;
}

std::string_view stepText(const LevelLesson::Step& step) {
    return std::visit([](const auto& kind) { return kind.text; }, step);
}

std::vector<std::string_view> lessonTexts() {
    std::vector<std::string_view> texts;
    for (const LevelLesson& lesson : LevelSceneTutorials::all()) {
        std::ranges::transform(lesson.steps, std::back_inserter(texts), stepText);
    }
    return texts;
}

/// The level whose lesson says it.
int lessonLevel(std::string_view text) {
    for (const LevelLesson& lesson : LevelSceneTutorials::all()) {
        if (std::ranges::any_of(lesson.steps, [&](const auto& step) { return stepText(step) == text; })) {
            return lesson.level;
        }
    }
    throw ScriptFailure(fmt::format("no lesson says '{}'", text));
}

} // namespace

/// The labels that show one of many texts.
void addTextsGallery(Gallery& gallery) {
    constexpr std::string_view kLessonLabel = "tutorialContent/plate/label";
    Gallery::Entry& lesson = gallery.add("texts/lesson", [kLessonLabel](Driver& driver) {
        driver.run("open shell/Tutorial-hand");
        const std::string_view text = showTightest(driver, kLessonLabel, lessonTexts());
        // Then over the level that teaches it, whose board has the piece that it speaks of.
        driver.run(fmt::format("play-level {}", lessonLevel(text)));
        driver.waitUntil("the lesson", [] {
            const GameScene* scene = GameScene::activeScene();
            const LevelTutorial* tutorial = scene ? scene->node().component<LevelTutorial>() : nullptr;
            return tutorial && tutorial->activeOverlay();
        });
        setText(*Screen::find(kLessonLabel).front()->component<Label>(), text);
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
