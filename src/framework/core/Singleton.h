#pragma once

#include "framework/core/Object.h"

namespace zovav {

/// Holds every manager of the process, so that a re-login, a restart and a clean test are the same code.
/// Main thread only.
class Singletons {
public:
    /// Destroys every instance, the newest first. The next `Instance()` starts afresh.
    static void reset();
    /// Frees the instances that `relogin` dropped. The scheduler calls it between frames.
    static void collect();

private:
    template <class T>
    friend class Singleton;

    static void adopt(std::unique_ptr<Object> instance, Object*& slot);
    static void drop(Object*& slot);
};

/// Base of a manager that is made on first use: `class LifeManager : public Singleton<LifeManager>`.
/// T needs a public default constructor, or `friend Singleton;`.
template <class T>
class Singleton : public Object {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        if (!instance_) {
            create();
        }
        return static_cast<T&>(*instance_);
    }

    /// The instance, or null when there is none yet. For destructors, which must not create one.
    static T* existing() { return static_cast<T*>(instance_); }

    /// Drops the instance with its listeners and routines. Safe from inside one of its own calls.
    static void relogin() { Singletons::drop(instance_); }

protected:
    // Known from here on, so that what T's constructor calls can already reach the instance.
    Singleton() {
        if (std::exchange(creating_, false)) {
            instance_ = this;
        }
    }

    ~Singleton() override {
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }

private:
    static void create() {
        creating_ = true;
        Singletons::adopt(std::unique_ptr<Object>(new T), instance_);
    }

    static inline Object* instance_ = nullptr;
    static inline bool creating_ = false;
};

} // namespace zovav
