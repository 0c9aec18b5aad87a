#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"

#include <optional>

namespace zovav {

/// Lets a routine wait for a service that answers through a callback. Stopping the routine cancels the wait.
///
///     AwaitableCallback<bool> answer;
///     store.buy(product, answer.callback());
///     co_await answer.Async();
///     if (answer.value()) { ... }
template <class T>
class AwaitableCallback {
public:
    /// Only its first call counts. It stays safe to call when this object is gone.
    GenericCallback<T> callback() const {
        return [value = value_](T answer) {
            if (!*value) {
                *value = std::move(answer);
            }
        };
    }

    void CallCallback(T answer) const { callback()(std::move(answer)); }

    /// Ends once the answer has come.
    Routine Async() const {
        return until([value = value_] { return value->has_value(); });
    }

    const T& value() const { return value_->value(); }

private:
    std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

} // namespace zovav
