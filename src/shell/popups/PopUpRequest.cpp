/*
 * Keeps what an opener has chained to a pop-up until the request is settled. It ends in `arrive`
 * or `drop`, and each discards the callbacks meant for the other.
 */
#include "shell/popups/PopUpRequest.h"

#include "platform/Log.h"
#include "shell/popups/PopUp.h"

#include <utility>

namespace zovav {

void PopUpTicket::addOnArrival(std::function<void(PopUp&)> callback) {
    if (!dropped_) {
        onArrival_.push_back(std::move(callback));
    }
}

void PopUpTicket::addOnClose(CallbackVoid callback) {
    if (callback) {
        // The signal exists only once the pop-up does, so the connection itself waits for the
        // arrival.
        addOnArrival([callback = std::move(callback)](PopUp& popUp) { popUp.signalOnClose.add(&popUp, callback); });
    }
}

void PopUpTicket::addOnHide(CallbackVoid callback) {
    if (callback) {
        addOnArrival([callback = std::move(callback)](PopUp& popUp) { popUp.signalOnHide.add(&popUp, callback); });
    }
}

void PopUpTicket::addOnDrop(CallbackVoid callback) {
    if (callback && dropped_) {
        callback();
    } else if (callback) {
        onDrop_.push_back(std::move(callback));
    }
}

void PopUpTicket::arrive(PopUp& popUp) {
    onDrop_.clear();
    // Each on its own, so that a failing `init` does not cost the route its `next`.
    for (const auto& callback : std::exchange(onArrival_, {})) {
        try {
            callback(popUp);
        } catch (const std::exception& failure) {
            Log::error("Exception in {}::Awake: {}", popUp.node().name(), failure.what());
        }
    }
}

void PopUpTicket::drop() {
    // Set before the callbacks run, so that they see the request as dropped.
    dropped_ = true;
    onArrival_.clear();
    for (const CallbackVoid& callback : std::exchange(onDrop_, {})) {
        guarded(callback);
    }
}

} // namespace zovav
