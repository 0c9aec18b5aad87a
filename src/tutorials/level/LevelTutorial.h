#pragma once

#include "economy/wallet/boosters/BoosterButton.h"
#include "framework/core/Singleton.h"
#include "match3/engine/board/GameMove.h"
#include "shell/tutorial/Tutorial.h"
#include "tutorials/level/LevelLessons.h"

#include <set>

namespace zovav {

class GameScene;
class ISceneLayer;
class LevelScene;

/// The levels whose lessons the player has skipped since the game started: a retry does not show them again.
class SkippedLessons : public Singleton<SkippedLessons> {
public:
    bool contains(int level) const { return levels_.contains(level); }
    void add(int level) { levels_.insert(level); }

private:
    std::set<int> levels_;
};

/// Plays a level's lesson, step by step. Nothing of it is stored, so it runs on every attempt, but for those that
/// follow a skip in the same run of the game. It lives on the scene's node, and goes on counting moves for the funnel
/// after it has ended.
class LevelTutorial : public Component {
public:
    /// The round or oval hole of a step that shows one widget, in the units of the layer it lies on.
    struct CircleConfig {
        glm::vec2 center{};
        /// Across and up; equal for a circle.
        glm::vec2 radius{};

        static CircleConfig createCircle(float x, float y, float radius) { return {{x, y}, {radius, radius}}; }
    };

    /// Starts the lesson of the scene's level, if it is a main level that has one.
    static void startTutorials(LevelScene& scene);

    /// Where the centre of `object`'s rectangle lies in the scene.
    static glm::vec2 getCenterPosition(const GameScene& scene, const Node& object);
    /// A step over `layer` that leaves the circle clear, with the guide saying `text`.
    /// Null if the template is wrong, which is logged.
    static Tutorial* createCircleOverlayStatic(ISceneLayer& layer, std::string_view templateName, std::string_view text,
                                               const CircleConfig& circle, const TutorialConfig& config);

    LevelTutorial(LevelScene& scene, const LevelLesson& lesson);

    bool isEnded() const { return status_.finished(); }
    /// Null while a move plays, and after the end.
    Tutorial* activeOverlay() const { return activeOverlay_.get(); }
    /// What the overlay leaves lit, on the screen.
    std::vector<Rect> litAreas() const;
    /// Whether the step on screen shows cells of the board, rather than a button or the aims.
    bool showsCells() const;

protected:
    void onUpdate(float /*seconds*/) override { followTargets(); }

private:
    void start();
    void showStep();
    void show(const BoardStep& step);
    void show(const SpecialFruitStep& step);
    void show(const BoosterStep& step);
    void show(const AimsStep& step);
    /// False, with the tutorial ended, if the template is wrong.
    bool addOverlay(std::string_view design, std::string_view text, const TutorialConfig& config);
    void hideOverlay();
    void followTargets();
    Rect holeArea() const;

    void onMove();
    void onMovePlayed();
    void advance();
    void skip();
    /// Skip was pressed, rather than a step's last button.
    void skipByPlayer();
    void onEnd();

    const LevelLesson::Step& step() const;

    LevelScene& scene_;
    const LevelLesson& lesson_;
    TutorialStatus status_;
    Handle<Tutorial> activeOverlay_;
    /// The hint for the board as it stands, which the steps hide.
    std::optional<GameMove> hintInfoBeforeTutorial_;
    size_t movesMade_ = 0;

    // What the step on screen shows: cells with a hand, or a hole round a widget.
    std::vector<Point> openCells_;
    Point handCell_;
    Handle<Node> holeTarget_;
    Handle<BoosterButton> spotlit_;
    /// Half the hole's size round the target's pivot, in its units.
    glm::vec2 holeRadius_{};
};

} // namespace zovav
