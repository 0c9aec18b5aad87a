#pragma once

#include "devtools/GameTestWidget.h"
#include "stage/Component.h"
#include "stage/Overlay.h"

namespace zovav {

class ImmediateGui;

/// Brings the test panel and the frame time into a debug build; in any other it removes its node at once, so nothing of
/// it is left.
class UGameTestDevice : public Component {
protected:
    void onCreate() override;
};

/// The test panel of a debug build: a "Test" button in the top right corner that opens a window, in which the chosen
/// widget draws its controls. While the window is open it takes all of the game's input.
class UGameTestDeviceUi : public Component, public IUGUIParent, public Overlay {
public:
    static constexpr const char* FEATURE_NAME = "Test";

    UGameTestDeviceUi();
    ~UGameTestDeviceUi() override;

    bool canShow() const;
    /// Wakes the panel, as a resumed application does.
    void showMe();
    void setWindowOpened(bool isVisible);
    bool isWindowOpened() const { return isWindowOpened_; }
    bool isWidgetActive() const { return isWidgetActive_; }
    const std::string& activeWidget() const { return activeWidget_; }

    /// Whether a press at that point, in screen units, would go to the panel rather than to the game.
    bool takesPressAt(glm::vec2 position) const;
    /// Where a control of that text was drawn in the last pass, in screen units; for scripts and tests.
    std::optional<glm::vec2> placeOf(std::string_view label) const;

    // IUGUIParent
    void startRoutine(Routine routine) override { core_.startRoutine(std::move(routine)); }
    UGameTestCore& core() override { return core_; }
    void Repaint() override {}
    const std::string& activeScene() override { return core_.activeScene; }
    bool isPlaying() override { return core_.isPlaying; }
    IGUICreator& gui() override { return core_.gui(); }
    IAppManager& manager() override { return core_.manager(); }
    void closeGameTest() override { setWindowOpened(false); }

    // Overlay
    bool takeInput(const InputEvent& event) override;
    void drawOver(DrawList& list) override;

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate(float seconds) override;
    void onDestroy() override;

private:
    void guiPass(float seconds);
    void doWindow0(int windowId);
    void showWidgetsPicker();
    DeviceGuiCreator& creator() { return static_cast<DeviceGuiCreator&>(core_.gui()); }

    std::unique_ptr<ImmediateGui> immediate_;
    UGameTestCoreDevice core_;
    float btnSize_ = 0;
    float launchBtnWidth_ = 0;
    bool isWindowOpened_ = false;
    bool isWidgetActive_ = true;
    bool resumed_ = true;
    bool pressingButton_ = false;
    float scrollPosition_ = 0;
    int mainWindowId_ = 0;
    std::string activeWidget_;
};

} // namespace zovav
