#pragma once

#include "shell/tween/UTweenAction.h"
#include "shell/tween/UTweenable.h"

namespace zovav {

/// Advances running chains once a frame, while its own node is active. A chain ends silently when the node it
/// animates is destroyed, and all end with the manager. One node is driven by one manager.
class UTweenManager : public Component {
public:
    /// Names one run of a chain.
    enum class ActionId : unsigned { None = 0 };

    /// Starts a chain; calls at its head run at once. A tag other than 0 goes to its first step.
    ActionId runAction(Node& target, UTweenAction action, int actionTag = 0);

    /// Calls `callback` at the end of the frame in which `delay` seconds have run out.
    ActionId delayTime(float delay, CallbackVoid callback);

    /// Whether the chain of that run still has steps to come: false once it has ended, been stopped or abandoned.
    bool isLive(ActionId id) const;

    // Stopping leaves the property where it is, and drops the rest of the chain with its callbacks.
    void stopAction(ActionId id);
    void stopAllActions(const Node& target);
    void stopAllActionsByTag(const Node& target, int tag);
    void stopAllActionsByField(const Node& target, UTweenAction::Field field);

    /// Whether a chain that comes to an end still runs on the node; one that repeats forever does not count.
    bool isAnimating(const Node& target) const;

protected:
    void onUpdate(float seconds) override;

private:
    using Step = UTweenAction::Step;

    struct Run {
        ActionId id = ActionId::None;
        std::vector<Step> steps;
        size_t index = 0;
        Handle<UTweenable> target;
        bool hasTarget = false; ///< False for a bare `delayTime`.
        bool stopped = false;
        float timeLeft = 0;
        glm::vec2 start{0, 0};
        glm::vec2 end{0, 0};

        Step& step() { return steps[index]; }
        bool isAbandoned() const { return stopped || (hasTarget && !target); }
    };

    ActionId nextId();
    void play(Run run);
    void attach(Run& run);
    static void interpolate(Run& run);
    void finishTask(Run run);
    void stopIf(const std::function<bool(Run&)>& matches);
    void stopOn(const Node& target, const std::function<bool(const Step&)>& matches);

    std::vector<Run> running_;
    std::vector<Run> finished_;
    std::vector<CallbackVoid> callbacks_;
    unsigned lastId_ = 0;
};

/// Runs a chain on a node with the manager that already drives it, or else with one of its own.
UTweenManager::ActionId runTween(Node& node, UTweenAction action);

/// Stops every chain on a node.
void stopTweens(const Node& node);

/// Stops every chain on a node, then runs this one.
UTweenManager::ActionId restartTween(Node& node, UTweenAction action);

} // namespace zovav
