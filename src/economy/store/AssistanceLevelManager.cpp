/*
 * Picks how much help the next level gives, from the player's absence, losses and chosen boosters.
 * init() records the next level and getPlayerAssistance() later compares against it, so init() has
 * to run first. getAssistanceTypeByLevel() keeps no state and turns such an answer into the
 * engine's setting.
 */
#include "economy/store/AssistanceLevelManager.h"

#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {
namespace {

constexpr int64_t EASY2_ASSIST_TIME = 7 * TimeUtilsMS::kDay;
constexpr int LOSES_FOR_EASY1_ASSIST = 15;

} // namespace

void AssistanceLevelManager::init() {
    levelOnStart_ = playerNextLevel();
}

AssistanceLevel AssistanceLevelManager::getPlayerAssistance() const {
    Api& api = Api::Instance();
    const int level = playerNextLevel();
    // Tested before the losses, so a returning player gets Easy2 even with 15 of them. It ends
    // once a level is passed: with 12 noted by init(), the next level becomes 13 and no longer
    // matches.
    if (api.currentPlayer().launch > 1 && api.getTimeSinceLastLaunch() >= EASY2_ASSIST_TIME && level == levelOnStart_) {
        return AssistanceLevel::Easy2;
    }
    const bool isStuck = AnalyticsManager::Instance().getLosesOnCurrentLevel(level) >= LOSES_FOR_EASY1_ASSIST;
    return isStuck || !BoosterManager::getActiveBoosters().empty() ? AssistanceLevel::Easy1 : AssistanceLevel::Normal;
}

LevelAssistanceType AssistanceLevelManager::getAssistanceTypeByLevel(AssistanceLevel assistanceLevel) {
    switch (assistanceLevel) {
        case AssistanceLevel::Easy3: return LevelAssistanceType::Probability1Fruit28;
        case AssistanceLevel::Easy2: return LevelAssistanceType::Probability1Fruit20;
        case AssistanceLevel::Easy1: return LevelAssistanceType::Probability2Fruit14;
        case AssistanceLevel::Hard1: return LevelAssistanceType::HardAssistMixFruitSpawn02;
        case AssistanceLevel::Hard2: return LevelAssistanceType::HardAssistMixFruitSpawn03;
        case AssistanceLevel::Hard3: return LevelAssistanceType::HardAssistMixFruitSpawn05;
        // Normal lands here and gets no assistance.
        default: return LevelAssistanceType::None;
    }
}

} // namespace zovav
