/*
 * Fills a banner with a task's icon and translated title and fades it through one tween engine.
 * That engine is the one given to setTween or, without one, an engine added to the banner's own
 * node at the first fade.
 */
#include "world/tasks/dialogs/MapNewTask.h"

#include "framework/text/Translation.h"
#include "shell/tween/UTweenManager.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/config/MapConfig.h"
#include "world/tasks/SerAllTasks.h"

namespace zovav {

using Tween = UTweenAction;

void MapNewTask::setTween(UTweenManager& tween) {
    tween_ = &tween;
}

UTweenManager& MapNewTask::tween() {
    if (!tween_) {
        tween_ = &node().add<UTweenManager>();
    }
    return *tween_;
}

void MapNewTask::setTaskInfo(const SerTask& task) {
    setTaskTitle(Translation::_(task.title.value_or("")));
    const MapConfig* config = MapConfig::Instance();
    // Without a map config the sprite is null, which hides the icon's node.
    setTaskIcon(config ? config->tasks.getValue(task.icon) : nullptr);
}

void MapNewTask::setTaskIcon(const Sprite* sprite) {
    taskIcon_->setSprite(sprite);
    taskIcon_->node().setActive(sprite != nullptr);
}

void MapNewTask::setTaskTitle(std::string_view title) {
    taskTitle_->setText(title);
}

void MapNewTask::show() {
    // Stopping first also drops a running hide, whose removal step would otherwise still take the
    // banner away.
    tween().stopAllActions(node());
    node().setAlpha(0);
    tween().runAction(node(), Tween::FadeToWidget(FADE_TIME, 1));
}

void MapNewTask::hide() {
    tween().stopAllActions(node());
    tween().runAction(node(), Tween::FadeToWidget(FADE_TIME, 0).then(Tween::RemoveFromParent()));
}

} // namespace zovav
