/*
 * Moves a walker along a route of the walk graph and turns it towards a wanted angle. A walk
 * request is resolved to graph points; startWalk ends the current walk and builds a trace, and
 * followTrace reserves its vertices and stores the route and callback. Every update then eases the
 * pace, lets walkStep ask the route for its next target and step towards it, and turns the object
 * by a limited amount. A route gives up its vertices one by one as they are passed, and
 * finishWalking frees the rest before it runs the callback. That callback may start another walk,
 * so the order of steps around it matters.
 */
#include "world/map/walking/WalkController.h"

#include "platform/Log.h"
#include "shell/skeletal/Animator.h"
#include "stage/Smoothing.h"
#include "stage/audio/AudioSource.h"
#include "stage/templates/Attributes.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"
#include "world/map/SerWorld.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace zovav {
namespace {

constexpr float kReachedDistance = 0.02f;
constexpr float kPaceSmoothing = 0.2f;
constexpr float kTurnDegreesPerSecond = 500;
constexpr float kCameraRectScale = 1.3f;
/// A walk whose callback starts another walk ends that one too; past this the last one stands.
constexpr int kMostReplacedWalks = 8;

/// The end point of a walk to a point off the graph: straight on from the graph, stopping short of it.
GraphPoint getFinalPoint(const GraphPoint& graphPoint, glm::vec3 point, float distanceToPoint) {
    // Worked in the graph point's own height. From (0, 0, 0) to a point at (3, 5, 4) with distance
    // 1, the length is 5 and the walk ends at (2.4, 0, 3.2).
    const glm::vec3 level{point.x, graphPoint.point.y, point.z};
    const glm::vec3 away = level - graphPoint.point;
    const float length = glm::length(away);
    // The graph point is already near enough. This also keeps a zero length out of the division
    // below.
    if (length < kReachedDistance || length < distanceToPoint) {
        return graphPoint;
    }
    return {graphPoint.a, graphPoint.b, graphPoint.point + away / length * (length - distanceToPoint)};
}

} // namespace

// Members are initialised in declaration order, so trace must stay declared before keyPoints and
// nextPoint, which read it. The route must not be null; followTrace checks that.
WalkRoute::WalkRoute(IsoTransform* target, std::unique_ptr<GraphTrace> route, WalkTargetAction last_action)
    : targetAction(last_action), walkingTo(target), trace(std::move(route)), keyPoints(trace->track),
      nextPoint(trace->startPoint.point) {}

bool WalkRoute::isPointReached(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z)) < kReachedDistance;
}

glm::vec3 WalkRoute::jump(glm::vec3 target, glm::vec3& position, bool visible, WalkController& controller) const {
    // canTeleport is tested here as well as in teleport, because position is then set as if the
    // move had happened. The caller's reached test relies on that updated position.
    if (!visible && !controller.isVisibleIsoPoint(target) && controller.canTeleport) {
        controller.teleport(target);
        position = target;
    }
    return target;
}

// Heads for the start point, then the vertices from the back of keyPoints, then the end point. A
// track of {C, B, A} is walked A, B, C.
glm::vec3 WalkRoute::getNextTarget(glm::vec3 current_pos, WalkController& controller) {
    // Without canCutCorners the walker counts as visible, which rules out every jump in this call.
    const bool visible = !controller.canCutCorners || controller.isVisibleIsoPoint(current_pos);
    glm::vec3 position = current_pos;
    if (!startPointReached) {
        const glm::vec3 target = jump(trace->startPoint.point, position, visible, controller);
        if (!isPointReached(position, target)) {
            return target;
        }
        startPointReached = true;
        if (!keyPoints.empty()) {
            nextVertex = keyPoints.back();
        }
    }
    while (!keyPoints.empty()) {
        const glm::vec3 target = jump(nextVertex->position, position, visible, controller);
        if (!isPointReached(position, target)) {
            return target;
        }
        // Passed: other walkers may use it again.
        nextVertex->isOnActiveWalkingPath = false;
        nextVertex = nullptr;
        // A passed vertex leaves the list once its flag is cleared, so finishWalking cannot clear
        // it again after another walker has reserved it.
        keyPoints.pop_back();
        if (!keyPoints.empty()) {
            nextVertex = keyPoints.back();
            // Returned without a reached test, so one call passes at most one vertex. After the
            // last vertex the loop ends and the end point is tried in the same call.
            return nextVertex->position;
        }
    }
    const glm::vec3 target = jump(trace->endPoint.point, position, visible, controller);
    if (isPointReached(position, target)) {
        // Only noted here; walkStep finishes the walk at its next call.
        endPointReached = true;
    }
    return target;
}

