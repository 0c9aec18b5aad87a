#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "stage/Component.h"
#include "stage/draw/Rect.h"
#include "world/map/walking/Graph.h"

#include <memory>

#include <glm/vec3.hpp>

namespace zovav {

class Animator;
class AudioSource;
class IsoInput;
class IsoTransform;
class SerObject;
class WalkController;

/// What a walker does on arrival.
enum class WalkTargetAction { Auto = 0, RotateToCamera = 1, FaceTarget = 2, Angle270 = 3, Angle180 = 4 };

/// One walk in progress.
class WalkRoute {
public:
    WalkRoute(IsoTransform* target, std::unique_ptr<GraphTrace> trace, WalkTargetAction last_action);

    /// Where to head now; an unseen walker may be moved ahead at once.
    glm::vec3 getNextTarget(glm::vec3 current_pos, WalkController& controller);
    /// Horizontally within 0.02: a stair's height does not count.
    static bool isPointReached(glm::vec3 a, glm::vec3 b);
    bool isFinished() const { return endPointReached; }
    const std::vector<GraphVertex*>& getRemainingVertices() const { return keyPoints; }

    WalkTargetAction targetAction;
    Handle<IsoTransform> walkingTo;
    std::unique_ptr<GraphTrace> trace;
    bool startPointReached = false;
    bool endPointReached = false;
    /// The vertices still ahead, the next one last.
    std::vector<GraphVertex*> keyPoints;
    glm::vec3 nextPoint;
    GraphVertex* nextVertex = nullptr;

private:
    /// Moves an unseen walker at once to a target that is out of sight too.
    glm::vec3 jump(glm::vec3 target, glm::vec3& position, bool visible, WalkController& controller) const;
};

/// Moves a character's iso object along routes of the walk graph, turns it, drives its walking pace and ends each
/// walk with a facing. Walkers reserve the vertices still ahead of them; an unseen walker hops ahead.
class WalkController : public Component {
public:
    static constexpr float MIN_DISTANCE = 0.005f;
    /// Every caller looks this far for a point of the graph.
    static constexpr float SEARCH_DISTANCE = 5;
    static constexpr float FACE_CAMERA_ANGLE = -135;

    bool canTeleport = true;
    Handle<IsoTransform> isoTr;
    Handle<Animator> animator;
    /// Added to the animator's node when the walker starts, if it has none.
    Handle<AudioSource> audioSource;
    float walkingSpeed = 1;
    SignalVoid signalOnWalkStart;
    glm::vec3 InitialFaceDirection{0, 0, 1};
    TrackHeroType heroTrack = TrackHeroType::Other;
    Handle<IsoInput> input;
    bool canCutCorners = true;
    Rect lastCameraRect;
    /// The day of the task book for route searches; without it the graph keeps its last day.
    std::function<int()> currentDay;

    // Starting a walk ends the current one with false; each reports its own outcome once.
    void walkTo(IsoTransform& target, WalkTargetAction action, CallbackSuccess callback = {});
    void walkTo(const SerObject& target, WalkTargetAction action, CallbackSuccess callback = {});
    void walkToPoint(const std::optional<GraphPoint>& point, WalkTargetAction action, CallbackSuccess callback = {});
    void walkToGraphVertex(GraphVertex& vertex, WalkTargetAction action, CallbackSuccess callback = {});
    /// With no graph point near `point` the callback gets false at once and a walk in progress goes on.
    void walkStrictToPoint(glm::vec3 point, float distanceToPoint, WalkTargetAction action, CallbackSuccess callback);
    void walkUsingTrace(std::unique_ptr<GraphTrace> trace, WalkTargetAction action, CallbackSuccess callback = {});

    // Placing at once: no walk, no callback, no walk-start signal. Without a graph point within reach the walker
    // stays where it is and the answer is false.
    bool walkToImmediate(IsoTransform& target, WalkTargetAction action);
    bool walkToImmediate(const SerObject& target, WalkTargetAction action);
    /// Does not end the current walk.
    bool walkToImmediatePosition(IsoTransform* target, glm::vec3 to, WalkTargetAction action);
    void walkToGraphVertexImmediate(GraphVertex& vertex, WalkTargetAction action);
    /// The vertex's scene position.
    glm::vec3 appearAtThePosition(GraphVertex& vertex, WalkTargetAction action);

    void cancelCurrentWalking() { finishWalking(false); }
    void finishWalking(bool success);
    void callWalkCallback(bool success) { takeAndCall(walkCallback_, success); }

    void rotateTo(glm::vec3 point);
    void rotateTo(const IsoTransform* target);
    void rotateToFaceCamera() { rotateToAngle(FACE_CAMERA_ANGLE); }
    void rotateToAngle(float angle) { target_rotate_angle = angle; }
    void rotateToAngleImmediately(float angle);
    float getTargetRotation() const { return target_rotate_angle; }
    void performFinishAction(IsoTransform* target, WalkTargetAction action);

    bool isWalking() const { return walkingTo_ != nullptr; }
    const WalkRoute* route() const { return walkingTo_.get(); }
    std::optional<GraphPoint> getMyGraphPoint() const;
    std::optional<GraphPoint> getNearestPointCoordinates(const SerObject& target) const;
    /// The route to the graph point nearest `to`, neither walked nor reserved.
    std::unique_ptr<GraphTrace> getSupposedTrace(const GraphVertex& to);
    float getWalkingSpeed() const { return temporaryWalkingSpeed > 0 ? temporaryWalkingSpeed : walkingSpeed; }
    void setTemporarySpeed(float newValue) { temporaryWalkingSpeed = newValue; }
    void setGraph(std::shared_ptr<Graph> newGraph) { graph_ = std::move(newGraph); }
    Graph* graph() const { return graph_.get(); }
    bool isVisibleScreenPoint(glm::vec3 p) const;
    bool isVisibleIsoPoint(glm::vec3 p) const;
    void updateCameraRect();
    void teleport(glm::vec3 pos);
    static void markTraceAsActive(const std::vector<GraphVertex*>& trace);
    static void releaseTrace(const std::vector<GraphVertex*>& trace);

    float walkSpeed() const { return walk_speed; }
    float temporaryWalkingSpeed = -1;

    /// atan2(n . (v1 x v2), v1 . v2), in degrees.
    static float AngleSigned(glm::vec3 v1, glm::vec3 v2, glm::vec3 n);
    static float isoAngle(glm::vec3 a, glm::vec3 b);
    /// The same centre, the sides times `percents`.
    static Rect changeRectSize(const Rect& rect, float percents);

protected:
    /// Attributes: `speed`, `track` (a `TrackHeroType` name), `canTeleport` and `canCutCorners`.
    void configure(Attributes& attributes) override;
    void onCreate() override;
    void onUpdate(float seconds) override;
    void onDestroy() override;

private:
    void startWalk(IsoTransform* target, WalkTargetAction action, const std::optional<GraphPoint>& end,
                   CallbackSuccess callback);
    /// Ends the walks that a finished one's callback started, then walks `trace`; no trace answers false.
    void followTrace(const Handle<IsoTransform>& target, std::unique_ptr<GraphTrace> trace, WalkTargetAction action,
                     CallbackSuccess callback);
    void walkStep(float seconds);
    int dayForSearch() const;

    std::shared_ptr<Graph> graph_;
    std::unique_ptr<WalkRoute> walkingTo_;
    float walk_speed = 0;
    float target_walk_speed = 0;
    float walk_velocity = 0;
    float target_rotate_angle = 0;
    CallbackSuccess walkCallback_;
};

} // namespace zovav
