#pragma once

#include "framework/core/Singleton.h"
#include "framework/loading/LoadingTask.h"
#include "shell/routes/Route.h"

#include <map>
#include <string>

namespace zovav {

class ChooseLevelScene;

/// Everything that may want the player's attention on arriving at the hub, in the order in which it gets it.
enum class LaunchStep {
    Interstitial,
    PendingPayments,
    AfterLevel,
    FreeULives,
    Rate,
    Like,
    InviteFriends,
    Tutorials,
    Push,
    CrossPromo,
    Sales,
    DailyBonus,
    DecorDailyBonus,
    DecorDailyBonusOffer,
    HolidayGift,
    PiggyEvent,
    GrowUpEvent,
    BattlePassEnter,
    BirdTreeInfo,
    TreasureChestEvent,
    BonusEventStart,
    UpdateGame,
    MultipleRewardedVideo,
    Achievements,
    TurnOffAds,
    EndMagicBalls,
    HolidayStart,
    MagicBallsStart,
    MagicBallsTutorial,
};

/// The places for the buttons of other features round the edge of the hub, in the order in which they stand.
enum class HubButton {
    // Down the left side
    Sale,
    TurnOffAds,
    LogInCoins,
    Promo,
    // Down the right side
    Wheel,
    Billboard,
    EventStickers,
    // Along the bottom
    Tasks,
    Friends,
    Pets,
};

/// What the other features bring to the hub. `app/` fills it once; whatever is not set is skipped or hidden.
struct HubLinks : Singleton<HubLinks> {
    std::map<LaunchStep, MiniRoute> launchSteps;
    /// They follow the launch steps, and come before every tasks pop-up opened from the hub.
    std::vector<Route> inGameRoutes;
    /// Opens the day's tasks over the hub; without it, the hub offers the next level instead.
    std::function<void(ChooseLevelScene&)> showTasksPopUp;
    /// The template of each: about 150 units across, and looking after itself. Its row or column closes up round it
    /// while it hides.
    std::map<HubButton, std::string> buttons;
    /// Asked before a pre-level pop-up opens: true if a tutorial has taken over, which opens the pop-up itself in
    /// tutorial mode.
    std::function<bool(ChooseLevelScene&, int levelId)> levelPopUpTutorial;

    /// Where the game goes on after a reset of the progress.
    std::function<LoadingTaskPtr()> getOpenFirstSceneTask;
    /// The last step of the hub's loading.
    std::function<LoadingTaskPtr()> getOnLoadingFinishedTask;
};

} // namespace zovav
