#pragma once

#include "platform/ports/DevicePort.h"
#include "stage/Component.h"

namespace zovav {

class ImmediateGui;

/// The safe area in window pixels, or the whole window where the device names none.
DevicePort::Area guiSafeArea(glm::ivec2 screen);

/// The smoothed frame time of a debug build, small in the top left corner of the safe area. Outside a debug build it
/// switches itself off.
class FPSDisplay : public Component {
public:
    /// Seconds, smoothed over the last frames.
    float deltaTime() const { return deltaTime_; }

    /// "16.7 ms (60 fps)".
    std::string text() const;

    /// Draws the label in the panel's pass.
    void onGui(ImmediateGui& gui, glm::ivec2 screen) const;

protected:
    void onStart() override;
    void onUpdate(float seconds) override;

private:
    float deltaTime_ = 0;
};

} // namespace zovav
