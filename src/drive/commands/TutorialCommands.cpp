// Doing as a level's tutorial says.

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "level/scene/LevelScene.h"
#include "tutorials/level/LevelTutorial.h"

namespace zovav {
namespace {

/// Long enough for the guide to have grown to her size.
constexpr float kSettleSeconds = 0.7f;

LevelTutorial* findTutorial() {
    const GameScene* scene = GameScene::activeScene();
    return scene ? scene->node().component<LevelTutorial>() : nullptr;
}

void checkGuideIsClear(const LevelTutorial& tutorial) {
    const TutorialContent& content = *tutorial.activeOverlay()->content;
    const Node& guide = tutorial.activeOverlay()->content->girl()->node();
    for (const Rect& lit : tutorial.litAreas()) {
        for (const Node* part : {guide.findNode("figure"), guide.findNode("plate"), &content.skipButton->node()}) {
            if (part->worldRect().overlaps(lit)) {
                throw ScriptFailure(fmt::format("'{}' covers what the tutorial shows", part->name()));
            }
        }
    }
    if (guide.find<Label>("label")->overflows()) {
        throw ScriptFailure("the guide's text is cut short");
    }
}

/// Taps only where a player would: on the continue button, under the hand, or in the hole.
void obey(Driver& driver, const LevelTutorial& tutorial) {
    TutorialContent& content = *tutorial.activeOverlay()->content;
    const std::vector<Rect> lit = tutorial.litAreas();
    if (const auto& button = content.girl()->continueButton) {
        driver.tapAt(button->node().worldPosition());
    } else {
        driver.tapAt(lit.size() == 1 ? lit.front().center() : content.tutorialArrow->node().worldPosition());
    }
}

void followTutorial(Driver& driver, const Arguments& args) {
    driver.waitUntil("a level's tutorial", [] { return findTutorial() && !findTutorial()->isEnded(); });
    const LevelTutorial& tutorial = *findTutorial();
    for (int step = 1; !tutorial.isEnded(); ++step) {
        driver.runSeconds(kSettleSeconds);
        if (args.size() > 0) {
            driver.run(fmt::format("screenshot {}-{}", args.text(0), step));
        }
        checkGuideIsClear(tutorial);
        const Handle<Tutorial> shown = tutorial.activeOverlay();
        obey(driver, tutorial);
        driver.waitUntil(fmt::format("step {} of the tutorial to take its tap", step), [&] {
            return tutorial.isEnded() || (tutorial.activeOverlay() && tutorial.activeOverlay() != shown.get());
        });
    }
    driver.waitUntil("the guide to leave", [] { return Screen::find("tutorialContent").empty(); });
}

} // namespace

void addTutorialCommands(Commands& commands) {
    commands.add("follow-tutorial [PICTURE]",
                 "Taps where each step of the level's tutorial points, and fails if the guide is in the way",
                 Commands::Needs::Launched, followTutorial);
}

} // namespace zovav
