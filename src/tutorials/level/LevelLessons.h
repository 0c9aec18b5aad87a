#pragma once

#include "framework/util/Point.h"
#include "match3/engine/Booster.h"
#include "services/analytics/FirstSession.h"
#include "shell/tutorial/TutorialConfig.h"

#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace zovav {

/// Shows one group to tap, and lets no other cell be tapped.
struct BoardStep {
    std::vector<Point> figure;
    Point hand;
    /// Further cells that stay lit: what the tap will act on.
    std::vector<Point> open;
    TutorialHintPosition guide;
    std::string_view text;
    /// Which of the figure's cells the hint counts as the tapped one.
    int clickIndex = 0;
};

/// Shows the special fruit that the step before has made.
struct SpecialFruitStep {
    /// Where it comes to rest, for each column of the group.
    std::vector<Point> candidates;
    TutorialHintPosition guide;
    std::string_view text;
};

/// Points at a booster's button, which is free for the rest of the level.
struct BoosterStep {
    Booster booster;
    std::string_view text;
};

/// Lights up the aims, until any tap.
struct AimsStep {
    std::string_view text;
};

/// What one level teaches. Its cells fit that level's opening board and no other. Texts are translation keys.
struct LevelLesson {
    using Step = std::variant<BoardStep, SpecialFruitStep, BoosterStep, AimsStep>;

    /// What a new player's way through it reports; the lists go by the number of the move.
    struct Funnel {
        std::optional<FirstSessionEvent> onStart{};
        std::vector<FirstSessionEvent> onMove{};
        std::vector<FirstSessionEvent> onMovePlayed{};
    };

    int level;
    std::vector<Step> steps;
    Funnel funnel{};
};

/// The lessons of the main levels.
struct LevelSceneTutorials {
    /// By rising level.
    static std::span<const LevelLesson> all();
    /// Null for a level that teaches nothing.
    static const LevelLesson* find(int level);
};

} // namespace zovav
