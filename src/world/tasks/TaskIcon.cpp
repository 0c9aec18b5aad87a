/*
 * Wires the tasks button to its tap and keeps its attention mark in step with `TaskManager`,
 * asking it again after each change of the stars or the player.
 */
#include "world/tasks/TaskIcon.h"

#include "backend/client/Api.h"
#include "shell/widgets/Buttons.h"
#include "world/tasks/TaskManager.h"

namespace zovav {

CallbackVoid& TaskIcon::onClick() {
    // One callback shared by all the buttons, so it can be set before a button exists.
    static CallbackVoid click;
    return click;
}

void TaskIcon::onStart() {
    if (auto* button = node().component<GGButton>()) {
        button->signalOnClick.add(this, [this] {
            hideArrow();
            if (hookOnClick) {
                takeAndCall(hookOnClick);
            } else {
                callIfSet(onClick());
            }
        });
    }
    TaskManager::Instance().signalStarsChanged().add(this, [this](int) { refreshTaskAttention(); });
    Api::Instance().signalPlayerUpdated.add(this, [this](const Player&) { refreshTaskAttention(); });
    // The signals tell only of later changes, so the first state is set here.
    refreshTaskAttention();
}

void TaskIcon::showArrow(bool shown) {
    if (Node* arrow = find("arrow")) {
        arrow->setActive(shown);
    }
}

void TaskIcon::refreshTaskAttention() {
    if (Node* attention = find("attention")) {
        attention->setActive(TaskManager::Instance().hasNewTasks());
    }
}

} // namespace zovav
