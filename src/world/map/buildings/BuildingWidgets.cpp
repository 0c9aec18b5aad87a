/*
 * Drives the map's small time widgets: the two countdowns recompute from the wall clock once a
 * second, while the long-press arrow adds up frame time. BuildingTimer takes its span from init or
 * setTimeEnd, listens to EachSecond while it runs, and changes its pictures when the bar fills.
 * Its place is worked out afresh each frame, apart from its time. TextTimer follows the same tick
 * but keeps just an end, where 0 stands for no timer. Both stop listening when disabled, and catch
 * up afterwards because they measure against stored times.
 */
#include "world/map/buildings/BuildingWidgets.h"

#include "framework/core/EachSecond.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/util/TimeUtilsMS.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace zovav {

void BuildingTimer::configure(Attributes& attributes) {
    if (std::string done; attributes.read("doneSprite", done)) {
        spriteDone = Atlas::Instance().get(done);
    }
}

void BuildingTimer::init(const TimerInfo& timerInfo) {
    // The task gives its finish and its length, so the start is derived: a finish at 90000 with a
    // duration of 60000 starts the bar at 30000.
    info_ = timerInfo;
    setTimeEnd(timerInfo.finishedAtTime - timerInfo.duration, timerInfo.finishedAtTime);
}

void BuildingTimer::setTimeEnd(std::int64_t start, std::int64_t end) {
    timeStart_ = start;
    timeEnd_ = end;
    // Cleared before listen and updateTimer, since both do nothing while it is set; this is what
    // lets a finished timer run again.
    finished_ = false;
    progress_->node().setActive(true);
    if (doneMark_) {
        doneMark_->setActive(false);
    }
    listen();
    updateTimer();
}

void BuildingTimer::hideTimer() {
    node().setActive(false);
    node().destroy();
}

void BuildingTimer::onStart() {
    // The callback is looked up at the tap, so it may be set after the start. A timer given its
    // times by setTimeEnd alone has no info_, and without a callback its tap does nothing.
    timerBtn_->signalOnClick.add(this, [this] {
        if (onTimerClick) {
            onTimerClick();
        } else if (info_) {
            TaskManager::Instance().onTimerClick(*info_);
        }
    });
    updateTimer();
}

void BuildingTimer::onEnable() {
    listen();
}

void BuildingTimer::onDisable() {
    EachSecond::Instance().signalEachSecond.remove(this);
}

void BuildingTimer::standAt(glm::vec2 position, std::vector<Handle<Node>> panels) {
    standAt_ = position;
    panels_ = std::move(panels);
    keepClearOfPanels();
}

void BuildingTimer::onUpdate(float /*seconds*/) {
    // The map moves under the panels, so where the timer may stand changes with every frame.
    keepClearOfPanels();
}

void BuildingTimer::keepClearOfPanels() {
    if (!standAt_) {
        return;
    }
    // Each pass starts from the wanted position; otherwise last frame's shift would remain and the
    // timer would not come back once a panel leaves.
    node().setPosition(*standAt_);
    const Node* root = &node();
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    const Rect screen = root->worldRect();
    const Rect mine = node().worldRect();
    // Onto the screen first: an object at its edge would leave half of its timer off it.
    glm::vec2 onScreen{0, 0};
    for (const int axis : {0, 1}) {
        if (mine.min[axis] < screen.min[axis]) {
            onScreen[axis] = screen.min[axis] - mine.min[axis];
        } else if (mine.max[axis] > screen.max[axis]) {
            onScreen[axis] = screen.max[axis] - mine.max[axis];
        }
    }
    std::vector<Rect> covering;
    for (const Handle<Node>& panel : panels_) {
        if (panel && panel->isActiveInTree()) {
            covering.push_back(panel->worldRect());
        }
    }
    // The shift is counted from `mine`, the unshifted rectangle, so every candidate has to include
    // onScreen.
    const auto fits = [&](glm::vec2 shift) {
        const Rect moved{mine.min + shift, mine.max + shift};
        if (moved.min.x < screen.min.x || moved.min.y < screen.min.y || moved.max.x > screen.max.x ||
            moved.max.y > screen.max.y) {
            return false;
        }
        return std::ranges::none_of(covering, [&](const Rect& theirs) { return moved.overlaps(theirs); });
    };
    // The nearest place beside a panel that no other panel covers either: moving away from one panel alone could
    // put the timer under the next, as under the settings button from below the counters.
    glm::vec2 shift = onScreen;
    if (!fits(shift)) {
        std::vector<glm::vec2> candidates;
        const Rect start{mine.min + onScreen, mine.max + onScreen};
        // Four places per panel, each touching one of its sides. With a panel at y 100 to 150 and
        // the timer at 130 to 170, the vertical moves are -70 and +20, and the sort puts 20 ahead.
        for (const Rect& theirs : covering) {
            candidates.push_back(onScreen + glm::vec2(0, theirs.min.y - start.max.y));
            candidates.push_back(onScreen + glm::vec2(0, theirs.max.y - start.min.y));
            candidates.push_back(onScreen + glm::vec2(theirs.min.x - start.max.x, 0));
            candidates.push_back(onScreen + glm::vec2(theirs.max.x - start.min.x, 0));
        }
        std::ranges::stable_sort(candidates, {},
                                 [&](glm::vec2 candidate) { return glm::length(candidate - onScreen); });
        const auto found = std::ranges::find_if(candidates, fits);
        if (found != candidates.end()) {
            shift = *found;
        }
    }
    if (shift != glm::vec2(0) && node().parent() != nullptr) {
        // The shift is in world units, so it is added to the world position and then turned into
        // the parent's coordinates.
        const Node& parent = *node().parent();
        node().setPosition(parent.toLocal(node().worldPosition() + shift));
    }
}

