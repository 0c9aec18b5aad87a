#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Object.h"

#include <functional>
#include <vector>

namespace zovav {

/// A step, usually an animation, that calls `next` once when it is over. An empty one stands for "nothing to do".
using LevelFeatureDelayedAction = std::function<void(CallbackVoid next)>;

namespace LevelFeatureUtilities {

/// A step that plays `play` on a screen's component while it lives, and goes on at once once it is gone.
template <class Component>
LevelFeatureDelayedAction playOn(Handle<Component> component, void (Component::*play)(CallbackVoid)) {
    return [component, play](CallbackVoid next) {
        if (component) {
            (*component.*play)(std::move(next));
        } else {
            next();
        }
    };
}

/// What `creator` answers for each item, without the empty answers.
template <class Items, class Creator>
auto getList(const Items& items, Creator creator) {
    std::vector<decltype(std::invoke(creator, *items.front()))> results;
    for (const auto& item : items) {
        if (auto result = std::invoke(creator, *item)) {
            results.push_back(std::move(result));
        }
    }
    return results;
}

/// Runs the actions one after another, then `finalCallback` if there is one.
void executeActionsList(std::vector<LevelFeatureDelayedAction> actions, CallbackVoid finalCallback);

/// Asks every item for its action first, then runs those.
template <class Items, class Creator>
void collectAndCallCallbacks(const Items& items, Creator creator, CallbackVoid finalCallback) {
    executeActionsList(getList(items, creator), std::move(finalCallback));
}

} // namespace LevelFeatureUtilities
} // namespace zovav
