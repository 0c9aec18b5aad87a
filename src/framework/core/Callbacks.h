#pragma once

#include "platform/Log.h"

#include <functional>
#include <memory>
#include <utility>

namespace zovav {

template <class T>
using GenericCallback = std::function<void(T)>;
using CallbackVoid = std::function<void()>;
using CallbackPercents = GenericCallback<int>;
using CallbackSuccess = GenericCallback<bool>;

/// Calls `callback` unless it is empty.
template <class Callback, class... Args>
void callIfSet(const Callback& callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

/// Empties `slot`, then calls what it held, so that the callback can store a new one or destroy the slot.
template <class Callback, class... Args>
void takeAndCall(Callback& slot, Args&&... args) {
    callIfSet(std::exchange(slot, nullptr), std::forward<Args>(args)...);
}

/// Makes a callback safe to hand to code that may answer twice, or fail before it answers.
struct CallbackUtilities {
    template <class T>
    using MethodWithCallback = std::function<void(GenericCallback<T>)>;

    /// Lets one call through, however often the result is copied.
    template <class T>
    static GenericCallback<T> protectCallback(GenericCallback<T> originalCallback) {
        return [original = std::move(originalCallback), called = std::make_shared<bool>(false)](T value) {
            if (std::exchange(*called, true)) {
                Log::error("Callback is called more than once");
                return;
            }
            guarded([&] { callIfSet(original, std::forward<T>(value)); }, Log::Level::Warning);
        };
    }

    /// The caller gets exactly one answer: the method's, or `defaultValue` when it throws first.
    template <class T>
    static void callMethodWithCallback(const MethodWithCallback<T>& method, GenericCallback<T> originalCallback,
                                       T defaultValue) {
        const GenericCallback<T> answer = protectCallback<T>(std::move(originalCallback));
        if (!guarded([&] { method(answer); })) {
            answer(std::forward<T>(defaultValue));
        }
    }
};

} // namespace zovav
