#pragma once

#include "backend/rewards/BonusGift.h"
#include "framework/core/Callbacks.h"
#include "shell/popups/PopUp.h"
#include "world/tasks/TaskManager.h"

#include <memory>

namespace zovav {

/// Shows the gift of a finished day; the day closes, and the gift is paid, as this pop-up starts to close.
class CompleteDayPopUp : public PopUp {
public:
    struct Params {
        BonusGift gift;
    };

    static PopUpRequest<CompleteDayPopUp> create(GameScene& parent, Params params);

    void init(const Params& params);

private:
    Bound<Node> titleItem_{this, "titleItem"};
    Bound<Node> item1_{this, "item1"};
    Bound<Node> item2_{this, "item2"};
    Bound<Node> item3_{this, "item3"};
    Bound<Label> coinsQuantity_{this, "coinsQuantity"};
    Bound<SpriteWidget> booster1_{this, "booster1"};
    Bound<SpriteWidget> booster2_{this, "booster2"};
    Bound<Label> booster1Quantity_{this, "booster1Quantity"};
    Bound<Label> booster2Quantity_{this, "booster2Quantity"};
    Bound<CandyButton> continueButton_{this, "continueButton"};
};

/// Announces the next day, and closes by itself.
class NewDayPopUp : public PopUp {
public:
    static constexpr float kShownSeconds = 2.5f;

    static PopUpRequest<NewDayPopUp> create(GameScene& parent, int dayId);

    void init(int dayId);

private:
    Bound<Node> titleItem_{this, "titleItem"};
    Bound<Label> dayLabel_{this, "dayLabel"};
};

/// The hub's in-game route: once every task of a day is done, the end-of-day scene, the gift, the new day and its
/// opening scene. Until the gift's pop-up starts to close nothing is recorded, so a route cut short starts again at
/// the next arrival.
class TasksNewDayRoute : public std::enable_shared_from_this<TasksNewDayRoute> {
public:
    static constexpr const char* END_DAY_END_TASK_ID = "special-endday-end";
    static constexpr const char* END_DAY_START_TASK_ID = "special-endday-start";

    /// `callback` runs once, at once when there is no day to close.
    static void route(GameScene& scene, CallbackVoid callback);
    static void startNewDayRoute(GameScene& scene, NewDayInfo newDayInfo, CallbackVoid callback);

    ~TasksNewDayRoute();

private:
    void start();
    void onEndSceneDone();
    void onCompleteDayClosing();
    void end();
    void showHeroes(bool shown);

    /// What is waited on keeps the route; when its scene goes first, the route goes with it.
    NewDayInfo dayInfo_;
    Handle<GameScene> scene_;
    CallbackVoid callback_;
    bool heroesHidden_ = false;
    bool ended_ = false;
};

} // namespace zovav
