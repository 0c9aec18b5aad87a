#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/actions/PendingAction.h"

namespace zovav {

/// The queue of actions in its stored form, {"a": [...], "nc": [...]}.
///
/// Offline it is the whole save game and grows without end, so each action is turned into text only once. A copy
/// shares those texts, and may be handed to another thread to be joined.
struct StoredQueue {
    struct Entry {
        explicit Entry(PendingActionPtr action);

        PendingActionPtr action;
        std::string text;
    };
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    /// Leaves out what it cannot read; anything but an unknown kind marks the queue as damaged.
    static StoredQueue read(const JSONObject& json, const PendingActionRegistry& kinds);

    std::string toText() const;

    Entries pendingActions;      ///< Oldest first.
    Entries notConfirmedActions; ///< The repeatable actions of the batch in flight.
    bool wasDamaged = false;
};

} // namespace zovav
