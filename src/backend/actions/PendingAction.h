#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "backend/actions/PendingActionType.h"
#include "backend/records/JsonRecord.h"

namespace zovav {

class Player;

/// One change of the player's state. It is applied at once, stored, replayed at every start until the backend has
/// confirmed it, and applied once more by the server. `UseCoinsAction` is a small example.
class PendingAction {
public:
    /// Stamps the action with the time.
    explicit PendingAction(PendingActionType type);
    PendingAction(const PendingAction&) = default;
    PendingAction& operator=(const PendingAction&) = default;
    virtual ~PendingAction() = default;

    /// Must depend on nothing but the action and `player`: no clock, no manager. It also runs on other threads, on
    /// records other than the current one.
    virtual void updatePlayer(Player& /*player*/) const {}

    /// Whether the action is sent again when the game ended before the backend's answer came.
    bool shouldBeRepeated() const;

    /// {"type", "data", "time"}, as stored and sent.
    JSONObject toJSON() const;
    JSONObject getActionParams() const;
    void readActionParams(const JSONObject& data);

    PendingActionType type;
    int64_t actionTime;

protected:
    /// Lists the kind's parameters.
    virtual void describe(JsonFields& /*json*/) {}
};

/// Queued actions never change, which lets the queue, a request and the saving thread share them.
using PendingActionPtr = std::shared_ptr<const PendingAction>;
using PendingActionList = std::vector<PendingActionPtr>;

/// Turns a stored or received record back into an action of the right kind.
class PendingActionRegistry {
public:
    /// Knows the kinds of this folder. Those of the folders above are added by `allPendingActionKinds`.
    PendingActionRegistry();

    /// Replaces any earlier kind with the same code.
    template <std::derived_from<PendingAction> Kind>
    void add() {
        creators_[Kind().type] = []() -> std::unique_ptr<PendingAction> { return std::make_unique<Kind>(); };
    }

    /// Null for a kind that is not known. Throws `JSONError` for a malformed record.
    PendingActionPtr readPendingAction(const JSONType& record) const;

private:
    using ActionCreator = std::unique_ptr<PendingAction> (*)();

    std::map<PendingActionType, ActionCreator> creators_;
};

} // namespace zovav