void WalkController::configure(Attributes& attributes) {
    attributes.read("speed", walkingSpeed);
    attributes.read("canTeleport", canTeleport);
    attributes.read("canCutCorners", canCutCorners);
    attributes.read("track", heroTrack);
}

void WalkController::onCreate() {
    if (!audioSource) {
        // With no animator the source belongs to the walker's own node.
        audioSource = &(animator ? animator->node() : node()).ensure<AudioSource>();
    }
}

void WalkController::onDestroy() {
    // The route's vertices are freed and its callback hears the end.
    finishWalking(false);
}

void WalkController::walkTo(IsoTransform& target, WalkTargetAction action, CallbackSuccess callback) {
    // An empty end is passed on too: startWalk then ends the current walk and answers false.
    const auto end = graph_ ? graph_->getNearestPoint(target.Position(), heroTrack, SEARCH_DISTANCE) : std::nullopt;
    startWalk(&target, action, end, std::move(callback));
}

void WalkController::walkTo(const SerObject& target, WalkTargetAction action, CallbackSuccess callback) {
    const auto end = graph_ ? graph_->getNearestPoint(target.position, heroTrack, SEARCH_DISTANCE) : std::nullopt;
    startWalk(target.objectTransform.get(), action, end, std::move(callback));
}

void WalkController::walkToPoint(const std::optional<GraphPoint>& point, WalkTargetAction action,
                                 CallbackSuccess callback) {
    startWalk(nullptr, action, point, std::move(callback));
}

void WalkController::walkToGraphVertex(GraphVertex& vertex, WalkTargetAction action, CallbackSuccess callback) {
    // The vertex stands for both ends of its edge. No search is made for the end, so
    // SEARCH_DISTANCE does not limit it.
    startWalk(nullptr, action, GraphPoint(&vertex, &vertex, vertex.position), std::move(callback));
}

void WalkController::walkStrictToPoint(glm::vec3 point, float distanceToPoint, WalkTargetAction action,
                                       CallbackSuccess callback) {
    const auto nearest = graph_ ? graph_->getNearestPoint(point, heroTrack, SEARCH_DISTANCE) : std::nullopt;
    if (!nearest) {
        callIfSet(callback, false);
        return;
    }
    startWalk(nullptr, action, getFinalPoint(*nearest, point, distanceToPoint), std::move(callback));
}

void WalkController::startWalk(IsoTransform* target, WalkTargetAction action, const std::optional<GraphPoint>& end,
                               CallbackSuccess callback) {
    // finishWalking runs foreign code that may destroy the target, so it is held by handle rather
    // than by the raw pointer.
    Handle<IsoTransform> kept = target;
    finishWalking(false);
    // Looked up after the old walk has ended, as its callback may have moved the walker.
    const auto start = getMyGraphPoint();
    // A start point exists only when graph_ is set, which the buildTrace call below relies on.
    if (!end || !start || !isoTr) {
        Log::warning("No start or end points found");
        callIfSet(callback, false);
        return;
    }
    // Already there: the walker is put on the exact point and the outcome reported at once, with
    // no route and no walk-start signal.
    if (glm::distance(isoTr->Position(), end->point) < MIN_DISTANCE) {
        isoTr->setPosition(end->point);
        performFinishAction(kept.get(), action);
        callIfSet(callback, true);
        return;
    }
    followTrace(kept, graph_->buildTrace(&*start, &*end, dayForSearch(), heroTrack), action, std::move(callback));
}

void WalkController::walkUsingTrace(std::unique_ptr<GraphTrace> trace, WalkTargetAction action,
                                    CallbackSuccess callback) {
    finishWalking(false);
    followTrace(nullptr, std::move(trace), action, std::move(callback));
}

void WalkController::followTrace(const Handle<IsoTransform>& target, std::unique_ptr<GraphTrace> trace,
                                 WalkTargetAction action, CallbackSuccess callback) {
    if (!trace) {
        callIfSet(callback, false);
        return;
    }
    // Each ended walk runs its callback, which may start yet another, so a single call would not
    // do. The bound keeps callbacks that always start a new walk from looping here for ever.
    for (int replaced = 0; isWalking() && replaced < kMostReplacedWalks; ++replaced) {
        finishWalking(false);
    }
    // Reserved after the old walks have released theirs. The flag is no counter, so marking
    // earlier would lose any vertex the routes share.
    markTraceAsActive(trace->track);
    // Stored after the loop, since finishWalking would otherwise take this callback and answer it
    // with false.
    walkCallback_ = std::move(callback);
    // Read only now, as the walks that gave way may have taken the target with them.
    walkingTo_ = std::make_unique<WalkRoute>(target.get(), std::move(trace), action);
    // Raised last, so listeners already find isWalking() true and the route in place.
    signalOnWalkStart.raise();
}

