/*
 * Decides which achievement pop-up comes up before the route goes on to `next`. New achievements
 * are scored up first and the last one is congratulated on; when that pop-up closes, or if nothing
 * was new, the periodic list gets its chance. The level at which the list is next due is kept in
 * `KeyValue`, and showing the list moves it forward.
 */
#include "economy/wallet/achievements/AchievementRoute.h"

#include "backend/progress/PlayerProgress.h"
#include "economy/wallet/achievements/AchievementPopUps.h"
#include "economy/wallet/achievements/AchievementsManager.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/Random.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

constexpr const char* STORAGE_ACHIEVEMENT_POP_UP_LEVEL = "achievementPopUpLevel";
constexpr int START_LEVEL_TO_SHOW_ACHIEVEMENTS = 25;
constexpr int MIN_LEVELS_COUNT_TO_POPUP = 50;
constexpr int MAX_LEVELS_COUNT_TO_POPUP = 100;

void scheduleList() {
    // With a next level of 30, the list falls due at a level from 80 to 129.
    const int gap = URandom::generator().range(MIN_LEVELS_COUNT_TO_POPUP, MAX_LEVELS_COUNT_TO_POPUP);
    KeyValue::writeInt(STORAGE_ACHIEVEMENT_POP_UP_LEVEL, playerNextLevel() + gap);
}

} // namespace

void AchievementRoute::miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& next) {
    // `args` and `next` are copied because this may run when the pop-up closes, long after
    // `miniRoute` has returned.
    const CallbackVoid goOn = owned(&scene, [&scene, args, next] { tryToShowAchievementPopUp(scene, args, next); });
    const Achievement* last = AchievementsManager::Instance().scoreUpAchievements();
    if (!last) {
        return goOn();
    }
    const auto connect = [&scene, next](WinAchievementPopUp& popUp) {
        popUp.signalOnShowAll.add(&scene, [&scene, next] { showPopUp(scene, next); });
    };
    // A dropped pop-up goes straight to `next`, without trying the list.
    WinAchievementPopUp::createPopUp(scene, *last).then(connect).onClose(goOn).onDropped(next);
}

void AchievementRoute::tryToShowAchievementPopUp(GameScene& scene, const MiniRouteParams& args, CallbackVoid next) {
    if (!args.hasJustWonLevel || playerNextLevel() < START_LEVEL_TO_SHOW_ACHIEVEMENTS) {
        return next();
    }
    const int dueAt = KeyValue::readInt(STORAGE_ACHIEVEMENT_POP_UP_LEVEL, 0);
    if (playerNextLevel() < dueAt) {
        return next();
    }
    // The new level is written before the list is shown and counts from the player's present
    // level, not from the one that was due, so a late showing does not shorten the next gap.
    scheduleList();
    // Zero means that nothing was scheduled yet. A first win with a next level of 25 passes the
    // check above, stores a level from 75 to 124 and shows nothing; the list waits for a win that
    // reaches the stored level.
    if (dueAt == 0) {
        return next();
    }
    showPopUp(scene, std::move(next));
}

void AchievementRoute::showPopUp(GameScene& scene, CallbackVoid next) {
    AchievementPopUp::createPopUp(scene).whenGone(std::move(next));
}

} // namespace zovav
