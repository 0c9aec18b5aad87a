/*
 * Lets tools open a level from its text, with a chosen assistance or with a solver making the
 * moves, and read the board back. The open calls build their parameters with `getLevelTask` and go
 * through `openLevelScene`, which remembers the scene for `serializeTable`. The remaining calls
 * change the current player's data or open the hub.
 */
#include "level/SolverSceneApi.h"

#include "backend/client/Api.h"
#include "economy/store/AssistanceLevelManager.h"
#include "level/LevelManager.h"
#include "level/LevelSceneLoader.h"
#include "level/features/MainLevelInfoExtra.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/solver/ConsoleSolver.h"

namespace zovav {

LevelScene::Params SolverSceneApi::getLevelTask(std::string_view levelText, LevelAssistanceType assistanceType,
                                                AssistanceLevel assistanceLevel) {
    const std::shared_ptr<const LevelInfo> level = SolverApi::readLevel(levelText, assistanceType).levelInfo;
    // An unplayable level throws here, before any scene is opened, so the caller learns the
    // reason.
    if (const std::optional<std::string> problem = level->findProblem()) {
        throw LevelError(*problem);
    }
    return {.level = std::make_shared<MainLevelInfoExtra>(level, assistanceType, assistanceLevel), .noTaskPopUp = true};
}

void SolverSceneApi::openLevelScene(const LevelScene::Params& params) {
    // `lastScene_` is set only once the scene is there; until then it still refers to the one
    // before, if any.
    LevelSceneLoader::openSceneSync(params, [](LevelScene& scene) { Instance().lastScene_ = &scene; });
}

void SolverSceneApi::openLevelWithType(std::string_view levelText, LevelAssistanceType assistanceType) {
    openLevelScene(getLevelTask(levelText, assistanceType, AssistanceLevel::Normal));
}

void SolverSceneApi::openLevelWithLevel(std::string_view levelText, AssistanceLevel assistanceLevel) {
    // Here the type follows from the assistance level, while `openLevelWithType` takes the type
    // and fixes the level at `Normal`.
    const LevelAssistanceType type = AssistanceLevelManager::getAssistanceTypeByLevel(assistanceLevel);
    openLevelScene(getLevelTask(levelText, type, assistanceLevel));
}

void SolverSceneApi::showSolver(std::string_view levelText, LevelAssistanceType assistanceType,
                                SolverStrategyName name) {
    LevelScene::Params params = getLevelTask(levelText, assistanceType, AssistanceLevel::Normal);
    // The custom input has to be set before the scene is opened, as it travels in the parameters.
    params.customInput = ConsoleSolver::getInteractiveInput(SolverApi::createSolverStrategyByName(name));
    openLevelScene(params);
}

std::optional<std::string> SolverSceneApi::serializeTable() {
    const LevelScene* scene = Instance().lastScene_.get();
    // There is no board to report before the first scene, after the scene has gone, or while it
    // has no game yet.
    if (!scene || !scene->hasGame()) {
        return std::nullopt;
    }
    return scene->manager().serializeTable();
}

void SolverSceneApi::unlockAllCollections() {
    constexpr int kLevels = 1000;
    constexpr int kScore = 1000;
    std::vector<int>& scores = Api::Instance().currentPlayer().level;
    // The scores are appended and existing ones stay: a player with 20 entries ends up with 1020.
    scores.insert(scores.end(), kLevels, kScore);
}

void SolverSceneApi::updateBoosterQuantityForSolver() {
    constexpr int kPlenty = 99;
    std::vector<int>& boosters = Api::Instance().currentPlayer().boosters;
    // Makes room for the two writes below without ever shrinking the list: 0 or 1 entries become
    // 2, and 5 stay 5.
    boosters.resize(std::max<std::size_t>(boosters.size(), 2));
    boosters[static_cast<int>(Booster::Bomb)] = kPlenty;
    boosters[static_cast<int>(Booster::Stripes)] = kPlenty;
    // The vector was changed in place, so the change has to be announced separately.
    Api::Instance().notifyPlayerUpdated();
}

void SolverSceneApi::openCollection() {
    LevelManager::openChooseLevelScene();
}

} // namespace zovav
