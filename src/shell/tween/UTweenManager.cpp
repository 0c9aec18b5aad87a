/*
 * Plays chains step by step. `play` runs the instant steps at once and parks a run in `running_`
 * when it meets a timed one; `onUpdate` counts that step down and moves completed runs to
 * `finished_`, and `finishTask` sends them back through `play`. Completion callbacks gather in
 * `callbacks_` and go out last, when both lists have settled. The free functions at the end find
 * the manager through the node's `UTweenable`.
 */
#include "shell/tween/UTweenManager.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zovav {

UTweenManager::ActionId UTweenManager::runAction(Node& target, UTweenAction action, int actionTag) {
    if (action.empty()) {
        return ActionId::None;
    }
    if (actionTag != 0) {
        action.steps_.front().tag = actionTag;
    }
    const ActionId id = nextId();
    play({.id = id, .steps = std::move(action.steps_), .target = &target.ensure<UTweenable>(), .hasTarget = true});
    return id;
}

UTweenManager::ActionId UTweenManager::delayTime(float delay, CallbackVoid callback) {
    if (std::isnan(delay)) {
        Log::error("UTweenManager: NaN time passed");
    }
    const ActionId id = nextId();
    // `hasTarget` stays false here; with it set, the empty handle would make the run count as
    // abandoned.
    play({.id = id, .steps = UTweenAction::DelayTime(delay).withCallback(std::move(callback)).steps_, .target = {}});
    return id;
}

UTweenManager::ActionId UTweenManager::nextId() {
    return static_cast<ActionId>(++lastId_);
}

void UTweenManager::play(Run run) {
    for (; run.index < run.steps.size() && !run.isAbandoned(); ++run.index) {
        const Step& step = run.step();
        if (step.kind == Step::Kind::Timed) {
            attach(run);
            running_.push_back(std::move(run));
            return;
        }
        if (step.kind == Step::Kind::Remove) {
            run.target->node().destroy();
        }
        if (step.callback) {
            guarded(step.callback);
        }
    }
}

void UTweenManager::attach(Run& run) {
    const Step& step = run.step();
    run.timeLeft = step.duration;
    if (!run.hasTarget) {
        return;
    }
    UTweenable& target = *run.target;
    if (target.manager() && target.manager() != this) {
        Log::error("Animation one Tweenable in different managers={}", target.node().name());
    }
    target.manager_ = this;
    // Read when the step begins, not when the chain is built: a relative offset of 50 from 100
    // ends at 150, and when repeated it goes on from 150 to 200.
    run.start = target.read(step.field);
    run.end = step.relative ? run.start + step.target : step.target;
}

void UTweenManager::interpolate(Run& run) {
    Step& step = run.step();
    // A pause has nothing to write, and a bare delay has no target to dereference below.
    if (step.field == UTweenAction::Field::None) {
        return;
    }
    // With 0.1 of 0.4 seconds left the fraction is 0.75. A step without duration counts as
    // complete, which avoids dividing by zero.
    float fraction = step.duration > 0 ? 1 - std::max(run.timeLeft, 0.0f) / step.duration : 1;
    if (step.ease) {
        fraction = step.ease->evaluate(fraction);
    }
    run.target->write(step.field, step.path ? step.path->getNextPoint(run.start, run.end, fraction)
                                            : run.start + (run.end - run.start) * fraction);
}

void UTweenManager::onUpdate(float seconds) {
    size_t kept = 0;
    // Survivors close up towards the front: if the second of three runs completes, the third moves
    // into its place and the resize drops the tail. No chain call may run inside this loop,
    // because `play` appends to `running_`.
    for (Run& run : running_) {
        if (run.isAbandoned()) {
            continue;
        }
        run.timeLeft -= seconds;
        interpolate(run);
        if (run.timeLeft <= 0) {
            finished_.push_back(std::move(run));
        } else if (Run& slot = running_[kept++]; &slot != &run) {
            slot = std::move(run);
        }
    }
    running_.resize(kept);

    // A call reached while finishing one run may stop another that still waits here.
    for (Run& run : finished_) {
        if (!run.isAbandoned()) {
            // The run is taken out before its calls execute. The blank left behind has no target,
            // so `stopOn` never asks it for a step it does not have.
            finishTask(std::exchange(run, {}));
        }
    }
    finished_.clear();

    for (const CallbackVoid& callback : callbacks_) {
        guarded(callback);
    }
    callbacks_.clear();
}

void UTweenManager::finishTask(Run run) {
    Step& step = run.step();
    if (run.hasTarget) {
        // Lands exactly on the end value, whatever the curve gave for the last fraction.
        run.target->write(step.field, run.end);
    }
    if (step.callback) {
        callbacks_.push_back(step.callback);
    }
    ++run.index;
    // Only the last step can rewind. With `repeatTimes` 3 the count falls to 2 and 1, rewinding
    // both times, then to 0, and the chain ends after three plays.
    if (run.index == run.steps.size() && step.repeatLength > 0 && (step.repeatForever || --step.repeatTimes > 0)) {
        run.index -= step.repeatLength;
    }
    play(std::move(run));
}

bool UTweenManager::isLive(ActionId id) const {
    auto isLive = [id](const Run& run) { return run.id == id && !run.isAbandoned(); };
    return std::ranges::any_of(running_, isLive) || std::ranges::any_of(finished_, isLive);
}

void UTweenManager::stopIf(const std::function<bool(Run&)>& matches) {
    std::erase_if(running_, matches);
    // `onUpdate` may be walking `finished_` when a call stops something, so these runs are marked,
    // not erased.
    for (Run& run : finished_) {
        run.stopped = run.stopped || matches(run);
    }
}

void UTweenManager::stopOn(const Node& target, const std::function<bool(const Step&)>& matches) {
    if (const auto* tweenable = target.component<UTweenable>()) {
        stopIf([&](Run& run) { return run.target.get() == tweenable && matches(run.step()); });
    }
}

void UTweenManager::stopAction(ActionId id) {
    stopIf([id](const Run& run) { return run.id == id; });
}

void UTweenManager::stopAllActions(const Node& target) {
    stopOn(target, [](const Step&) { return true; });
}

void UTweenManager::stopAllActionsByTag(const Node& target, int tag) {
    stopOn(target, [tag](const Step& step) { return step.tag == tag; });
}

void UTweenManager::stopAllActionsByField(const Node& target, UTweenAction::Field field) {
    stopOn(target, [field](const Step& step) { return step.field == field; });
}

bool UTweenManager::isAnimating(const Node& target) const {
    const auto* tweenable = target.component<UTweenable>();
    return tweenable && std::ranges::any_of(running_, [tweenable](const Run& run) {
               return !run.isAbandoned() && run.target.get() == tweenable && !run.steps.back().repeatForever;
           });
}

UTweenManager::ActionId runTween(Node& node, UTweenAction action) {
    UTweenManager* manager = node.ensure<UTweenable>().manager();
    return (manager ? *manager : node.ensure<UTweenManager>()).runAction(node, std::move(action));
}

void stopTweens(const Node& node) {
    const auto* tweenable = node.component<UTweenable>();
    if (tweenable && tweenable->manager()) {
        tweenable->manager()->stopAllActions(node);
    }
}

UTweenManager::ActionId restartTween(Node& node, UTweenAction action) {
    // Stopping comes first, as it would otherwise end the new chain too.
    stopTweens(node);
    return runTween(node, std::move(action));
}

} // namespace zovav
