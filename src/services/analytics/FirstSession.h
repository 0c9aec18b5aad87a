#pragma once

#include "framework/core/Singleton.h"

#include <cstdint>
#include <vector>

namespace zovav {

/// The steps of the scripted start of the game, in order. The values are sent and stored.
enum class FirstSessionEvent {
    OpenGame = 1,
    GameStory_Started,
    GameStory_Finished,
    InitialDialog_DialogStart,
    InitialDialog_DialogFinished,
    Level1_StartLoading,
    Level1_TutorialStarted,
    Level1_Move1_Made,
    Level1_Move1_AnimationFinished,
    Level1_Move2_Made,
    Level1_Move2_AnimationFinished,
    Level1_FinishAim,
    Level1_Win,
    Task1_HighlightTaskButton,
    Task1_PopUpOpened,
    Task1_Start,
    Task1_NicknameReady,
    Level2_PopUp_Opened,
    Level2_LevelOpened,
    Level2_Move1,
    Level2_FinishAim,
    Level2_EndLevelPopUp,
    Task2_Start,
    Task2_DecoreChoosen,
    Level3_PressPlayInPopUp,
    Level3_Move1,
    Level3_EndLevelPopUp,
    Task3_Start,
    Level4_Move1,
    Level4_EndLevelPopUp_Continue,
    Task4_Start,
    Level5_Move1,
    Level5_EndLevelPopUp_Continue,
    Task5_Start,
    Level6_EndLevelPopUp_Continue,
    Task6_Start,
    Level7_EndLevelPopUp_Continue,
    Task7_Start,
    Level8_EndLevelPopUp_Continue,
    Task8_Start,
    Level9_EndLevelPopUp_Continue,
    Task9_Start,
};

/// Measures how far a new player gets: each step is reported once per device.
class FirstSession : public Singleton<FirstSession> {
public:
    /// Reads which steps have been reported. Until then nothing is.
    static void init();

    /// Also closes every earlier step that was never reported, as skipped.
    static void logFirstSessionStep(FirstSessionEvent step);

    static bool isFirstSessionFinished();

private:
    void report(int id);

    /// Both are indexed by step. The times are those of this run only, and 0 where unknown.
    std::vector<int> doneMask_;
    std::vector<std::int64_t> eventTime_;
};

} // namespace zovav
