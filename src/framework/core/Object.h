#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace zovav {

template <class T>
class Handle;

/// Anything that can own listeners, delayed calls and routines, or be pointed at by a `Handle`.
/// A class that is not an Object can hold one as a member and name that as the owner.
class Object {
public:
    Object() = default;
    /// A copy is a new identity: what the original owns stays with the original.
    Object(const Object&) noexcept {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so assigning to itself is harmless.
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object() { expire(); }

    /// Ends the object's life ahead of its destructor: handles read null and everything it owns is dropped.
    void expire() noexcept {
        expired_ = true;
        life_.reset();
    }

private:
    template <class T>
    friend class Handle;

    std::weak_ptr<const void> watch() const;

    mutable std::shared_ptr<const void> life_;
    bool expired_ = false;
};

/// A pointer that reads as null once its object is gone. Use it for anything kept beyond the current call.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    Handle(T* object) : object_(object) {
        if (object) {
            life_ = static_cast<const Object*>(object)->watch();
        }
    }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : object_(other.get()), life_(other.life_) {}

    T* get() const noexcept { return life_.expired() ? nullptr : object_; }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return !life_.expired(); }
    void reset() noexcept { *this = {}; }

    bool operator==(const Handle& other) const noexcept { return get() == other.get(); }
    bool operator==(const T* other) const noexcept { return get() == other; }
    bool operator==(std::nullptr_t) const noexcept { return life_.expired(); }

private:
    template <class U>
    friend class Handle;

    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

/// The owner of a listener, delayed call or routine. Null means that nothing ends it early.
class Owner {
public:
    Owner(const Object* object = nullptr) : handle_(object), unowned_(object == nullptr) {}

    bool isAlive() const noexcept { return unowned_ || handle_; }
    bool is(const Object* object) const noexcept { return object && handle_ == object; }

private:
    Handle<const Object> handle_;
    bool unowned_;
};

/// A callback that does nothing once its owner is gone. Made by `owned`.
template <class Callback>
struct OwnedCallback {
    Owner owner;
    mutable Callback callback;

    template <class... Args, class = std::invoke_result_t<Callback&, Args...>>
    void operator()(Args&&... args) const {
        if (owner.isAlive()) {
            callback(std::forward<Args>(args)...);
        }
    }
};

/// Ties `callback` to `owner`: hand the result to anything that may answer after the owner is gone.
template <class Callback>
OwnedCallback<Callback> owned(const Object* owner, Callback callback) {
    return {owner, std::move(callback)};
}

} // namespace zovav
