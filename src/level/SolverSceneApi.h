#pragma once

#include "framework/core/Singleton.h"
#include "level/scene/LevelScene.h"
#include "match3/solver/SolverApi.h"

namespace zovav {

/// The half of `SolverApi` that needs a screen: it opens a level given as text, to play or to watch being solved.
/// A level that is damaged or cannot be played throws `LevelError`.
class SolverSceneApi : public Singleton<SolverSceneApi> {
public:
    /// The level with no starting boosters and no opening pop-up.
    static LevelScene::Params getLevelTask(std::string_view levelText, LevelAssistanceType assistanceType,
                                           AssistanceLevel assistanceLevel);

    static void openLevelScene(const LevelScene::Params& params);
    static void openLevelWithType(std::string_view levelText, LevelAssistanceType assistanceType);
    static void openLevelWithLevel(std::string_view levelText, AssistanceLevel assistanceLevel);

    /// The solver plays the level, slowly enough to watch.
    static void showSolver(std::string_view levelText, LevelAssistanceType assistanceType, SolverStrategyName name);

    /// The board of the scene last opened here; nothing if it has gone, or its game has not begun.
    static std::optional<std::string> serializeTable();

    /// Moves the player on by a thousand levels, until the record is next replaced.
    static void unlockAllCollections();

    /// Gives the player 99 of both level boosters, until the record is next replaced.
    static void updateBoosterQuantityForSolver();

    /// Back to the hub.
    static void openCollection();

private:
    Handle<LevelScene> lastScene_;
};

} // namespace zovav
