#pragma once

#include "framework/core/Object.h"
#include "platform/Log.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zovav {

/// Names one registration of a signal, for an owner that has several and removes only one.
enum class ListenerId : int { None };

/// A multicast event. Listeners run in the order added and are dropped with their owners.
/// Changes made during a raise count from the next one, and a listener may destroy the signal.
template <class... Args>
class Signal : public Object {
public:
    Signal() = default;
    /// Listeners belong to the signal they were added to, so copying a record does not copy its audience.
    Signal(const Signal&) noexcept : Object() {}
    Signal& operator=(const Signal&) noexcept { return *this; }

    /// `listener` takes the signal's arguments or none. A null owner leaves it in for the signal's life.
    template <class Callback>
    ListenerId add(const Object* owner, Callback listener) {
        if constexpr (std::is_invocable_v<Callback&, const Args&...>) {
            return append(owner, std::move(listener));
        } else {
            return append(owner, [listener = std::move(listener)](const Args&...) mutable { listener(); });
        }
    }

    /// As in `signalOnClick.add(this, &Shop::buy)`.
    template <class T, class Base, class Method>
    ListenerId add(T* owner, Method Base::*method) {
        return add(owner, std::bind_front(method, owner));
    }

    /// Raising this signal will also raise `other`.
    ListenerId AddListener(Signal& other) {
        return append(&other, [&other](const Args&... args) { other.raise(args...); });
    }

    /// Removes every listener of `owner`.
    void remove(const Object* owner) {
        rebuildWithout([owner](const Listener& listener) { return listener.owner.is(owner); });
    }

    void remove(ListenerId id) {
        rebuildWithout([id](const Listener& listener) { return listener.id == id; });
    }

    void removeAll() { listeners_.reset(); }

    bool hasListeners() const {
        bool found = false;
        forEachLiving([&found](const Listener&) { found = true; });
        return found;
    }

    /// A listener's failure reaches the caller, and the listeners after it are not called.
    void raise(const Args&... args) const {
        forEachLiving([&](const Listener& listener) { listener.call(args...); });
    }

    /// Logs a listener's failure and goes on with the next.
    void raiseGuarded(const Args&... args) const {
        forEachLiving([&](const Listener& listener) { guarded([&] { listener.call(args...); }); });
    }

private:
    struct Listener {
        Owner owner;
        ListenerId id;
        std::function<void(const Args&...)> call;
    };
    // Replaced, never changed, so that a raise only has to keep the current list alive.
    using List = std::vector<std::shared_ptr<const Listener>>;

    ListenerId append(const Object* owner, std::function<void(const Args&...)> call) {
        const ListenerId id{++lastId_};
        rebuildWithout([](const Listener&) { return false; });
        listeners_->push_back(std::make_shared<const Listener>(Listener{owner, id, std::move(call)}));
        return id;
    }

    template <class Predicate>
    void rebuildWithout(Predicate unwanted) {
        auto kept = std::make_shared<List>();
        if (listeners_) {
            for (const auto& listener : *listeners_) {
                if (listener->owner.isAlive() && !unwanted(*listener)) {
                    kept->push_back(listener);
                }
            }
        }
        listeners_ = std::move(kept);
    }

    template <class Visit>
    void forEachLiving(Visit visit) const {
        if (const std::shared_ptr<const List> snapshot = listeners_) {
            for (const auto& listener : *snapshot) {
                if (listener->owner.isAlive()) {
                    visit(*listener);
                }
            }
        }
    }

    std::shared_ptr<List> listeners_;
    int lastId_ = 0;
};

using SignalVoid = Signal<>;
using SignalInt = Signal<int>;
using SignalIntInt = Signal<int, int>;
using SignalLong = Signal<std::int64_t>;

} // namespace zovav
