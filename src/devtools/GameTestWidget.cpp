/*
 * Makes the test widgets once, hands them to the panel and tells them when play starts or stops.
 * `refresh` has to run before a notification can reach a widget, because the notifications walk
 * `widgets_`, which is empty until then. The GUI creator and the app manager are made on first use
 * through virtual factories, which a constructor of the base could not route to the derived class.
 */
#include "devtools/GameTestWidget.h"

#include "framework/core/EachSecond.h"

#include <algorithm>

namespace zovav {

const std::vector<std::shared_ptr<UGameTestWidget>>&
UGameTestCore::getWidgetsList(std::span<const GameTestWidgetClass> table) {
    // Only the first call reads `table`; a later call with another table still gets the first
    // widgets.
    if (!cacheWidgets_) {
        std::vector<GameTestWidgetClass> classes(table.begin(), table.end());
        // Stable, so widgets of equal priority keep their order in the table.
        std::stable_sort(
            classes.begin(), classes.end(),
            [](const GameTestWidgetClass& a, const GameTestWidgetClass& b) { return a.priority < b.priority; });
        cacheWidgets_.emplace();
        for (const GameTestWidgetClass& widgetClass : classes) {
            cacheWidgets_->push_back(widgetClass.create());
        }
    }
    return *cacheWidgets_;
}

void UGameTestCore::refresh(IUGUIParent& parent, std::span<const GameTestWidgetClass> table) {
    widgets_ = getWidgetsList(table);
    for (const std::shared_ptr<UGameTestWidget>& widget : widgets_) {
        // The parent comes first, since an `onInit` that draws on `parent()` would otherwise
        // dereference null.
        widget->setParent(parent);
        widget->onInit();
    }
}

bool UGameTestCore::isDirty(bool playing) {
    if (playing == isPlaying) {
        return false;
    }
    isPlaying = playing;
    if (playing) {
        notifyWidgetsOfStartedGame();
    } else {
        notifyWidgetsOfStoppedGame();
    }
    return true;
}

void UGameTestCore::notifyWidgetsOfStartedGame() {
    for (const std::shared_ptr<UGameTestWidget>& widget : widgets_) {
        widget->onGameStart();
    }
}

void UGameTestCore::notifyWidgetsOfStoppedGame() {
    for (const std::shared_ptr<UGameTestWidget>& widget : widgets_) {
        widget->onGameStop();
    }
}

IGUICreator& UGameTestCore::gui() {
    if (!gui_) {
        gui_ = getGUICreator();
    }
    return *gui_;
}

IAppManager& UGameTestCore::manager() {
    if (!manager_) {
        manager_ = getAppManager();
    }
    return *manager_;
}

void UGameTestCoreDevice::startRoutine(Routine routine) {
    EachSecond::startCoroutine(std::move(routine));
}

} // namespace zovav
