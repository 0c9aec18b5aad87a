#include "services/analytics/FirstSession.h"

#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "tracking/Statistics2.h"

#include <algorithm>

namespace zovav {

namespace {

constexpr const char* kStorageId = "firstSession";
constexpr int kLastStep = static_cast<int>(FirstSessionEvent::Task9_Start);
constexpr std::int64_t kUnknownDuration = -1;
constexpr std::int64_t kDurationStepMs = 100;

constexpr const char* kTitles[] = {
    "OpenGame",
    "GameStory_Started",
    "GameStory_Finished",
    "InitialDialog_DialogStart",
    "InitialDialog_DialogFinished",
    "Level1_StartLoading",
    "Level1_TutorialStarted",
    "Level1_Move1_Made",
    "Level1_Move1_AnimationFinished",
    "Level1_Move2_Made",
    "Level1_Move2_AnimationFinished",
    "Level1_FinishAim",
    "Level1_Win",
    "Task1_HighlightTaskButton",
    "Task1_PopUpOpened",
    "Task1_Start",
    "Task2_NicknameReady", // The dashboards know this step under the wrong task.
    "Level2_PopUp_Opened",
    "Level2_LevelOpened",
    "Level2_Move1",
    "Level2_FinishAim",
    "Level2_EndLevelPopUp",
    "Task2_Start",
    "Task2_DecoreChoosen",
    "Level3_PressPlayInPopUp",
    "Level3_Move1",
    "Level3_EndLevelPopUp",
    "Task3_Start",
    "Level4_Move1",
    "Level4_EndLevelPopUp_Continue",
    "Task4_Start",
    "Level5_Move1",
    "Level5_EndLevelPopUp_Continue",
    "Task5_Start",
    "Level6_EndLevelPopUp_Continue",
    "Task6_Start",
    "Level7_EndLevelPopUp_Continue",
    "Task7_Start",
    "Level8_EndLevelPopUp_Continue",
    "Task8_Start",
    "Level9_EndLevelPopUp_Continue",
    "Task9_Start",
};
static_assert(std::size(kTitles) == kLastStep);

std::int64_t roundMilliseconds(std::int64_t ms) {
    return ms <= 0 ? ms : ms - ms % kDurationStepMs;
}

} // namespace

void FirstSession::init() {
    FirstSession& funnel = Instance();
    if (funnel.doneMask_.empty()) {
        funnel.doneMask_ = JSONArray::readInt(JSONArray(KeyValue::readString(kStorageId)));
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
    for (int earlier = 1; earlier < id; ++earlier) {
        if (doneMask_[earlier] == 0) {
            doneMask_[earlier] = 1;
            Statistics2::logFirstSessionStep(earlier, "SkippedTo_" + std::to_string(id), kUnknownDuration);
        }
    }
    doneMask_[id] = 1;
    KeyValue::writeString(kStorageId, JSONArray::toArray(doneMask_).ToString());

    eventTime_[id] = TimeUtilsMS::Now();
    const std::int64_t previous = eventTime_[id - 1];
    const char* title = kTitles[id - 1];
    Statistics2::logFirstSessionStep(id, title,
                                     previous == 0 ? kUnknownDuration : roundMilliseconds(eventTime_[id] - previous));
    if (id == kLastStep) {
        Statistics2::logFirstSessionFinish(FirstSessionFinishReason::Completed, id, title);
    }
}

} // namespace zovav
