#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"
#include "shell/tween/UTweenManager.h"
#include "shell/widgets/Buttons.h"

namespace zovav {

/// The back of a pop-up's window: its title, its close button and its sounds.
class PopUpBackground : public Component {
public:
    void setTitle(const std::string& title);
    void hideCloseButton();

    /// Play the opening and the closing sound.
    void show() const;
    void hide() const;

    /// The close button was clicked.
    Signal<> signalOnClose;

    MaybeBound<Label> popUpTitle{this, "popUpTitle"};
    MaybeBound<GGButton> closeButton{this, "closeButton"};

protected:
    /// Attributes: `openSound`, `closeSound`.
    void configure(Attributes& attributes) override;
    void onResize() override { fitRibbon(); }

private:
    void fitRibbon();

    MaybeBound<Node> ribbon_{this, "ribbon"};
    float widestRibbon_ = 0;
    std::string soundOnOpen_;
    std::string soundOnClose_;
};

/// A pop-up's window, which flies or fades in when it starts and out when the pop-up closes.
class PopUpHolder : public Component {
public:
    enum class Size { Small, Big, BlackPopUp, Custom, BigSquare, SmallRectangle, MiddleRectangle };

    /// Leaves the screen, then calls `callback` once: also if the flight is stopped, loses its manager or the window is
    /// destroyed on the way. Later calls do nothing.
    void hide(CallbackVoid callback);

    /// Raised once, when the window has come in: also if its flight in is stopped on the way.
    Signal<> signalOnMoveInFinished;

    /// Fade in even though the size would fly in. It still flies out.
    bool forceFadeIn = false;
    /// Fly in from below and out upwards, rather than from left to right.
    bool moveBottomToTop = false;

protected:
    /// Attributes: `popUpSize`, `forceFadeIn`, `moveBottomToTop`.
    void configure(Attributes& attributes) override;
    void onStart() override;
    void onUpdate(float seconds) override;
    void onDestroy() override;

private:
    void updateSize();
    Routine show();
    /// The position off the screen before (-1) or after (1) the window's flight.
    glm::vec2 offScreen(float side) const;

    void finishEntrance();

    Size popUpSize_ = Size::Custom;
    bool hideStarted_ = false;
    /// Set from the start of the flight in until its end has been told.
    bool entering_ = false;
    Handle<UTweenManager> entranceManager_;
    UTweenManager::ActionId entrance_ = UTweenManager::ActionId::None;
    /// Set from the start of the exit until the callback has been called.
    CallbackVoid onHidden_;
    Handle<UTweenManager> exitManager_;
    UTweenManager::ActionId exit_ = UTweenManager::ActionId::None;
};

} // namespace zovav
