/*
 * Answers what the player can do in the task books, and starts what follows from it. Progress
 * comes from the player record: `onPlayerUpdated` turns its entries into the map of done tasks,
 * from which the current day, the active tasks and the day's progress are derived. Changes go the
 * other way, as pending actions put in the queue, and scenes are handed to the registered scene
 * player. `init` has to run first, as it reads the stored state and hooks the player signal.
 */
#include "world/tasks/TaskManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/Api.h"
#include "economy/wallet/coins/BuyCoinsRoute.h"
#include "economy/wallet/lives/LifeManager.h"
#include "framework/storage/KeyValue.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/text/Translation.h"
#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/end/Stars.h"
#include "platform/Log.h"
#include "services/adverts/RewardedAds.h"
#include "services/analytics/AnalyticsManager.h"
#include "world/map/SerWorld.h"
#include "world/map/WorldHolder.h"
#include "world/tasks/TimerPopUps.h"

#include <algorithm>
#include <cmath>

namespace zovav {
namespace {

// An entry with a lower server id belongs to a task that has begun but is not done, such as one on
// its timer.
constexpr int kDoneFrom = 10;

// Stands in while no book is loaded, so that lookups find nothing instead of meeting a null
// pointer.
const SerAllTasks& emptyBook() {
    static const SerAllTasks book;
    return book;
}

const CompletedTask* findEntry(const std::vector<CompletedTask>& list, int taskId) {
    const auto found = std::ranges::find(list, taskId, &CompletedTask::taskId);
    return found == list.end() ? nullptr : &*found;
}

Player& me() {
    return Api::Instance().currentPlayer();
}

bool isOldFreeDecor(int serverId) {
    return serverId >= TaskManager::SERVER_ID_FIRST_OLD_FREE_DECOR &&
           serverId <= TaskManager::SERVER_ID_LAST_OLD_FREE_DECOR;
}

float sharePart(float value) {
    // The finite check comes first because `std::clamp` hands a NaN back unchanged.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

} // namespace

// Negative once the end has passed; `refreshTimerInfo` takes that as finished.
int64_t TimerInfo::getTimeTillEnd() const {
    return finishedAtTime - TimeUtilsMS::Now();
}

void ShownTasksState::fromJSON(const JSONObject& json) {
    // A damaged value must not reach the bar, nor be written back.
    dayPercents = sharePart(json.getFloat("dayPercents"));
    visibleTasks = JSONArray::readInt(json.getArray("tasks"));
}

JSONObject ShownTasksState::toJSON() const {
    JSONArray tasks;
    for (const int id : visibleTasks) {
        tasks.Add(id);
    }
    JSONObject json;
    json.set("dayPercents", sharePart(dayPercents));
    json.set("tasks", tasks);
    return json;
}

TaskManager::TaskManager() = default;

Routine TaskManager::init() {
    Routine reading = SecuredKeyValue::readAsyncInto(StorageKey, this, &TaskManager::shownTasksState_);
    co_await std::move(reading);
    ensureTasks();
    StarBalance::Instance().setSpending(&TaskManager::spentStars);
    // Every load of the managers hooks the manager to the backend client of the moment, once.
    Api::Instance().signalPlayerUpdated.remove(this);
    Api::Instance().signalPlayerUpdated.add(this, &TaskManager::onPlayerUpdated);
    // The signal reports only later records, so the one already held is taken in by hand.
    onPlayerUpdated(me());
}

// The cached day points into a book. When another book is in place the pointer must go before
// anyone reads it.
void TaskManager::ensureTasks() {
    if (cachedBook_ != &tasks()) {
        currentDayCache_ = nullptr;
    }
}

void TaskManager::onPlayerUpdated(const Player& player) {
    // Both are derived from the record and change together: a day cached from the old map could be
    // one that is finished by now.
    doneTasks_ = createDoneMap(player.completedTasks);
    currentDayCache_ = nullptr;
}

int TaskManager::spentStars(const Player& player) {
    // Every entry counts, done or on its timer; a holiday task keeps its own list and never does.
    const SerAllTasks& book = Instance().tasks();
    int spent = 0;
    for (const CompletedTask& entry : player.completedTasks) {
        // An entry whose task is not in the book costs nothing. With entries for tasks of 1 and 2
        // stars, the second still on its timer, 3 stars are spent.
        if (const SerTask* task = book.getTaskById(entry.taskId)) {
            spent += task->stars;
        }
    }
    return spent;
}

const SerAllTasks& TaskManager::tasks() {
    const WorldHolder& holder = WorldHolder::Instance();
    return holder.tasks ? *holder.tasks : emptyBook();
}

const SerAllTasks& TaskManager::holidayTasks() {
    const WorldHolder& holder = WorldHolder::Instance();
    return holder.holidayTasks ? *holder.holidayTasks : emptyBook();
}

const SerTask* TaskManager::getTaskById(int id) {
    return tasks().getTaskById(id);
}

std::vector<const SerTask*> TaskManager::getDoneTasks(const std::vector<const SerTask*>& list) const {
    std::vector<const SerTask*> done;
    std::ranges::copy_if(list, std::back_inserter(done),
                         [this](const SerTask* task) { return task && isTaskDone(task->taskId); });
    return done;
}

// Membership is what counts; the value is always 1. An entry with server id 3 stays out, one with
// 10 goes in.
std::map<int, int> TaskManager::createDoneMap(const std::vector<CompletedTask>& list) {
    std::map<int, int> done;
    for (const CompletedTask& entry : list) {
        if (entry.serverId >= kDoneFrom) {
            done[entry.taskId] = 1;
        }
    }
    return done;
}

// True for an empty list, so a day without tasks is passed over when the current day is looked
// for.
bool TaskManager::isAllTasksDone(const std::map<int, int>& done, const std::vector<SerTask>& list) {
    return std::ranges::all_of(list, [&done](const SerTask& task) { return done.contains(task.taskId); });
}

// A task without dependencies is open from the start of its day.
bool TaskManager::doesTaskDependenciesFinished(const std::map<int, int>& done, const SerTask& task) {
    return std::ranges::all_of(task.dependencies, [&done](int id) { return done.contains(id); });
}

// The first day in book order with a task not done, or null when all are finished. The cache does
// not remember which map it was made from, so pass `allowCache` only with `doneTasks_`; a trial
// map needs false. A null result is not cached, and the days are then walked again on the next
// call.
const SerTaskDay* TaskManager::getCurrentDayQuick(const std::map<int, int>& done, bool allowCache) {
    ensureTasks();
    if (allowCache && currentDayCache_) {
        return currentDayCache_;
    }
    for (const SerTaskDay& day : tasks().days) {
        if (!isAllTasksDone(done, day.tasks)) {
            if (allowCache) {
                currentDayCache_ = &day;
                cachedBook_ = &tasks();
            }
            return &day;
        }
    }
    return nullptr;
}

int TaskManager::getCurrentDayId() {
    if (overrideDayId >= 0) {
        return overrideDayId;
    }
    if (const SerTaskDay* day = getCurrentDay()) {
        return day->dayId;
    }
    // With every day finished the last one stays current; an empty book gives 0.
    const auto& days = tasks().days;
    return days.empty() ? 0 : days.back().dayId;
}

std::vector<const SerTask*> TaskManager::getActiveTasks() {
    std::vector<const SerTask*> active;
    if (const SerTaskDay* day = getCurrentDay()) {
        for (const SerTask& task : day->tasks) {
            // A task on its timer is still listed, since its server id is below 10 and it is
            // missing from the done map.
            if (!isTaskDone(task.taskId) && doesTaskDependenciesFinished(doneTasks_, task)) {
                active.push_back(&task);
            }
        }
    }
    return active;
}

float TaskManager::getDayProgress(const SerTaskDay& day) const {
    int total = 0;
    int done = 0;
    // Weighted by stars, not by the number of tasks: with tasks of 1, 2 and 1 stars and only the
    // second done, the progress is 2 / 4 = 0.5.
    for (const SerTask& task : day.tasks) {
        total += task.stars;
        done += isTaskDone(task.taskId) ? task.stars : 0;
    }
    // A day that costs nothing has nothing to fill.
    return total > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
}

int TaskManager::getStarsQuantity() const {
    return StarBalance::Instance().stars();
}

Signal<int>& TaskManager::signalStarsChanged() {
    return StarBalance::Instance().signalStarsChanged;
}

bool TaskManager::hasNewTasks() {
    const int stars = getStarsQuantity();
    for (const SerTask* task : getActiveTasks()) {
        // A task that the player has not been shown yet calls for attention whatever it costs.
        if (std::ranges::find(shownTasksState_.visibleTasks, task->taskId) == shownTasksState_.visibleTasks.end()) {
            return true;
        }
        const CompletedTask* entry = findEntry(me().completedTasks, task->taskId);
        // A started task has its stars spent already, so only its finished timer counts. An entry
        // with server id 0 is treated like no entry and compared by stars. Note that
        // `getTaskTimer` may queue an approval, so this question is not free of effects.
        if (entry && entry->serverId >= 1) {
            if (const auto timer = getTaskTimer(*task); timer && timer->finished) {
                return true;
            }
        } else if (stars >= task->stars) {
            return true;
        }
    }
    return false;
}

void TaskManager::saveShownTasksState(ShownTasksState state) {
    shownTasksState_ = std::move(state);
    // The share is limited in memory too, not only in the written JSON, because this copy is the
    // one in use until the next start.
    shownTasksState_.dayPercents = sharePart(shownTasksState_.dayPercents);
    SecuredKeyValue::writeAsyncLater(StorageKey, shownTasksState_);
}

// Approval

void TaskManager::approveTask(const SerTask& task, int serverId, int64_t timer, PricingMode pricingMode) {
    // The holiday branch drops `timer` and `pricingMode`: a holiday approval is queued with no
    // duration and no edit flag.
    if (isHolidayTask(task)) {
        approveHolidayTask(task.taskId, serverId);
    } else {
        approveCommonTask(task.taskId, serverId, timer, pricingMode);
    }
}

bool TaskManager::isHolidayTask(const SerTask& task) {
    // One holiday id in the order is enough; a task with an empty order counts as an ordinary one.
    return std::ranges::any_of(task.paidDecorOrder, [](int id) { return id >= MIN_HOLIDAY_DECOR_SERVER_ID; });
}

void TaskManager::approveCommonTask(int taskId, int serverId, int64_t timer, PricingMode pricingMode) {
    // Only `EditExisting` sets the edit flag, which makes the action record an old free variant as
    // owned when the player leaves it. `FreeEditExisting` does not.
    ApiPendingActions::Instance().addAction(
        ApproveTaskAction(taskId, serverId, pricingMode == PricingMode::EditExisting, timer));
}

void TaskManager::approveHolidayTask(int taskId, int serverId) {
    ApiPendingActions::Instance().addAction(ApproveHolidayTaskAction(taskId, serverId, 0));
}

// Timers

std::optional<TimerInfo> TaskManager::getTaskTimer(const SerTask& task) {
    const CompletedTask* entry = findEntry(me().completedTasks, task.taskId);
    // No entry means not started, and 10 or more means done: neither has a timer to show.
    if (!entry || entry->serverId >= kDoneFrom) {
        return std::nullopt;
    }
    const int serverId = entry->serverId;
    TimerInfo info{.finishedAtTime = entry->endTime, .duration = task.getTimerTime(), .task = &task};
    const int64_t now = TimeUtilsMS::Now();
    const int64_t remaining = info.finishedAtTime - now;
    // A task without a timer step has duration 0 and must not be restarted here. With a duration
    // of 600,000 ms and 900,000 ms left, the end moves to 600,000 ms from now. The approval keeps
    // the server id and changes only the end time.
    if (info.duration >= 1 && remaining > info.duration) {
        // Ahead of its own length: a changed clock. It starts again from now.
        info.finishedAtTime = now + info.duration;
        approveTask(task, serverId, info.duration, PricingMode::NoDecor);
        info.coinsToFinish = getCoinsForTime(info.duration);
    } else {
        // Exactly 0 ms left is still unfinished, here as in `refreshTimerInfo` and `speedUpTask`;
        // the three must agree on this edge.
        info.finished = remaining < 0;
        info.coinsToFinish = getCoinsForTime(remaining);
    }
    return info;
}

// The price goes up in steps: 4 minutes cost 500, 5 minutes 750, 20 minutes 1000. From one hour
// on, it is 1000 per full hour plus 1000, so 1 hour costs 2000 and 3 hours 4000; 4 hours would be
// 5000 and are capped at 4900. Negative times fall into the lowest step.
int TaskManager::getCoinsForTime(int64_t milliseconds) {
    // Limited before the cast, so that a huge time cannot wrap into a small or negative one and
    // get a low price.
    const auto seconds = static_cast<int32_t>(std::clamp<int64_t>(milliseconds / 1000, INT32_MIN, INT32_MAX));
    if (seconds < 3600) {
        if (milliseconds < 5 * TimeUtilsMS::kMinute) {
            return 500;
        }
        return milliseconds < 20 * TimeUtilsMS::kMinute ? 750 : 1000;
    }
    const int64_t hours = seconds / 3600;
    return static_cast<int>(std::min<int64_t>(1000 * hours + 1000, 4900));
}

void TaskManager::refreshTimerInfo(TimerInfo& info) const {
    const int64_t remaining = info.getTimeTillEnd();
    if (remaining < 0) {
        // The price is left as it was, as a finished timer is not sold.
        info.finished = true;
    } else {
        info.coinsToFinish = getCoinsForTime(remaining);
    }
}

void TaskManager::onTimerClick(TimerInfo info) {
    // `info` may have been made some time ago, so it is brought up to date before choosing between
    // finishing free and offering the speed-up. The parameter is a copy; the caller's stays
    // unchanged.
    refreshTimerInfo(info);
    if (info.finished) {
        if (info.task) {
            continueTaskAnimation(*info.task, nullptr);
        }
    } else if (GameScene* scene = GameScene::activeScene()) {
        SpeedUpPopUp::createPopUp(*scene, {info});
    }
}

void TaskManager::speedUpTask(const SerTask& task, const TimerInfo& timerInfo, const CallbackSuccess& callback) {
    // The price is fixed here, so the player pays what was shown even if the timer enters a
    // cheaper step while the shop is open. The id is kept instead of the task, which is looked up
    // again in the book of that later moment.
    const int price = timerInfo.coinsToFinish;
    const int taskId = task.taskId;
    const PurchaseReferer referer{RefererCategory::MapTasks, "MapTasks_SpeedUp"};
    EnsureEnoughCoinsRoute::ensureEnough(price, referer, [this, price, taskId, referer, callback](bool enough) {
        // The shop may have taken a while: the scene may have played or started meanwhile.
        const CompletedTask* entry = findEntry(me().completedTasks, taskId);
        const SerTask* task = getTaskById(taskId);
        TaskScenePlayer* player = scenePlayer();
        // A timer that ran out meanwhile finishes free: there is nothing left to pay for.
        const bool waits = entry && entry->serverId < kDoneFrom && entry->endTime - TimeUtilsMS::Now() >= 0;
        // Each of these refuses before anything is queued, so a false result means that no coins
        // were taken.
        if (!enough || !task || !waits || !player || player->isPlaying()) {
            callIfSet(callback, false);
            return;
        }
        // The coins go with an ended timer, so that a game that stops now finishes the task free, never twice.
        ApiPendingActions& queue = ApiPendingActions::Instance();
        queue.addMultipleActions(UseCoinsAction(price));
        // Duration 0 puts the end at the time of the action, while the same server id keeps the
        // state reached so far. The next look at the timer after that finds it finished.
        queue.addMultipleActions(ApproveTaskAction(taskId, entry->serverId, false, 0));
        queue.saveMultipleActions();
        AnalyticsManager::Instance().logInnerCurrencyUsage(price, PaymentCurrency::Coins, referer);
        // The scene's outcome is only logged. The callback below reports the speed-up itself,
        // which is already queued.
        continueTaskAnimation(*task, [](bool played) {
            if (!played) {
                Log::warning("Animation failed");
            }
        });
        callIfSet(callback, true);
    });
}

// Scenes

void TaskManager::setScenePlayer(const Object* owner, TaskScenePlayer* player) {
    // The player is kept as a bare pointer, and its owner tells whether it still exists. Clearing
    // the player clears the owner too.
    scenePlayerOwner_ = Owner(player ? owner : nullptr);
    scenePlayer_ = player;
}

TaskScenePlayer* TaskManager::scenePlayer() const {
    // Ask anew for each use and do not store the result, as the owner may go away with its scene.
    return scenePlayerOwner_.isAlive() ? scenePlayer_ : nullptr;
}

void TaskManager::startTaskAnimation(const SerTask& task, const CallbackSuccess& callback) {
    if (TaskScenePlayer* player = scenePlayer()) {
        // The scene's own result is dropped: true means that it was played to its callback, false
        // that there was no player to play it.
        player->showTaskActions(task, [callback](bool) { callIfSet(callback, true); });
    } else {
        callIfSet(callback, false);
    }
}

void TaskManager::startCustomTaskAnimation(const std::string& taskId, const CallbackSuccess& callback) {
    TaskScenePlayer* player = scenePlayer();
    // Custom tasks are looked up in the ordinary book only, not in the holiday one.
    const SerCustomTask* task = tasks().getCustomTaskById(taskId);
    if (player && task) {
        player->showCustomTaskActions(*task, [callback](bool) { callIfSet(callback, true); });
    } else {
        callIfSet(callback, false);
    }
}

void TaskManager::continueTaskAnimation(const SerTask& task, const CallbackSuccess& callback) {
    if (TaskScenePlayer* player = scenePlayer()) {
        player->continueTaskActionAfterTimer(task, [callback](bool) { callIfSet(callback, true); });
    } else {
        callIfSet(callback, false);
    }
}

// Visitors

bool TaskManager::isVisitorsTutorialCompleted() {
    return KeyValue::readInt(STORAGE_KEY_VISITORS_TUTORIAL, 0) != 0;
}

void TaskManager::markVisitorTutorialCompleted() {
    KeyValue::writeInt(STORAGE_KEY_VISITORS_TUTORIAL, 1);
}

// New day

NewDayInfo TaskManager::getNewDayInfo() {
    // With day 5 current and day 2 the last one closed, 2 < 4 holds and day 4 is closed. With
    // `finishedDay` at 4 there is nothing to close. After the last day there is no current day, so
    // its end brings no new day and no gift.
    const SerTaskDay* day = getCurrentDayQuick(doneTasks_, true);
    // Only the day before the current one is closed, whatever the gap: one gift for the days skipped.
    if (day && me().finishedDay < day->dayId - 1) {
        return {
            .hasNewDay = true, .newDay = day, .finishDayAction = FinishDayAction(getFinishDayGift(), day->dayId - 1)};
    }
    return {};
}

// The boosters are drawn anew on each call. To give the player the gift that was shown, pass the
// same `NewDayInfo` on to `finishDay` instead of asking for another.
BonusGift TaskManager::getFinishDayGift() {
    BonusGift gift;
    gift.coins = 550;
    gift.title = Translation::_("Coins");
    Random& random = URandom::generator();
    gift.boosters[random.pick(std::array{Booster::Start_BombStripe, Booster::Start_Moves5, Booster::Start_Super})] = 2;
    gift.boosters[random.pick(std::array{Booster::Bomb, Booster::Stripes})] = 1;
    return gift;
}

void TaskManager::finishDay(const NewDayInfo& info) {
    if (!info.hasNewDay || !info.newDay || !info.finishDayAction) {
        return;
    }
    // The closing is queued before the signal, so that listeners to the new day run after it has
    // been handed over.
    ApiPendingActions::Instance().addAction(*info.finishDayAction);
    signalOnNewDay.raise(info.newDay->dayId);
    LifeManager::Instance().makeLivesFullIfCan();
}

// Decoration prices

int TaskManager::getPriceForServerId(const SerTask& task, int serverId, PricingMode pricingMode) const {
    // The order of the checks makes the price. Old free variants cost nothing on the first choice
    // or a free edit; in an ordinary edit they are free only if owned or in place now, and
    // otherwise cost what the book says. That is why `ApproveTaskAction` records the old variant
    // being left.
    if ((pricingMode == PricingMode::FirstChoice || pricingMode == PricingMode::FreeEditExisting) &&
        isOldFreeDecor(serverId)) {
        return 0;
    }
    if (isPlayerHasPaidDecor(task.taskId, serverId)) {
        return 0;
    }
    if (pricingMode == PricingMode::EditExisting && serverId == getCurrentServerId(task.taskId)) {
        return 0;
    }
    return getPaidDecorPrice(task, serverId);
}

int TaskManager::getPaidDecorPrice(const SerTask& task, int serverId) {
    const auto found = std::ranges::find(task.paidDecorPrices, serverId, &SerTask::PricePair::serverId);
    // A variant without a price pair is free.
    return found == task.paidDecorPrices.end() ? 0 : found->price;
}

int TaskManager::getCurrentServerId(int taskId) {
    const CompletedTask* entry = findEntry(me().completedTasks, taskId);
    // 0 stands for a task without an entry.
    return entry ? entry->serverId : 0;
}

bool TaskManager::isPlayerHasPaidDecor(int taskId, int serverId) {
    return PaidDecorActionUtils::hasPlayerPaidDecor(me(), taskId, serverId);
}

int TaskManager::getCheapestPaidDecor(const std::vector<SerTask::PricePair>& decors) {
    const SerTask::PricePair* cheapest = nullptr;
    for (const SerTask::PricePair& pair : decors) {
        // Old free variants are skipped even if they have a price. The strict comparison keeps the
        // first of equals: of 900, 500 and 500 the second is taken.
        if (!isOldFreeDecor(pair.serverId) && (!cheapest || pair.price < cheapest->price)) {
            cheapest = &pair;
        }
    }
    return cheapest ? cheapest->serverId : -1;
}

bool TaskManager::canBuyDecorForVideo(int serverId, const SerTask& task, PricingMode pricingMode) const {
    // A variant that is free in this mode needs no video; otherwise an ad must be ready at this
    // moment, so the answer can change between calls.
    return getPriceForServerId(task, serverId, pricingMode) != 0 && RewardedAds::canShowRewarded();
}

int TaskManager::getVideoDecorId(const SerTask& task, PricingMode pricingMode) const {
    // Only the cheapest variant is considered. If it is already owned its price is 0 and the
    // result is -1; the next cheapest does not take its place.
    const int cheapest = getCheapestPaidDecor(task.paidDecorPrices);
    return cheapest >= 0 && canBuyDecorForVideo(cheapest, task, pricingMode) ? cheapest : -1;
}

int TaskManager::getSeed(int taskId) {
    // The server's creation time, as the device's copy of it moves with each record received.
    const int64_t since = me().createdOnServer.value_or(me().created);
    // Counted in steps of 10 seconds, assuming a time in milliseconds, and cut to 32 bits. With 7
    // such steps, task 4 gets the seed 7 * 5 = 35; the added 1 keeps task 0 from always getting 0.
    const auto created = static_cast<uint32_t>(static_cast<int32_t>(since / 10'000));
    // 32-bit arithmetic that wraps, done unsigned to stay defined.
    return static_cast<int32_t>(created * static_cast<uint32_t>(taskId + 1));
}

int TaskManager::getRandomDecorIndexBySeed(const SerTask& task, int count) {
    if (count <= 0) {
        return 0;
    }
    // A fresh generator each time: the same player, task and count always give the same index,
    // without storing it.
    Random random(static_cast<uint32_t>(getSeed(task.taskId)));
    return random.range(0, count);
}

int TaskManager::getPriceForHolidayServerId(const SerTask& task, int serverId, PricingMode /*pricingMode*/) {
    // Holiday variants have their own list of owned ones inside the event, separate from
    // `newPaidDecor`.
    if (serverId == ServerID_Done || DecorActionUtils::hasPlayerDecor(task.taskId, serverId, me().holidayEvent.decor)) {
        return 0;
    }
    return getPaidDecorPrice(task, serverId);
}

const SerTask* TaskManager::getChangeVariationTask(const SerObject& object) {
    const SerGroup* group = object.parent;
    // Climbs to the nearest group that has a state group; groups further out are not looked at,
    // even if no task changes the nearest one.
    while (group && !group->statesGroupId) {
        group = group->parent;
    }
    if (!group) {
        return nullptr;
    }
    // The ordinary book goes first. If it has a task for the group that is not done yet, the
    // answer is null and the holiday book is not asked. A holiday task is returned without looking
    // whether it is done.
    if (const SerTask* task = tasks().getVariationTaskForGroup(*group->statesGroupId)) {
        return isTaskDone(task->taskId) ? task : nullptr;
    }
    return holidayTasks().getVariationTaskForGroup(*group->statesGroupId);
}

} // namespace zovav