bool WalkController::walkToImmediate(IsoTransform& target, WalkTargetAction action) {
    Handle<IsoTransform> kept = &target;
    finishWalking(false);
    return kept && walkToImmediatePosition(kept.get(), kept->Position(), action);
}

bool WalkController::walkToImmediate(const SerObject& target, WalkTargetAction action) {
    // Position and handle are copied first, because the callback run by finishWalking may destroy
    // the object. A null transform still lets the walker be placed; only facing it is skipped.
    const glm::vec3 position = target.position;
    Handle<IsoTransform> kept = target.objectTransform;
    finishWalking(false);
    return walkToImmediatePosition(kept.get(), position, action);
}

bool WalkController::walkToImmediatePosition(IsoTransform* target, glm::vec3 to, WalkTargetAction action) {
    const auto nearest = graph_ ? graph_->getNearestPoint(to, heroTrack, SEARCH_DISTANCE) : std::nullopt;
    if (!nearest || !isoTr) {
        return false;
    }
    isoTr->setPosition(nearest->point);
    performFinishAction(target, action);
    return true;
}

void WalkController::walkToGraphVertexImmediate(GraphVertex& vertex, WalkTargetAction action) {
    finishWalking(false);
    if (isoTr) {
        isoTr->setPosition(vertex.position);
    }
    // There is no target here, so FaceTarget leaves the facing alone.
    performFinishAction(nullptr, action);
}

glm::vec3 WalkController::appearAtThePosition(GraphVertex& vertex, WalkTargetAction action) {
    walkToGraphVertexImmediate(vertex, action);
    return vertex.screenPosition();
}

void WalkController::finishWalking(bool success) {
    if (!walkingTo_) {
        return;
    }
    // Moved out first: isWalking() is false during the callback, and a nested call returns at
    // once. The route itself lives until this function ends.
    const std::unique_ptr<WalkRoute> ended = std::move(walkingTo_);
    releaseTrace(ended->keyPoints);
    // A walk cut short keeps its heading.
    if (success) {
        performFinishAction(ended->walkingTo.get(), ended->targetAction);
    }
    target_walk_speed = 0;
    // Called last, as it may start a new walk whose state the steps above would otherwise
    // overwrite.
    takeAndCall(walkCallback_, success);
}

// Sets only the wanted angle; onUpdate makes the turn over the following updates. Auto keeps the
// heading of the last step.
void WalkController::performFinishAction(IsoTransform* target, WalkTargetAction action) {
    switch (action) {
        case WalkTargetAction::Auto: break;
        case WalkTargetAction::RotateToCamera: rotateToFaceCamera(); break;
        case WalkTargetAction::FaceTarget: rotateTo(target); break;
        case WalkTargetAction::Angle270: rotateToAngle(270); break;
        case WalkTargetAction::Angle180: rotateToAngle(180); break;
    }
}

void WalkController::rotateTo(glm::vec3 point) {
    if (!isoTr) {
        return;
    }
    glm::vec3 direction = point - isoTr->Position();
    direction.y = 0;
    // Normalising a zero vector would give NaN, so a point directly above, below or at the walker
    // changes nothing.
    if (glm::length(direction) > 1e-5f) {
        target_rotate_angle = isoAngle(InitialFaceDirection, glm::normalize(direction));
    }
}

void WalkController::rotateTo(const IsoTransform* target) {
    if (target && isoTr) {
        rotateTo(target->Position());
    }
}

void WalkController::rotateToAngleImmediately(float angle) {
    // The wanted angle is set as well, or onUpdate would turn the object back.
    target_rotate_angle = angle;
    if (isoTr) {
        isoTr->setRotation(angle);
    }
}

std::optional<GraphPoint> WalkController::getMyGraphPoint() const {
    if (!graph_ || !isoTr) {
        return std::nullopt;
    }
    // Where the walker stands counts even when another walker's route holds it; the search then waits for it.
    return graph_->getNearestPoint(isoTr->Position(), heroTrack, SEARCH_DISTANCE, true);
}

std::optional<GraphPoint> WalkController::getNearestPointCoordinates(const SerObject& target) const {
    return graph_ ? graph_->getNearestPoint(target.position, heroTrack, SEARCH_DISTANCE) : std::nullopt;
}

std::unique_ptr<GraphTrace> WalkController::getSupposedTrace(const GraphVertex& to) {
    const auto start = getMyGraphPoint();
    if (!start) {
        return nullptr;
    }
    // The end is the graph point found near the vertex, which need not be the vertex itself.
    const auto end = graph_->getNearestPoint(to.position, heroTrack, SEARCH_DISTANCE);
    return end ? graph_->buildTrace(&*start, &*end, dayForSearch(), heroTrack) : nullptr;
}

