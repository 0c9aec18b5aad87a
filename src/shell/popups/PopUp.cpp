/*
 * Takes a pop-up from request to destruction. `open` starts the template's load and returns a
 * ticket; `onLoaded` checks the result and either drops the ticket or lets the pop-up arrive,
 * which registers it with its scene, runs the opener's callbacks and starts the window's entrance.
 * Every close goes through `hide`, which unregisters the pop-up at once and lets the window leave
 * before `finishHiding` destroys the node. The pending flag in `PopUps` spans the load and admits
 * one request at a time.
 */
#include "shell/popups/PopUp.h"

#include "platform/Log.h"
#include "shell/popups/PopUps.h"
#include "shell/popups/TapShield.h"
#include "stage/Stage.h"
#include "stage/draw/Atlas.h"
#include "stage/input/Collider.h"
#include "stage/input/Input.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/TemplateLoad.h"

#include <algorithm>
#include <utility>

namespace zovav {

std::shared_ptr<PopUpTicket> PopUp::open(GameScene& parent, const std::string& name, std::type_index type) {
    auto ticket = std::make_shared<PopUpTicket>();
    PopUps& popUps = PopUps::Instance();
    // The flag stays set until `onLoaded` clears it. A refused ticket is dropped before the opener
    // has chained anything, and `addOnDrop` then runs its callback at once.
    if (std::exchange(popUps.isPending_, true)) {
        ticket->drop();
        return ticket;
    }
    // The scene is held by a handle, as it may be destroyed while the template loads; `onLoaded`
    // then finds it null.
    TemplateLoad::start(name)->signalOnDone.add(
        &popUps, [ticket, scene = Handle<GameScene>(&parent), type, before = Atlas::Instance().residentPages()](
                     Node* root) mutable { onLoaded(*ticket, root, scene.get(), type, std::move(before)); });
    popUps.signalOnRequested.raise(name);
    return ticket;
}

void PopUp::onCreate() {
    // A requested pop-up is created while the request is still pending. One that turns up
    // otherwise during an active scene has no ticket or parent, and is removed.
    if (!PopUps::Instance().isPending_ && GameScene::activeScene()) {
        Log::error("PopUp without parent: {}", node().source());
        node().destroy();
    }
}

void PopUp::onLoaded(PopUpTicket& ticket, Node* root, GameScene* parent, std::type_index type,
                     std::vector<std::shared_ptr<Texture>> pagesBefore) {
    // Cleared before any callback runs, so that one called on arrival or on a drop can already
    // request the next pop-up.
    PopUps::Instance().isPending_ = false;
    auto* popUp = root ? root->component<PopUp>() : nullptr;
    // The type must match exactly, so a derived class is refused too. `PopUpRequest::then` relies
    // on this check for its static cast.
    const bool isRightType = popUp && typeid(*popUp) == type;
    if (isRightType && parent && !parent->node().isDestroyed()) {
        popUp->arrive(ticket, *parent, std::move(pagesBefore));
        return;
    }
    if (root) {
        if (!isRightType) {
            Log::error("PopUp of wrong type created: {}", root->source());
        }
        root->destroy();
    }
    ticket.drop();
}

void PopUp::arrive(PopUpTicket& ticket, GameScene& parent, std::vector<std::shared_ptr<Texture>> pagesBefore) {
    pagesBefore_ = std::move(pagesBefore);
    takeNextDepth();
    // Looked up before this pop-up is registered, while the top one is still the one below. One
    // that is already closing is left alone.
    if (auto* below = dynamic_cast<PopUp*>(parent.topPopUp()); below && !below->hideStarted_) {
        covered_ = below;
        below->setCovered(true);
    }
    parent.registerPopUp(*this);
    parentScene_ = &parent;

    const GameScene* activeScene = GameScene::activeScene();
    if (isSnapshotsAllowed() && activeScene && activeScene->canBakeAllPopUps()) {
        PopUps::Instance().withSnapshots_.emplace_back(this);
    }
    // Runs `init` first and then what the opener chained, all before the entrance is prepared.
    ticket.arrive(*this);
    if (notifySceneWhenOpened()) {
        parent.signalOnPopUpOpened.raiseGuarded();
    }
    prepareContent();
}

int PopUp::PopUpsWithSnapshotsNumber() {
    auto& counted = PopUps::Instance().withSnapshots_;
    // The list holds handles, so those of destroyed pop-ups are erased before counting. A pop-up
    // that is still on its way out counts.
    std::erase_if(counted, [](const Handle<Object>& popUp) { return !popUp; });
    return static_cast<int>(counted.size());
}

void PopUp::configure(Attributes& attributes) {
    attributes.read("hideOnBlackOverlayClick", hideOnBlackOverlayClick);
    attributes.read("snapshotsAllowed", snapshotsAllowed_);
    attributes.read("standsBesideWindow", standsBesideWindow_);
}

bool PopUp::anyStandsBesideWindow(const GameScene& scene) {
    return std::ranges::any_of(scene.openPopUps(), [](const ISceneLayer* layer) {
        const auto* popUp = dynamic_cast<const PopUp*>(layer);
        return popUp && popUp->standsBesideWindow_;
    });
}

void PopUp::prepareContent() {
    if (blackOverlay) {
        blackOverlay->signalOnClick.add(this, [this] {
            // Read at the click, so the flag can still be changed after the pop-up has arrived.
            if (hideOnBlackOverlayClick) {
                hideInitiated();
            }
        });
    }
    if (popUpBackground) {
        popUpBackground->signalOnClose.add(this, [this] { hideInitiated(); });
        popUpBackground->show();
    }
    // Without a holder there is no entrance to wait for: no shield is raised and
    // `onPopUpFullyVisible` is not called from here.
    if (popUpHolder) {
        shieldUntilIn();
        popUpHolder->signalOnMoveInFinished.add(this, [this] {
            if (auto* shield = shield_.get()) {
                shield->liftWhenSettled();
            }
            onPopUpFullyVisible();
        });
    }
}

void PopUp::shieldUntilIn() {
    // Over all that the pop-up lifts within its own depths; tutorials on it lie higher still.
    shield_ = &TapShield::raise(node(), myDepth() + 4);
}

void PopUp::dropShield() {
    if (TapShield* shield = shield_.get()) {
        shield->node().destroy();
    }
    shield_.reset();
}

void PopUp::setTitle(const std::string& title) {
    if (popUpBackground) {
        popUpBackground->setTitle(title);
    }
}

void PopUp::onTap(Collider& button, CallbackVoid action) {
    button.signalOnClick.add(this, [this, action = std::move(action)] {
        if (!hideStarted_ && action) {
            action();
        }
    });
}

void PopUp::onChoice(Collider& button, CallbackVoid action) {
    onTap(button, [this, action = std::move(action)] {
        // The action runs while the pop-up is still open. `hide` stands outside the guarded call,
        // so that a failing action does not leave the pop-up on the screen.
        guarded([&action] { callIfSet(action); });
        hide();
    });
}

void PopUp::onChoice(Collider& button, Signal<>& signal) {
    // The signal is captured by reference, so it must live as long as the button can be clicked,
    // as a member of the pop-up does.
    onChoice(button, [&signal] { signal.raise(); });
}

void PopUp::hideInitiated() {
    // `closeRaised_` is set before the signal is raised, so a listener that asks to close again
    // does not raise it twice. A listener may also call `hide` itself; the call below then does
    // nothing.
    if (hideStarted_ || std::exchange(closeRaised_, true)) {
        return;
    }
    signalOnClose.raiseGuarded();
    hide();
}

void PopUp::hide() {
    if (std::exchange(hideStarted_, true)) {
        return;
    }
    dropShield();
    if (parentScene_) {
        parentScene_->unregisterPopUp(*this);
    }
    // The pop-up below gets its close button back as the exit begins, not when it ends.
    if (covered_) {
        covered_->setCovered(false);
    }
    if (blackOverlay) {
        blackOverlay->hide();
    }
    if (popUpBackground) {
        popUpBackground->hide();
    }
    if (popUpHolder) {
        // The window may be destroyed before the pop-up, and calls back from its destruction.
        popUpHolder->hide(owned(this, [this] { finishHiding(); }));
    } else {
        finishHiding();
    }
}

bool PopUp::closeOnBack() {
    GGButton* close = popUpBackground ? popUpBackground->closeButton.get() : nullptr;
    if (hideStarted_ || !close || !close->isRunning()) {
        return false;
    }
    // As a tap would, but through the pop-up's own shield, which keeps out only taps: not under what something else
    // lays over the button, such as a tutorial or the busy overlay. The key is taken all the same, so that the
    // scene does not act on it behind the pop-up.
    const Collider* hit = Stage::Instance().input().colliderAt(close->node().worldRect().center());
    const TapShield* shield = shield_.get();
    // A hit on nothing, on the button itself or on the pop-up's own shield leaves the button free.
    const bool covered = hit && hit != close && !(shield && &hit->node() == &shield->node());
    if (!covered) {
        guarded([close] { close->click(); });
    }
    return true;
}

void PopUp::setCovered(bool isCovered) {
    if (popUpBackground && popUpBackground->closeButton) {
        // Only the alpha changes, so a button that `hideCloseButton` made invisible does not come
        // back when the pop-up is uncovered.
        popUpBackground->closeButton->node().setAlpha(isCovered ? 0 : 1);
    }
}

void PopUp::finishHiding() {
    // Before its waiters hear of it, so that the pages that they read next are not taken for its own.
    Atlas::Instance().releaseUndrawnPagesSince(pagesBefore_);
    signalOnHide.raiseGuarded();
    // Destroyed last, so that listeners of `signalOnHide` can still read the pop-up.
    node().destroy();
}

} // namespace zovav
