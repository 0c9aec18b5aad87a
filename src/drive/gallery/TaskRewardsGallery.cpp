/*
 * Registers gallery entries for the day, timer and chest pop-ups of the tasks. They are filled
 * with sample values from here rather than from a player's progress, and two helpers make the task
 * and the gift.
 */
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "framework/util/TimeUtilsMS.h"
#include "world/tasks/TasksNewDayRoute.h"
#include "world/tasks/TimerPopUps.h"

namespace zovav {
namespace {

// Returns the same object on every call, built on the first. SpeedUpPopUp receives its address, so
// the task has to outlive the callback that opens the pop-up.
const SerTask& fountainTask() {
    static const SerTask task = [] {
        SerTask fountain;
        fountain.taskId = 12;
        fountain.title = "Mend the fountain";
        fountain.timerHeroIcon = "grandpa";
        return fountain;
    }();
    return task;
}

BonusGift dayGift() {
    BonusGift gift;
    gift.coins = 550;
    gift.boosters[Booster::Start_Super] = 2;
    gift.boosters[Booster::Stripes] = 1;
    return gift;
}

} // namespace

void addTaskRewardsGallery(Gallery& gallery) {
    gallery.add("tasks/CompleteDayPopUp", [](Driver& driver) { CompleteDayPopUp::create(driver.scene(), {dayGift()}); })
        .seconds = 4;
    gallery.add("tasks/NewDayPopUp", [](Driver& driver) { NewDayPopUp::create(driver.scene(), 2); }).seconds = 1.6f;
    gallery.add("tasks/SpeedUpPopUp", [](Driver& driver) {
        // Used for both the finishing time and the price, so the two agree. With 21 minutes left
        // of an hour, 39 have passed, or 65%.
        const int64_t left = 21 * TimeUtilsMS::kMinute;
        SpeedUpPopUp::createPopUp(driver.scene(), {{.finishedAtTime = TimeUtilsMS::Now() + left,
                                                    .duration = TimeUtilsMS::kHour,
                                                    .coinsToFinish = TaskManager::getCoinsForTime(left),
                                                    .task = &fountainTask()}});
    });
    gallery.add("tasks/ChestCoinsPopUp",
                [](Driver& driver) { ChestCoinsPopUp::createPopUp(driver.scene(), {.coins_quantity = 1000}); });
    gallery.add("tasks/ChestCoinsPopUp-neighbours", [](Driver& driver) {
        // Sets the text and icon types as a pair, which the plain entry leaves at their defaults.
        ChestCoinsPopUp::createPopUp(driver.scene(), {.coins_quantity = 750, .textType = 4, .iconType = 6});
    });
    gallery.add("tasks/ChestCoinsPopUp-florist", [](Driver& driver) {
        ChestCoinsPopUp::createPopUp(driver.scene(), {.coins_quantity = 300, .textType = 3, .iconType = 5});
    });
}

} // namespace zovav
