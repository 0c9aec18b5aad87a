/*
 * Introduces the active holiday on the hub in two steps, one highlight on its sticker and a second
 * on the currency counter inside the decorations pop-up. The steps are joined by a static hook,
 * not a direct call: the sticker's tap closes the first step, and the creation of the pop-up
 * starts the second. Input to the map stays ignored from start() until onEnd() or onDestroy(). The
 * hooks, the currency pop-up's flag and the input switch are static and outlive the component, so
 * an ending has to reset them or leave a hook that will.
 */
#include "tutorials/hub/Tutorial_HolidayEventIntro.h"

#include "events/holiday/HolidayDecorPopUp.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/holiday/HolidayHub.h"
#include "events/holiday/HolidayPopUps.h"
#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "shell/scenes/GameScene.h"
#include "shell/tutorial/Tutorial.h"
#include "tutorials/hub/CircleStep.h"
#include "tutorials/level/LevelTutorial.h"
#include "world/map/IsoInput.h"

namespace zovav {

ChooseTutorialRunner Tutorial_HolidayEventIntro::createTutorial() {
    static const ChooseTutorialRunner::Runner runner = [](ITutorialHub& hub, CallbackVoid callback) {
        startTutorial(hub.hubScene(), std::move(callback));
    };
    static const ChooseTutorialRunner::Checker checker = [](int /*level*/) { return isTimeForTutorial(); };
    return {runner, checker};
}

void Tutorial_HolidayEventIntro::startTutorial(GameScene& scene, CallbackVoid callback) {
    ITutorialHub* hub = ITutorialHub::of(scene);
    if (!hub) {
        return callIfSet(callback);
    }
    auto& intro = scene.node().addChild("holidayEventIntro").add<Tutorial_HolidayEventIntro>(*hub, std::move(callback));
    EachSecond::onNextFrame(&intro, [&intro] { intro.start(); });
}

void Tutorial_HolidayEventIntro::start() {
    IsoInput::setIgnoreInput(true);
    HolidayDecorPopUp::hookOnPopUpCreated = owned(this, [this](HolidayDecorPopUp& popUp) { step2(popUp); });
    // A static function, because this hook may have to fire after the component is gone: onEnd()
    // leaves it in place when the counter is tapped.
    HolidayDecorCurrencyPopUp::hookOnPopUpCreated = &Tutorial_HolidayEventIntro::onHolidayDecorCurrencyPopUpCreated;
    // Comes last because step1() can end the intro on the spot. onEndExtended() then clears both
    // hooks, and hooks set after it would stay behind for a destroyed component.
    step1();
}

void Tutorial_HolidayEventIntro::step1() {
    GameScene& scene = scene_->hubScene();
    const auto* container = scene.node().findFirst<HolidayEventGuiContainer>();
    HolidayEventSticker* sticker = container ? container->holidaySticker() : nullptr;
    GGButton* button = sticker ? sticker->node().findFirst<GGButton>() : nullptr;
    // A missing container, sticker or button each leaves button null, and testing that first keeps
    // a null sticker from being dereferenced. callCallback_ is still true here, so the callback
    // runs.
    if (!button || !sticker->node().isActiveInTree()) {
        return onEndExtended();
    }
    holidayStickerBtn_ = button;
    blockGUIStep1_.emplace(scene.node());
    blockGUIStep1_->ignoreLayer(sticker->node());
    const std::string holiday = Translation::_(HolidayEventManager::Instance().getActiveHolidayName());
    // The sticker stands among the events' on the right: the arrow comes from the screen's middle, not off its edge.
    const bool onRight = LevelTutorial::getCenterPosition(scene, sticker->node()).x > 0;
    // The offset's sign and the angle change together: a sticker centred at x = 400 gets (-150, 0)
    // with 180, one at x = -400 gets (150, 0) with 0.
    tutorial_ = showCircleStep(
        scene, sticker->node(),
        {.radius = glm::vec2(kStickerRadius),
         .arrowOffset = onRight ? -kStickerArrowOffset : kStickerArrowOffset,
         .text = Translation::_("Tap to see all {holiday} decorations!", {{"holiday", holiday}}),
         .config = {.hintPosition = TutorialHintPosition::Bottom,
                    .textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                    .tutorialArrow = TutorialArrowConfig{.arrowAngle = onRight ? 180.0f : 0.0f, .arrowSize = 150}}});
    if (!tutorial_) {
        return onEndExtended();
    }
    tutorial_->signalSkipTutorialClick.add(this, &Tutorial_HolidayEventIntro::onEndExtended);
    tutorial_->signalContinueTutorialClick.add(this, &Tutorial_HolidayEventIntro::onEndExtended);
    // The sticker's own tap opens the decorations, where the second step waits.
    button->signalOnClick.add(this, &Tutorial_HolidayEventIntro::onStep1Passed);
}

void Tutorial_HolidayEventIntro::onStep1Passed() {
    // Closes the highlight without ending the intro: input stays ignored and callback_ is kept
    // until step2() or an ending.
    closeTutorialStep(tutorial_, blockGUIStep1_);
}

void Tutorial_HolidayEventIntro::step2(HolidayDecorPopUp& popUp) {
    // Set before the checks below, so from here on no ending calls callback_, not even the early
    // exits.
    callCallback_ = false;
    HolidayCurrencyUpdate* counter = popUp.currencyGUI();
    GGButton* button = counter ? counter->node().findFirst<GGButton>() : nullptr;
    if (!button) {
        return onEndExtended();
    }
    holidayCurrencyBtn_ = button;
    // From here the currency's pop-up leaves the player with the decorations when closed.
    HolidayDecorCurrencyPopUp::isLevelPopUpAfterClose = false;
    blockGUIStep2_.emplace(scene_->hubScene().node());
    blockGUIStep2_->blockLayer(popUp.node());
    blockGUIStep2_->ignoreLayer(counter->node());
    const std::string currency = Translation::_(HolidayEventManager::Instance().getActiveHolidayCurrencyName());
    // On a narrow screen the counter comes close to the right edge: the arrow then points up from its left.
    const bool nearEdge = LevelTutorial::getCenterPosition(scene_->hubScene(), counter->node()).x +
                              kCounterArrowOffset.x + kCounterArrowSpace >
                          scene_->hubScene().node().size().x / 2;
    // With the counter at x = 300 the arrow needs 300 + 200 + 100 = 600. A scene 1080 wide has 540
    // to its edge, so the offset becomes (-200, -90) and the angle -135; one 1280 wide has 640 and
    // keeps (200, -90) with -45.
    tutorial_ = showCircleStep(
        popUp, counter->node(),
        {.radius = kCounterRadius,
         .arrowOffset = nearEdge ? glm::vec2(-kCounterArrowOffset.x, kCounterArrowOffset.y) : kCounterArrowOffset,
         .text = Translation::_("To buy decorations, earn {currency} by beating levels.", {{"currency", currency}}),
         .config = {.hintPosition = TutorialHintPosition::Center,
                    .textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                    .tutorialArrow =
                        TutorialArrowConfig{.arrowAngle = nearEdge ? -135.0f : -45.0f, .arrowSize = 150}}});
    if (!tutorial_) {
        return onEndExtended();
    }
    tutorial_->signalSkipTutorialClick.add(this, &Tutorial_HolidayEventIntro::onEndExtended);
    tutorial_->signalContinueTutorialClick.add(this, &Tutorial_HolidayEventIntro::onEndExtended);
    // Goes to onEnd(), not onEndExtended(): the flag cleared above and the creation hook have to
    // last until the currency pop-up is created, which then resets both.
    button->signalOnClick.add(this, &Tutorial_HolidayEventIntro::onEnd);
}

void Tutorial_HolidayEventIntro::onHolidayDecorCurrencyPopUpCreated(HolidayDecorCurrencyPopUp& /*popUp*/) {
    restoreCurrencyPopUp();
}

void Tutorial_HolidayEventIntro::restoreCurrencyPopUp() {
    HolidayDecorCurrencyPopUp::isLevelPopUpAfterClose = true;
    HolidayDecorCurrencyPopUp::hookOnPopUpCreated = nullptr;
}

void Tutorial_HolidayEventIntro::onEnd() {
    if (GGButton* button = std::exchange(holidayStickerBtn_, nullptr).get()) {
        button->signalOnClick.remove(this);
    }
    // Both steps keep their overlay in tutorial_ but block the screen separately, and the end may
    // come during either, so both blocks are closed.
    for (std::optional<BlockGUI>* block : {&blockGUIStep1_, &blockGUIStep2_}) {
        closeTutorialStep(tutorial_, *block);
    }
    if (GGButton* button = std::exchange(holidayCurrencyBtn_, nullptr).get()) {
        button->signalOnClick.remove(this);
    }
    HolidayDecorPopUp::hookOnPopUpCreated = nullptr;
    // Taken out before the call, so that a second onEnd() finds nothing left to call. Input is
    // released only after the callback has returned.
    CallbackVoid callback = std::exchange(callback_, nullptr);
    if (callCallback_) {
        callIfSet(callback);
    }
    IsoInput::setIgnoreInput(false);
    // Cleared before destroy(), so that onDestroy() sees an ended intro and leaves the currency
    // pop-up's flag and hook alone.
    if (scene_) {
        scene_ = nullptr;
        node().destroy();
    }
}

void Tutorial_HolidayEventIntro::onEndExtended() {
    onEnd();
    // Works on statics only, so it can follow onEnd(), which has already asked for the node's
    // destruction.
    restoreCurrencyPopUp();
}

void Tutorial_HolidayEventIntro::onDestroy() {
    if (scene_) {
        HolidayDecorPopUp::hookOnPopUpCreated = nullptr;
        restoreCurrencyPopUp();
        IsoInput::setIgnoreInput(false);
    }
}

} // namespace zovav
