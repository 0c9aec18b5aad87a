/*
 * Sends a new player's progress through a fixed run of steps, with the time since the step before.
 * A stored mask keeps a step from being reported again after a restart, while the times live only
 * in memory. init() has to come first, since an empty mask makes logFirstSessionStep() drop what
 * it is given.
 */
#include "services/analytics/FirstSession.h"

#include "framework/storage/KeyValue.h"
#include "framework/util/EnumName.h"
#include "framework/util/TimeUtilsMS.h"
#include "tracking/Statistics2.h"

#include <algorithm>

namespace zovav {

namespace {

constexpr const char* STORAGE_ID = "firstSession";
constexpr int kLastStep = static_cast<int>(FirstSessionEvent::Task9_Start);
constexpr std::int64_t kUnknownDuration = -1;
constexpr std::int64_t kDurationStepMs = 100;

std::string titleOf(FirstSessionEvent step) {
    // The dashboards know this step under the wrong task.
    return step == FirstSessionEvent::Task1_NicknameReady ? "Task2_NicknameReady" : std::string(enumName(step));
}

// Cuts down to a whole 100 ms: 1234 becomes 1200, and 60 becomes 0.
std::int64_t roundMilliseconds(std::int64_t ms) {
    return ms <= 0 ? ms : ms - ms % kDurationStepMs;
}

} // namespace

void FirstSession::init() {
    FirstSession& funnel = Instance();
    if (funnel.doneMask_.empty()) {
        funnel.doneMask_ = JSONArray::readInt(JSONArray(KeyValue::readString(STORAGE_ID)));
        // Steps count from 1, so slot 0 is spare. A shorter stored mask is filled up with zeros,
        // meaning not yet reported.
        funnel.doneMask_.resize(std::max<std::size_t>(funnel.doneMask_.size(), kLastStep + 1));
        funnel.eventTime_.resize(kLastStep + 1);
    }
}

bool FirstSession::isFirstSessionFinished() {
    const std::vector<int>& done = Instance().doneMask_;
    return !done.empty() && done[kLastStep] == 1;
}

void FirstSession::logFirstSessionStep(FirstSessionEvent step) {
    FirstSession& funnel = Instance();
    const int id = static_cast<int>(step);
    if (id >= 1 && id <= kLastStep && !funnel.doneMask_.empty() && funnel.doneMask_[id] != 1 &&
        !isFirstSessionFinished()) {
        funnel.report(id);
    }
}

void FirstSession::report(int id) {
    // With steps 1 and 2 done, a call for 5 first sends 3 and 4 as "SkippedTo_5". Marking them
    // also keeps them from being sent if they arrive late.
    for (int earlier = 1; earlier < id; ++earlier) {
        if (doneMask_[earlier] == 0) {
            doneMask_[earlier] = 1;
            Statistics2::logFirstSessionStep(earlier, "SkippedTo_" + std::to_string(id), kUnknownDuration);
        }
    }
    doneMask_[id] = 1;
    KeyValue::writeString(STORAGE_ID, JSONArray::toArray(doneMask_).ToString());

    eventTime_[id] = TimeUtilsMS::Now();
    // Still 0 for the first step, after a skip, and when the step before was reached in an earlier
    // run.
    const std::int64_t previous = eventTime_[id - 1];
    const std::string title = titleOf(static_cast<FirstSessionEvent>(id));
    Statistics2::logFirstSessionStep(id, title,
                                     previous == 0 ? kUnknownDuration : roundMilliseconds(eventTime_[id] - previous));
    if (id == kLastStep) {
        Statistics2::logFirstSessionFinish(FirstSessionFinishReason::Completed, id, title);
    }
}

} // namespace zovav
