/*
 * Runs child tasks in order and merges their progress into one percent. start leads to
 * processNext, which takes one child off the queue; the child's end leads to finishStep, which
 * adds its share and goes on to the next child, at once or in a later frame. When the queue is
 * empty the list reports 100 and then calls done.
 */
#include "framework/loading/LoadingTaskList.h"

#include "framework/loading/LoadingTasks.h"
#include "framework/loading/LoadingTimer.h"
#include "framework/util/Rounding.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zovav {
namespace {

/// How much of `range` is filled at `percents`.
int portion(int range, int percents) {
    // A range of 40 at 25 percent gives 10.
    return roundToInt(static_cast<float>(range) / 100.0f * static_cast<float>(percents));
}

} // namespace

std::shared_ptr<LoadingTaskList> LoadingTaskList::create(std::vector<Step> steps) {
    auto list = std::make_shared<LoadingTaskList>();
    for (Step& step : steps) {
        list->addTask(std::move(step.task), step.percents);
    }
    return list;
}

LoadingTaskPtr LoadingTaskList::createFromList(std::vector<LoadingTaskPtr> tasks) {
    if (tasks.empty()) {
        return LoadingTaskSimple::createEmpty();
    }
    // Rounded shares may miss 100: three tasks get 33 each and end at 99, and processNext then
    // reports the full 100.
    const int share = roundToInt(100.0f / static_cast<float>(tasks.size()));
    auto list = create();
    for (LoadingTaskPtr& task : tasks) {
        list->addTask(std::move(task), share);
    }
    return list;
}

LoadingTaskPtr LoadingTaskList::createFromSyncMethods(std::vector<CallbackVoid> methods) {
    std::vector<LoadingTaskPtr> tasks;
    tasks.reserve(methods.size());
    for (CallbackVoid& method : methods) {
        tasks.push_back(LoadingTaskSimple::createSync(std::move(method)));
    }
    return createFromList(std::move(tasks));
}

CallbackPercents LoadingTaskList::createModifiedPercent(CallbackPercents percents, int minPercents, int maxPercents) {
    return [percents = std::move(percents), minPercents, maxPercents](int value) {
        // With a range of 20 to 60, a value of 50 is passed on as 40.
        percents(minPercents + portion(maxPercents - minPercents, value));
    };
}

void LoadingTaskList::addTask(LoadingTaskPtr task, int taskPercents) {
    pending_.push_back({std::move(task), taskPercents});
}

void LoadingTaskList::prepare() {
    // Reaches the children while they are all still queued, so this must come before start, which
    // empties the queue.
    for (const Step& step : pending_) {
        step.task->prepare();
    }
}

void LoadingTaskList::start(CallbackPercents percents, CallbackVoid done) {
    percents_ = std::move(percents);
    done_ = std::move(done);
    // Does not restart a stopwatch already running in this frame, so nested lists share one
    // budget.
    LoadingTimer::resetTime();
    processNext();
}

void LoadingTaskList::startSync() {
    throw std::logic_error("Can't start async task");
}

void LoadingTaskList::processNext() {
    // Needs the list to be owned by a shared_ptr, as create ensures. It keeps the list alive while
    // the callbacks below run.
    const auto self = shared_from_this();
    if (pending_.empty()) {
        report(100);
        takeAndCall(done_);
        return;
    }

    // From here on the child holds the list, not the other way round, so an abandoned tree is freed.
    const Step step = std::move(pending_.front());
    pending_.pop_front();
    const int share = step.percents;
    if (!step.task->isAsync()) {
        step.task->startSync();
        finishStep(share);
        return;
    }
    // Shared, as a task may report through several copies of its callback.
    const auto lastValue = std::make_shared<int>(-1);
    step.task->start(
        [self, share, lastValue](int value) {
            // Drops a value repeated in a row. The initial -1 lets a first 0 through.
            if (std::exchange(*lastValue, value) != value) {
                // With 40 finished and a share of 20, a child at 50 percent reports 50.
                self->report(self->finishedPercents_ + portion(share, value));
            }
        },
        [self, share] { self->finishStep(share); });
}

void LoadingTaskList::finishStep(int share) {
    // The whole share counts, whatever the child last reported.
    finishedPercents_ += share;
    report(finishedPercents_);
    if (LoadingTimer::isTimeForPause()) {
        // The queued callback owns the list during the pause, when no child is left to hold it.
        LoadingTimer::onNextFrame([self = shared_from_this()] { self->processNext(); });
    } else {
        processNext();
    }
}

void LoadingTaskList::report(int percents) const {
    // Shares may add up to more than 100.
    percents_(std::min(percents, 100));
}

} // namespace zovav