int WalkController::dayForSearch() const {
    // Needs a graph when currentDay is unset; both callers have a start point by then, which
    // proves there is one.
    return currentDay ? currentDay() : graph_->currentDay;
}

// Judged by the rectangle of the last updateCameraRect, which walkStep refreshes before asking the
// route.
bool WalkController::isVisibleScreenPoint(glm::vec3 p) const {
    // With no camera there is nothing to be out of sight of.
    return !input || lastCameraRect.contains({p.x, p.y});
}

bool WalkController::isVisibleIsoPoint(glm::vec3 p) const {
    return isVisibleScreenPoint(Isometric::IsoToScreen(p));
}

void WalkController::updateCameraRect() {
    if (IsoInput* camera = input.get()) {
        // A view of 10 by 6 becomes 13 by 7.8, so the walker still counts as seen a little beyond
        // the edges.
        lastCameraRect = changeRectSize(camera->getCameraSize(), kCameraRectScale);
    }
}

void WalkController::teleport(glm::vec3 pos) {
    if (canTeleport && isoTr) {
        isoTr->setPosition(pos);
    }
}

void WalkController::markTraceAsActive(const std::vector<GraphVertex*>& trace) {
    for (GraphVertex* vertex : trace) {
        vertex->isOnActiveWalkingPath = true;
    }
}

void WalkController::releaseTrace(const std::vector<GraphVertex*>& trace) {
    for (GraphVertex* vertex : trace) {
        vertex->isOnActiveWalkingPath = false;
    }
}

float WalkController::AngleSigned(glm::vec3 v1, glm::vec3 v2, glm::vec3 n) {
    // The factor is 180 / pi, giving -180 to 180. The lengths of v1 and v2 cancel out, but n must
    // be a unit vector.
    return std::atan2(glm::dot(n, glm::cross(v1, v2)), glm::dot(v1, v2)) * 57.29578f;
}

float WalkController::isoAngle(glm::vec3 a, glm::vec3 b) {
    // Measured around the vertical axis: from (0, 0, 1) to (1, 0, 0) is 90.
    return AngleSigned(a, b, {0, 1, 0});
}

Rect WalkController::changeRectSize(const Rect& rect, float percents) {
    return Rect::centered(rect.center(), rect.size() * percents);
}

void WalkController::onUpdate(float seconds) {
    // The pace is eased before walkStep sets its goal, so a walk from standstill takes its first
    // real step an update later.
    walk_speed = smoothDamp(walk_speed, target_walk_speed, walk_velocity, kPaceSmoothing, seconds);
    if (Animator* puppet = animator.get()) {
        puppet->setFloat(Animator::WalkSpeed, walk_speed);
    }
    if (walkingTo_) {
        walkStep(seconds);
    }
    // Fetched after walkStep, whose callback may have destroyed the object.
    if (IsoTransform* transform = isoTr.get()) {
        const float current = transform->Rotation();
        // Takes the shorter way round: from 350 to 10 the difference is 20, not -340.
        const float difference = std::remainder(target_rotate_angle - current, 360.0f);
        if (std::abs(difference) > 1e-3f) {
            // In 0.02 seconds the turn is at most 10 degrees, and a smaller difference is closed
            // exactly.
            const float turn = std::min(std::abs(difference), kTurnDegreesPerSecond * seconds);
            transform->setRotation(current + std::copysign(turn, difference));
        }
    }
}

void WalkController::walkStep(float seconds) {
    if (walkingTo_->endPointReached) {
        finishWalking(true);
        return;
    }
    IsoTransform* transform = isoTr.get();
    if (!transform) {
        return;
    }
    updateCameraRect();
    const glm::vec3 target = walkingTo_->getNextTarget(transform->Position(), *this);
    // Read again, because getNextTarget may have teleported the walker.
    const glm::vec3 position = transform->Position();
    const glm::vec3 offset = target - position;
    const float distance = glm::length(offset);
    target_walk_speed = 1;
    // Happens after a jump right onto the target; dividing by this distance would give NaN.
    if (distance <= 0) {
        return;
    }
    const glm::vec3 direction = offset / distance;
    // On a stair's rise the walker keeps its facing.
    if (glm::length(glm::vec2(offset.x, offset.z)) > 1e-5f) {
        // Any height in the direction does not affect the angle while InitialFaceDirection is
        // level.
        target_rotate_angle = isoAngle(InitialFaceDirection, direction);
    }
    const glm::vec3 step = direction * getWalkingSpeed() * seconds * walk_speed;
    // Lands on the target rather than overshooting: with speed 2, full pace and 0.05 seconds the
    // step is 0.1, so a walker 0.06 away is put exactly there.
    transform->setPosition(distance < glm::length(step) ? target : position + step);
}

} // namespace zovav
