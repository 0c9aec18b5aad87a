#pragma once

#include "framework/loading/LoadingTask.h"

#include <deque>
#include <vector>

namespace zovav {

/// Runs its children one after another, each filling its share of the percent. It goes on within a frame only while
/// the `LoadingTimer` has budget left. A list runs once.
class LoadingTaskList : public LoadingTask, public std::enable_shared_from_this<LoadingTaskList> {
public:
    struct Step {
        LoadingTaskPtr task;
        int percents = 0; ///< Shares need not sum to 100.
    };

    static std::shared_ptr<LoadingTaskList> create(std::vector<Step> steps = {});
    /// A list of equal shares, or an empty task for no children.
    static LoadingTaskPtr createFromList(std::vector<LoadingTaskPtr> tasks);
    static LoadingTaskPtr createFromSyncMethods(std::vector<CallbackVoid> methods);
    /// Maps the 0..100 of one phase onto `minPercents`..`maxPercents` of the whole.
    static CallbackPercents createModifiedPercent(CallbackPercents percents, int minPercents, int maxPercents);

    void addTask(LoadingTaskPtr task, int taskPercents);

    void prepare() override;
    void start(CallbackPercents percents, CallbackVoid done) override;
    void startSync() override;

private:
    void processNext();
    void finishStep(int share);
    void report(int percents) const;

    std::deque<Step> pending_;
    int finishedPercents_ = 0;
    CallbackPercents percents_;
    CallbackVoid done_;
};

} // namespace zovav
