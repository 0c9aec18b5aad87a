#pragma once

#include "stage/Component.h"

#include <string>
#include <vector>

namespace zovav {

class SerGroup;
class SpriteWidget;
struct Sprite;

/// Shows a map object's frames one after another, looping, in the states of its group that it names or in all.
/// A slow frame never skips a frame: the time beyond it is dropped.
class MapSpriteAnimation : public Component {
public:
    int FPS = 12;
    std::vector<const Sprite*> sprites;
    /// Empty: every state.
    std::vector<std::string> visibleInStates;

    /// Runs in that state, or stops where it is; the renderer tells it its group's state.
    void setState(const std::string& id);
    bool isActive() const { return animation_active_; }
    /// Tells the animations of a group's objects, and of the groups below that have no state of their own.
    static void applyState(const SerGroup& group, const std::string& id);
    int frame() const { return frame_; }

protected:
    void onStart() override;
    void onUpdate(float seconds) override;

private:
    void showNext();

    Handle<SpriteWidget> ren_;
    float FPS_time_ = 0;
    float next_frame_time_ = 0;
    int frame_ = 0;
    bool can_run_ = true;
    bool animation_active_ = true;
};

} // namespace zovav
