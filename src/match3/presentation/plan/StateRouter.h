#pragma once

#include <functional>
#include <vector>

namespace zovav {

struct StateChange;

using StateListener = std::function<void(const StateChange&)>;

/// Hands each state change to the listeners of the zone and tag in its id.
class StateRouter {
public:
    /// The listener gets every state of the tag, and tells them apart itself.
    void registerNewStateListener(int zone, int tag, StateListener listener);

    /// A change that nobody listens to is dropped. A listener's failure is logged and stops nothing else.
    void route(const StateChange& change) const;

    /// Drops every listener.
    void destroy() { newState_.clear(); }

private:
    /// By zone, then by tag.
    std::vector<std::vector<std::vector<StateListener>>> newState_;
};

} // namespace zovav
