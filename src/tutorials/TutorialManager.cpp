#include "tutorials/TutorialManager.h"

#include "level/LevelManager.h"
#include "level/end/Stars.h"

namespace zovav {
namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevelWithArrows = 4;

} // namespace

bool TutorialManager::redirectOnLevelWin(int levelId) {
    if (levelId != kFirstLevel) {
        return false;
    }
    LevelManager::openChooseLevelScene();
    return true;
}

bool TutorialManager::isTimeToShowPlayArrow() {
    return StarBalance::Instance().stars() == 0 && playerNextLevel() <= kLastLevelWithArrows;
}

} // namespace zovav
