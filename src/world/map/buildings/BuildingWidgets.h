#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "stage/Component.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/ProgressBar.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/tasks/TaskManager.h"

#include <cstdint>

// The map's small widgets: the construction timer over a group, a text countdown and the long-press arrow.
namespace zovav {

struct Sprite;

/// The bar over a map group while its task's timer runs. Its template has a `background` picture, a `timerBtn` and
/// a `progress` bar; `spriteDone` is shown once the time is up, with the optional `done` mark in place of the bar.
class BuildingTimer : public Component {
public:
    /// Shows a task's timer; a tap then offers to finish it early, or plays the rest of its scene once it is up.
    void init(const TimerInfo& timerInfo);
    /// Unix milliseconds.
    void setTimeEnd(std::int64_t start, std::int64_t end);
    /// Hides the widget and takes it away.
    void hideTimer();

    /// What a tap does in place of handing the task's timer to the task manager.
    CallbackVoid onTimerClick;
    const std::optional<TimerInfo>& info() const { return info_; }
    const Sprite* spriteDone = nullptr;

    /// The elapsed part of the time shown, 0 to 1.
    float fraction() const { return fraction_; }
    bool finished() const { return finished_; }

    /// Stands at `position` of its parent, over its object, moved onto the screen where it would leave it, and beside
    /// `panels` (nodes of the interface over the map) where one would cover it: at the nearest place that is clear
    /// of all of them and on the screen, else where the screen's edge put it.
    void standAt(glm::vec2 position, std::vector<Handle<Node>> panels);

protected:
    /// Attribute: `doneSprite`.
    void configure(Attributes& attributes) override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float seconds) override;

private:
    void updateTimer();
    void keepClearOfPanels();
    void listen();

    std::optional<TimerInfo> info_;
    std::int64_t timeStart_ = 0;
    std::int64_t timeEnd_ = 0;
    float fraction_ = 0;
    bool finished_ = false;
    std::optional<glm::vec2> standAt_;
    std::vector<Handle<Node>> panels_;
    Bound<SpriteWidget> background_{this, "background"};
    Bound<Button> timerBtn_{this, "timerBtn"};
    Bound<ProgressBar> progress_{this, "progress"};
    MaybeBound<Node> doneMark_{this, "done"};
};

/// A label that counts down to an end time, in its two largest units.
class TextTimer : public Component {
public:
    /// 0 for no timer, which leaves the label empty.
    void setTimeEnd(std::int64_t time_end);

    /// Clears the end and raises `signalTimeIsUp` once the time is up.
    bool autoFinish = true;
    Signal<> signalTimeIsUp;
    Handle<Label> targetLabel;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    void updateLabel();

    std::int64_t end_time_ = 0;
};

/// Fills while a press on editable decor lasts: opaque after 0.8 of `duration`, full after all of it. Its template
/// has `background` and `hover` pictures and a `progress` bar.
class EditingArrow : public Component {
public:
    float duration = 0.5f;

protected:
    /// Attribute: `duration`.
    void configure(Attributes& attributes) override;
    void onStart() override;
    void onUpdate(float seconds) override;

private:
    void setOpacity(float opacity);

    float progress_ = 0;
    float opacity_ = 0;
    Bound<SpriteWidget> background_{this, "background"};
    Bound<SpriteWidget> hover_{this, "hover"};
    Bound<ProgressBar> progressBar_{this, "progress"};
};

} // namespace zovav
