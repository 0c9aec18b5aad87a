#include "app/startup/ManagerLoading.h"

#include "app/startup/AnalyticsLoading.h"
#include "framework/loading/LoadingTasks.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav::ManagerLoading {

LoadingTaskPtr getLoadingTask() {
    // A manager may read those above it. The analytics come last, as they report on all the others.
    return LoadingTaskList::createFromList({
        AnalyticsLoading::getAfterManagersLoadedTask(),
    });
}

void dropManagers() {
    AnalyticsManager::relogin();
}

} // namespace zovav::ManagerLoading
