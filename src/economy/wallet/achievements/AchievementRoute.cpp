#include "economy/wallet/achievements/AchievementRoute.h"

#include "backend/progress/PlayerProgress.h"
#include "economy/wallet/achievements/AchievementPopUps.h"
#include "economy/wallet/achievements/AchievementsManager.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/Random.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

constexpr const char* kPopUpLevelKey = "achievementPopUpLevel";
constexpr int kStartLevelToShowAchievements = 25;
constexpr int kMinLevelsCountToPopUp = 50;
constexpr int kMaxLevelsCountToPopUp = 100;

void scheduleList() {
    const int gap = URandom::generator().range(kMinLevelsCountToPopUp, kMaxLevelsCountToPopUp);
    KeyValue::writeInt(kPopUpLevelKey, playerNextLevel() + gap);
}

} // namespace

void AchievementRoute::miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next) {
    const CallbackVoid goOn = owned(&scene, [&scene, args, next] { tryToShowAchievementPopUp(scene, args, next); });
    const Achievement* last = AchievementsManager::Instance().scoreUpAchievements();
    if (!last) {
        return goOn();
    }
    const auto connect = [&scene, next](WinAchievementPopUp& popUp) {
        popUp.signalOnShowAll.add(&scene, [&scene, next] { showPopUp(scene, next); });
    };
    WinAchievementPopUp::createPopUp(scene, *last).then(connect).onClose(goOn).onDropped(next);
}

void AchievementRoute::tryToShowAchievementPopUp(GameScene& scene, const MiniRouteParams& args, CallbackVoid next) {
    if (!args.hasJustWonLevel || playerNextLevel() < kStartLevelToShowAchievements) {
        return next();
    }
    const int dueAt = KeyValue::readInt(kPopUpLevelKey, 0);
    if (playerNextLevel() < dueAt) {
        return next();
    }
    scheduleList();
    if (dueAt == 0) {
        return next();
    }
    showPopUp(scene, std::move(next));
}

void AchievementRoute::showPopUp(GameScene& scene, CallbackVoid next) {
    AchievementPopUp::createPopUp(scene).whenGone(std::move(next));
}

} // namespace zovav
