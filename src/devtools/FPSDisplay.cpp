/*
 * Smooths the frame time on every update and draws it as a label when the panel's pass asks for
 * it.
 */
#include "devtools/FPSDisplay.h"

#include "devtools/ImmediateGui.h"
#include "framework/device/DeviceServices.h"
#include "platform/Environment.h"

#include <cmath>

#include <fmt/format.h>

namespace zovav {

DevicePort::Area guiSafeArea(glm::ivec2 screen) {
    const DevicePort::Area area = SafeAreaScreen::safeArea();
    if (area.width <= 0 || area.height <= 0) {
        return {0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    }
    return area;
}

std::string FPSDisplay::text() const {
    const float fps = deltaTime_ > 0 ? 1 / deltaTime_ : 0;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime_ * 1000, fps);
}

void FPSDisplay::onStart() {
    if (!environment().debugBuild) {
        setEnabled(false);
    }
}

void FPSDisplay::onUpdate(float seconds) {
    // Goes a tenth of the way to the new value: from 0.020 s, a frame of 0.010 s gives 0.019 s.
    // The start at 0 makes the first readings too short.
    deltaTime_ += (seconds - deltaTime_) * 0.1f;
}

void FPSDisplay::onGui(ImmediateGui& gui, glm::ivec2 screen) const {
    const DevicePort::Area area = guiSafeArea(screen);
    // Two percent of the area's height, so 20 pixels for 1000.
    const float size = area.height * 2 / 100;
    gui.beginBareWindow("frame time", {{area.x, 0}, {area.x + area.width, size * 1.5f}}, false);
    gui.label(text(), std::round(size) / gui.textSize(), {0, 0, 0.5f, 1});
    gui.endWindow();
}

} // namespace zovav
