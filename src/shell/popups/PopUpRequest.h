#pragma once

#include "framework/core/Callbacks.h"

#include <functional>
#include <memory>
#include <vector>

namespace zovav {

class PopUp;

/// The untyped state of one request for a pop-up.
class PopUpTicket {
public:
    bool isDropped() const { return dropped_; }

    void addOnArrival(std::function<void(PopUp&)> callback);
    void addOnClose(CallbackVoid callback);
    void addOnHide(CallbackVoid callback);
    void addOnDrop(CallbackVoid callback);

    void arrive(PopUp& popUp);
    void drop();

private:
    std::vector<std::function<void(PopUp&)>> onArrival_;
    std::vector<CallbackVoid> onDrop_;
    bool dropped_ = false;
};

/// A pop-up on its way. The opener chains what should happen to it, right away; empty callbacks are skipped.
///
///     LivesPopUp::createPopUp(scene).then(listenToButtons).onClose(giveUp).onDropped(giveUp);
template <class T>
class PopUpRequest {
public:
    explicit PopUpRequest(std::shared_ptr<PopUpTicket> ticket) : ticket_(std::move(ticket)) {}

    /// Called with the pop-up when it has arrived and been filled, before its first frame.
    PopUpRequest& then(std::function<void(T&)> callback) {
        if (callback) {
            ticket_->addOnArrival([callback = std::move(callback)](PopUp& popUp) { callback(static_cast<T&>(popUp)); });
        }
        return *this;
    }

    /// Called when the player closes the pop-up without choosing anything.
    PopUpRequest& onClose(CallbackVoid callback) {
        ticket_->addOnClose(std::move(callback));
        return *this;
    }

    /// Called if the pop-up will never show: at once when another is loading, later when its template is wrong or its
    /// scene is gone.
    PopUpRequest& onDropped(CallbackVoid callback) {
        ticket_->addOnDrop(std::move(callback));
        return *this;
    }

    /// Called once the pop-up has left the screen, however it was closed, or was dropped: a route's `next`.
    PopUpRequest& whenGone(CallbackVoid callback) {
        ticket_->addOnHide(callback);
        return onDropped(std::move(callback));
    }

    /// Whether the request has been dropped so far.
    bool isDropped() const { return ticket_->isDropped(); }

private:
    std::shared_ptr<PopUpTicket> ticket_;
};

} // namespace zovav
