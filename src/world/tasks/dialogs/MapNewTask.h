#pragma once

#include "stage/Component.h"

#include <string_view>

namespace zovav {

class Label;
class SpriteWidget;
class UTweenManager;
struct SerTask;
struct Sprite;

/// The banner of a task that a dialog phrase announces: its icon and title, fading in, and out before it goes.
class MapNewTask : public Component {
public:
    static constexpr float FADE_TIME = 0.3f;

    /// The viewer's engine, so that the fades end with the viewer.
    void setTween(UTweenManager& tween);
    void setTaskInfo(const SerTask& task);
    void setTaskIcon(const Sprite* sprite);
    void setTaskTitle(std::string_view title);
    void show();
    /// Fades out, then removes the banner.
    void hide();

private:
    UTweenManager& tween();

    Bound<SpriteWidget> taskIcon_{this, "icon"};
    Bound<Label> taskTitle_{this, "title"};
    Handle<UTweenManager> tween_;
};

} // namespace zovav
