// Doing as a level's tutorial says.

#include "autoplay/Screen.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "level/scene/BoosterPanel.h"
#include "level/scene/LevelScene.h"
#include "level/scene/ScorePanel.h"
#include "match3/presentation/BasicAnimation.h"
#include "tutorials/level/GuidePlacement.h"
#include "tutorials/level/LevelTutorial.h"

#include <glm/common.hpp>

namespace zovav {
namespace {

/// Long enough for the guide to have grown to her size.
constexpr float kSettleSeconds = 0.7f;

LevelTutorial* findTutorial() {
    const GameScene* scene = GameScene::activeScene();
    return scene ? scene->node().component<LevelTutorial>() : nullptr;
}

/// A piece keeps clear of its cell's edge, which a bubble's shadow may reach.
constexpr float kPieceInset = 8;

/// What the player must see while any step is shown. The boosters take no taps meanwhile, but for the one that a
/// step shows.
std::vector<std::pair<std::string, Rect>> panels(const LevelScene& scene) {
    std::vector<std::pair<std::string, Rect>> panels;
    for (const Node* panel : {scene.panel->aims->node().findNode("ordersFrame"), &*scene.panel->movesSprite}) {
        if (panel->isActiveInTree()) {
            panels.emplace_back(panel->name(), panel->worldRect());
        }
    }
    return panels;
}

/// What the guide must keep off while a step is about the board.
std::vector<std::pair<std::string, Rect>> pieces(const LevelScene& scene) {
    std::vector<std::pair<std::string, Rect>> pieces;
    for (const Point cell : scene.boosterPanel->getPointsEligibleForBooster()) {
        const Rect area = cellArea(*scene.animation, cell);
        pieces.emplace_back(fmt::format("piece at {} {}", cell.x, cell.y),
                            Rect{area.min + kPieceInset, area.max - kPieceInset});
    }
    return pieces;
}

void checkGuideIsClear(const LevelScene& scene, const LevelTutorial& tutorial) {
    TutorialContent& content = *tutorial.activeOverlay()->content;
    const Node& guide = content.girl()->node();
    const Rect screen = content.node().worldRect();
    // Less a little for rounding.
    const float margin = TutorialContent::EDGE_MARGIN - 0.5f;
    const Rect inside{screen.min + margin, screen.max - margin};
    const std::vector<Rect> lit = tutorial.litAreas();
    std::vector<std::pair<std::string, Rect>> kept = panels(scene);
    std::vector<std::pair<std::string, Rect>> guideKept = kept;
    // On a screen narrower than 16:9 she may stand over the board's edge, rather than shrink past reading; and a
    // step about a button may need her over the darkened board.
    if (tutorial.showsCells() && screen.width() > screen.height() * GuidePlacement::ROOMY_ASPECT) {
        std::ranges::move(pieces(scene), std::back_inserter(guideKept));
    }
    // The pointer is left out: it stands where the step says, and its box is much larger than the hand. The skip
    // button keeps to the top edge, over the board's top row if need be.
    for (const Node* part : {guide.findNode("figure"), guide.findNode("plate"), guide.findNode("continueButton"),
                             &content.skipButton->node()}) {
        if (!part || !part->isActiveInTree()) {
            continue;
        }
        const Rect rect = part->worldRect();
        if (std::ranges::any_of(lit, [&](const Rect& area) { return rect.overlaps(area); })) {
            throw ScriptFailure(fmt::format("'{}' covers what the tutorial shows", part->name()));
        }
        for (const auto& [name, area] : part == &content.skipButton->node() ? kept : guideKept) {
            if (rect.overlaps(area)) {
                throw ScriptFailure(fmt::format("'{}' covers the {}", part->name(), name));
            }
        }
        // At rest: a pulsing button swells into the margin, which is there for it.
        const Rect resting = Rect::centered(rect.center(), rect.size() / glm::abs(part->scale()));
        if (part != &content.skipButton->node() && resting.intersected(inside) != resting) {
            throw ScriptFailure(fmt::format("'{}' comes too near the screen's edge", part->name()));
        }
        if (rect.intersected(screen) != rect) {
            throw ScriptFailure(fmt::format("'{}' reaches off the screen", part->name()));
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
        checkGuideIsClear(dynamic_cast<const LevelScene&>(driver.scene()), tutorial);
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