void BuildingTimer::listen() {
    if (isRunning() && !finished_) {
        // Removed before it is added, so that onEnable and setTimeEnd can both come here without
        // doubling the subscription.
        EachSecond::Instance().signalEachSecond.remove(this);
        EachSecond::Instance().signalEachSecond.add(this, [this] { updateTimer(); });
    }
}

void BuildingTimer::updateTimer() {
    if (finished_) {
        return;
    }
    const std::int64_t now = TimeUtilsMS::Now();
    // A clock set back restarts the bar rather than showing less than nothing.
    timeStart_ = std::min(timeStart_, now);
    // With start 1000 and end 5000, a time of 3000 gives 2000 / 4000 = 0.5.
    const std::int64_t span = timeEnd_ - timeStart_;
    // With no time to run, the timer waits for its start to pass rather than divide by nothing.
    fraction_ = span > 0 ? std::min(static_cast<float>(now - timeStart_) / static_cast<float>(span), 1.0f)
                         : (now > timeStart_ ? 1.0f : 0.0f);
    progress_->setValue(fraction_);
    if (fraction_ >= 1) {
        finished_ = true;
        EachSecond::Instance().signalEachSecond.remove(this);
        if (spriteDone) {
            background_->setSprite(spriteDone);
        }
        progress_->node().setActive(false);
        if (doneMark_) {
            doneMark_->setActive(true);
        }
    }
}

// With autoFinish on, an end already past raises signalTimeIsUp inside this call, so listeners
// have to be connected before it.
void TextTimer::setTimeEnd(std::int64_t time_end) {
    end_time_ = time_end;
    updateLabel();
}

void TextTimer::onStart() {
    updateLabel();
}

void TextTimer::onEnable() {
    EachSecond::Instance().signalEachSecond.add(this, [this] { updateLabel(); });
}

void TextTimer::onDisable() {
    EachSecond::Instance().signalEachSecond.remove(this);
}

void TextTimer::updateLabel() {
    Label* label = targetLabel ? targetLabel.get() : node().component<Label>();
    if (end_time_ == 0) {
        if (label) {
            label->setText("");
        }
        return;
    }
    const std::int64_t left = end_time_ - TimeUtilsMS::Now();
    if (label) {
        label->setText(TimeFormatMS::formatTime(left));
    }
    if (left <= 0 && autoFinish) {
        // Cleared before the signal, so that a handler can set a new end without losing it and the
        // next tick does not raise again.
        end_time_ = 0;
        signalTimeIsUp.raise();
    }
}

void EditingArrow::configure(Attributes& attributes) {
    attributes.read("duration", duration);
}

void EditingArrow::onStart() {
    progress_ = 0;
    progressBar_->setValue(0);
    setOpacity(0);
}

void EditingArrow::onUpdate(float seconds) {
    // The floor keeps a zero duration from dividing by zero. With a duration of 0.5, a frame of
    // 0.1 seconds adds 0.2 to the bar and 0.25 to the opacity.
    const float length = std::max(duration, 0.001f);
    progress_ = std::min(progress_ + seconds / length, 1.0f);
    progressBar_->setValue(progress_);
    setOpacity(std::min(opacity_ + seconds / (0.8f * length), 1.0f));
}

void EditingArrow::setOpacity(float opacity) {
    opacity_ = opacity;
    background_->node().setAlpha(opacity);
    hover_->node().setAlpha(opacity);
}

} // namespace zovav
