#pragma once

#include "framework/core/Callbacks.h"
#include "shell/widgets/BlockGUI.h"
#include "tutorials/hub/TutorialHub.h"

#include <optional>

namespace zovav {

class GGButton;
class HolidayDecorCurrencyPopUp;
class HolidayDecorPopUp;
class Tutorial;

/// A holiday's first showing on the hub, in two steps: its sticker, whose tap opens the decorations, and there the
/// flowers' counter, whose tap tells how flowers are earned. Skip or continue ends it at any time and hands control
/// back; reaching the counter leaves the player with the holiday instead.
class Tutorial_HolidayEventIntro : public Component {
public:
    static constexpr float kStickerRadius = 130;
    static constexpr glm::vec2 kStickerArrowOffset{150, 0};
    static constexpr glm::vec2 kCounterRadius{170, 70};
    static constexpr glm::vec2 kCounterArrowOffset{200, -90};
    /// What the arrow needs beyond its offset to show whole.
    static constexpr float kCounterArrowSpace = 100;

    /// Due at every level; no list of the hub's tutorials holds it yet.
    static ChooseTutorialRunner createTutorial();
    static bool isTimeForTutorial() { return true; }
    /// Without a hub the intro is skipped and `callback` called at once.
    static void startTutorial(GameScene& scene, CallbackVoid callback);

    Tutorial_HolidayEventIntro(ITutorialHub& hub, CallbackVoid callback)
        : scene_(&hub), callback_(std::move(callback)) {}

    /// Null while none is shown.
    Tutorial* activeOverlay() const { return tutorial_.get(); }

protected:
    /// The hub has closed on it: the pop-ups' hooks must not outlive it.
    void onDestroy() override;

private:
    void start();
    void step1();
    void onStep1Passed();
    void step2(HolidayDecorPopUp& popUp);
    static void onHolidayDecorCurrencyPopUpCreated(HolidayDecorCurrencyPopUp& popUp);
    void onEnd();
    void onEndExtended();
    static void restoreCurrencyPopUp();

    ITutorialHub* scene_;
    CallbackVoid callback_;
    Handle<Tutorial> tutorial_;
    std::optional<BlockGUI> blockGUIStep1_;
    std::optional<BlockGUI> blockGUIStep2_;
    Handle<GGButton> holidayStickerBtn_;
    Handle<GGButton> holidayCurrencyBtn_;
    bool callCallback_ = true;
};

} // namespace zovav
