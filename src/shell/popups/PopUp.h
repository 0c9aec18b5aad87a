#pragma once

#include "framework/core/Signal.h"
#include "shell/popups/PopUpFrame.h"
#include "shell/popups/PopUpRequest.h"
#include "shell/scenes/GameScene.h"
#include "shell/widgets/BlackOverlay.h"
#include "shell/widgets/Buttons.h"

namespace zovav {

class TapShield;
class Texture;

/// A window over a scene. docs/screens.md has a worked example.
///
/// Only one pop-up loads at a time, and a request made meanwhile is dropped; so flows open the next one when the last
/// has arrived or closed. A pop-up that is still open when its scene is replaced goes with it, without its signals.
/// Until its window has come in and the taps have settled, it takes no tap (`TapShield`): one meant for what was there
/// before, or the rest of a quick series begun there, must not press its buttons.
class PopUp : public ISceneLayer {
public:
    /// Opens the template `name`, whose root must be a `T`. Any `args` are passed to the pop-up's public `init` when
    /// it arrives, which is never inside this call.
    template <class T, class... Args>
    static PopUpRequest<T> openPopUp(GameScene& parent, const std::string& name, Args... args) {
        PopUpRequest<T> request(open(parent, name, typeid(T)));
        if constexpr (sizeof...(Args) > 0) {
            request.then([args...](T& popUp) mutable { popUp.init(std::move(args)...); });
        }
        return request;
    }

    /// How many living pop-ups let their scene be replaced by a still picture.
    static int PopUpsWithSnapshotsNumber();

    /// Null once the scene is gone.
    GameScene* parentScene() const { return parentScene_.get(); }
    bool hideStarted() const { return hideStarted_; }

    void setTitle(const std::string& title);

    /// The player's close: raises `signalOnClose`, then hides. Ignored once the close has begun.
    void hideInitiated();
    /// Closes without `signalOnClose`, as after a choice. Ignored once the close has begun.
    void hide();
    /// Clicks the close button, where the pop-up shows one, is not closing already and a tap would reach it.
    bool closeOnBack() override;

    /// Runs `action` on each click of `button` until the close has begun.
    void onTap(Collider& button, CallbackVoid action);
    /// Makes `button` an answer: its click runs `action` (if any), then hides the pop-up.
    void onChoice(Collider& button, CallbackVoid action = {});
    /// The same for an answer that raises one of the pop-up's signals.
    void onChoice(Collider& button, Signal<>& signal);

    /// The player asked to close: by the close button or the dimming layer.
    Signal<> signalOnClose;
    /// The pop-up has left the screen, however it was closed, and is about to be destroyed.
    Signal<> signalOnHide;

    bool hideOnBlackOverlayClick = true;
    /// Whether one of the scene's open pop-ups has content beside its window as well (`standsBesideWindow`), where the
    /// scene had better keep its own buttons out of the way.
    static bool anyStandsBesideWindow(const GameScene& scene);

    MaybeBound<PopUpBackground> popUpBackground{this, "popUpBackground"};
    MaybeBound<BlackOverlay> blackOverlay{this, "blackOverlay"};
    MaybeBound<PopUpHolder> popUpHolder{this, "popUpHolder"};

protected:
    /// Attributes: `hideOnBlackOverlayClick`, `snapshotsAllowed`, `standsBesideWindow`.
    void configure(Attributes& attributes) override;

    /// The window has finished moving or fading in.
    virtual void onPopUpFullyVisible() {}
    /// Whether the scene's `signalOnPopUpOpened` is raised for this pop-up.
    virtual bool notifySceneWhenOpened() const { return true; }
    virtual bool isSnapshotsAllowed() const { return snapshotsAllowed_; }

private:
    static std::shared_ptr<PopUpTicket> open(GameScene& parent, const std::string& name, std::type_index type);
    static void onLoaded(PopUpTicket& ticket, Node* root, GameScene* parent, std::type_index type,
                         std::vector<std::shared_ptr<Texture>> pagesBefore);

    /// Pop-ups use `init` or `onStart` instead.
    void onCreate() final;
    void arrive(PopUpTicket& ticket, GameScene& parent, std::vector<std::shared_ptr<Texture>> pagesBefore);
    void prepareContent();
    void finishHiding();
    /// Swallows every tap on the screen until the window has come in and the taps have settled.
    void shieldUntilIn();
    void dropShield();
    /// A pop-up under another shows no close button of its own, which would stand beside the other's.
    void setCovered(bool isCovered);

    Handle<GameScene> parentScene_;
    /// The pop-up that this one lies over.
    Handle<PopUp> covered_;
    Handle<TapShield> shield_;
    bool hideStarted_ = false;
    bool closeRaised_ = false;
    bool snapshotsAllowed_ = true;
    bool standsBesideWindow_ = false;
    /// The pages in memory as it was asked for: the others came for it, and leave with it.
    std::vector<std::shared_ptr<Texture>> pagesBefore_;
};

} // namespace zovav
