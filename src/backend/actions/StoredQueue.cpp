/*
 * Converts the queue between its stored JSON and lists of shared entries. Reading goes record by
 * record through the registry and keeps what it can, while writing only joins texts that the
 * entries already hold.
 */
#include "backend/actions/StoredQueue.h"

#include "platform/Log.h"

namespace zovav {
namespace {

// Both keys are part of the stored form; a changed key would no longer find the lists of existing
// saves.
constexpr const char* kPendingKey = "a";
constexpr const char* kNotConfirmedKey = "nc";

/// False when something had to be left out as malformed.
bool readEntries(const JSONType* stored, const PendingActionRegistry& kinds, StoredQueue::Entries& entries) {
    // A missing list counts as empty, not as damage, whereas a value that is not an array does
    // count as damage.
    if (!stored) {
        return true;
    }
    const auto records = stored->toArray();
    if (!records) {
        return false;
    }
    bool intact = true;
    for (const JSONType& record : *records) {
        try {
            // A null action is an unknown kind: it is dropped and the list still counts as intact.
            // A malformed record throws instead, and costs only itself.
            if (PendingActionPtr action = kinds.readPendingAction(record)) {
                entries.push_back(std::make_shared<StoredQueue::Entry>(std::move(action)));
            }
        } catch (const JSONError& error) {
            Log::warning("[PendingAction] Malformed action skipped: {}", error.what());
            intact = false;
        }
    }
    return intact;
}

std::string join(const StoredQueue::Entries& entries) {
    std::string text;
    for (const auto& entry : entries) {
        // An entry's text is a JSON object and so never empty; `text` is empty only before the
        // first entry, which gets no comma.
        text.append(text.empty() ? "" : ",").append(entry->text);
    }
    return text;
}

} // namespace

StoredQueue::Entry::Entry(PendingActionPtr action)
    : action(std::move(action)), text(this->action->toJSON().ToString()) {}

StoredQueue StoredQueue::read(const JSONObject& json, const PendingActionRegistry& kinds) {
    StoredQueue queue;
    // The two results are kept apart so that the second list is read even when the first is
    // damaged.
    const bool pendingIntact = readEntries(json.get(kPendingKey), kinds, queue.pendingActions);
    const bool notConfirmedIntact = readEntries(json.get(kNotConfirmedKey), kinds, queue.notConfirmedActions);
    queue.wasDamaged = !pendingIntact || !notConfirmedIntact;
    return queue;
}

std::string StoredQueue::toText() const {
    // Doubled braces print as single ones: one pending entry with text X gives {"a":[X],"nc":[]}.
    return fmt::format(R"({{"{}":[{}],"{}":[{}]}})", kPendingKey, join(pendingActions), kNotConfirmedKey,
                       join(notConfirmedActions));
}

} // namespace zovav
