/*
 * Turns presses, drags, pinches and the wheel into taps, camera moves and zoom on an isometric
 * map. Input events merely leave notes, which the next update takes up through a small gesture
 * state machine. Position and zoom each have a current value and a target that the update glides
 * toward, and at most one callback waits for the camera to arrive. Positions are fitted into a
 * diamond of four border lines that depends on the zoom; until the first day is set, a requested
 * position is only stored.
 */
#include "world/map/IsoInput.h"

#include "stage/Smoothing.h"
#include "stage/Stage.h"
#include "stage/WorldCamera.h"
#include "stage/input/Input.h"
#include "stage/input/PolygonCollider.h"
#include "stage/templates/Attributes.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace zovav {
namespace {

/// The slopes of the border lines: the diamond's edges run at the projection's angle.
constexpr float kRisingSlope = 0.5f;   // tan 26.565
constexpr float kFallingSlope = -0.5f; // tan 153.435
/// Half a view's height and half its width seen along the edges: 1 / tan 26.565 and 1 / tan 63.435.
constexpr float kAlongEdgeOfHeight = 2;
constexpr float kAlongEdgeOfWidth = 0.5f;
/// The smallest orthographic size a temporary zoom may ask for.
constexpr float kSmallestCameraSize = 0.05f;
/// Closer than this to its target, a gliding camera stops.
constexpr float kAtRest = 0.0005f;

Handle<IsoInput>& current() {
    static Handle<IsoInput> instance;
    return instance;
}

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Depth follows y, so z has to be set anew along with y: y 10 gives -14. The checks for a resting
// camera compare all three coordinates, and a stale z would count as movement.
float cameraZ(float y) {
    return 1.6f * y - 30;
}

float distanceXY(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a) - glm::vec2(b));
}

/// Where a corner must move to lie on the line: the foot of its perpendicular.
glm::vec2 correctionTo(glm::vec2 corner, float k, float b) {
    // Example: for slope 0.5 through the origin, the corner (0, 5) has its foot at (2, 1), so the
    // move is (2, -4).
    const float along = corner.x + k * corner.y;
    const glm::vec2 foot{(along - k * b) / (k * k + 1), (b + k * along) / (k * k + 1)};
    return foot - corner;
}

} // namespace

IsoInput* IsoInput::currentInput() {
    return current().get();
}

void IsoInput::setIgnoreInput(bool value) {
    if (IsoInput* input = currentInput()) {
        input->ignoreInput = value;
    }
}

void IsoInput::setCamera(WorldCamera& camera) {
    // A camera handed over late takes on the present zoom and place at once.
    camera_ = &camera;
    camera.setOrthographicSize(getCameraZoom());
    placeCamera(cameraPosition_);
}

void IsoInput::configure(Attributes& attributes) {
    attributes.read("startZoom", startZoomLevel_);
    attributes.read("startAt", startAt_);
}

void IsoInput::onCreate() {
    if (!camera_) {
        if (WorldCamera* found = node().findFirst<WorldCamera>()) {
            camera_ = found;
        }
    }
    // Both sizes must be known before the level is set, since getCameraZoom interpolates between
    // them.
    minZoomCameraSize_ = getCameraZoomForIsoHeight(MinZoomIsoHeight);
    maxZoomCameraSize_ = getCameraZoomForIsoHeight(MaxZoomIsoHeight);
    internalSetZoomLevel(startZoomLevel_);
    nextZoomLevel_ = std::clamp(zoomLevel_, 0.0f, 1.0f);
    const glm::vec3 start = Isometric::IsoToScreen({startAt_.x, 0, startAt_.y});
    // Comes after the zoom on purpose: internalSetZoomLevel also passes a position on, and before
    // the first setDay that would overwrite the stored start. As storing moves nothing, the camera
    // is then placed directly.
    setCameraPositionNoCallback({start.x, start.y, 0}, false);
    placeCamera({start.x, start.y, cameraZ(start.y)});
    // A wider or narrower window shows more or less of the map, which must stay inside the borders.
    Stage::Instance().signalOnResize.add(this, [this] {
        if (borderInited_) {
            setCameraPositionNoCallback(nextCameraPosition_, true);
        }
    });
}

void IsoInput::onEnable() {
    current() = this;
}

void IsoInput::onDisable() {
    // Another map may have been enabled in the meantime; its entry must stay.
    if (current().get() == this) {
        current() = nullptr;
    }
    isDown_ = false;
    resetGestures();
    // A hidden map shows no glide: it ends now, so that whoever waits on it goes on.
    if (!node().isDestroyed() && nextCameraPositionCallback_) {
        placeCamera(nextCameraPosition_);
        takeAndCall(nextCameraPositionCallback_);
    }
}

// What the stage's input hands over, taken up by the next frame

void IsoInput::onPress(const Touch& touch) {
    isDown_ = true;
    pressedThisFrame_ = true;
    // Both points are kept because the pointer may move on before the next frame, while the press
    // belongs where it began.
    pointer_ = touch.position;
    pressPosition_ = touch.position;
}

void IsoInput::onDrag(const Touch& touch) {
    pointer_ = touch.position;
}

void IsoInput::onRelease(const Touch& touch) {
    isDown_ = false;
    pointer_ = touch.position;
    // A press that is called off ends the gesture, and taps nothing.
    if (touch.cancelled) {
        pressedThisFrame_ = false;
        releasedThisFrame_ = false;
        resetGestures();
        return;
    }
    releasedThisFrame_ = true;
}

void IsoInput::onWheel(float notches) {
    wheel_ += notches;
}

void IsoInput::onUpdate(float seconds) {
    now_ += seconds;
    // A pinch sets the zoom and a drag sets the position directly, so the matching glide pauses;
    // otherwise it would pull against the fingers.
    if (lastGesture_ != Gesture::Zoom) {
        animateZoom(seconds);
    }
    if (lastGesture_ != Gesture::Drag) {
        animatePosition(seconds);
    }
    // While an object is followed, gestures are dropped in each frame, which also ends a hold on
    // an object.
    if (follow_) {
        resetGestures();
        setCameraPosition(Isometric::IsoToScreen(follow_->Position()), true);
    } else {
        handleGestures();
    }
    // Notes last for one frame even when input is ignored, so a tap or wheel turn made during that
    // time is not acted on later.
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    wheel_ = 0;
}

// Gestures

void IsoInput::handleGestures() {
    if (ignoreInput) {
        // What the player was doing ends: a drag or pinch left standing would hold the camera or the zoom still.
        if (lastGesture_ != Gesture::None) {
            resetGestures();
        }
        wheelAnchor_.reset();
        return;
    }
    switch (lastGesture_) {
        case Gesture::None: handleNoneGesture(); break;
        case Gesture::MouseDown: handleMouseDownGesture(); break;
        case Gesture::Drag: handleDragGesture(); break;
        case Gesture::Zoom: handleZoomGesture(); break;
    }
}

// The other gesture handlers ask this first, so a second finger turns a press or drag into a
// pinch. The wheel only moves the zoom target and gives false, leaving a press in the same frame
// to be handled as usual.
bool IsoInput::isZoomStarted() {
    if (ignoreZoom) {
        return false;
    }
    if (lastGesture_ == Gesture::None && std::abs(wheel_) > TOLERANCE) {
        zoomVelocity_ = 0;
        // Adds to the target rather than the current level, so that notches turned during a glide
        // add up.
        nextZoomLevel_ = clamp01(nextZoomLevel_ + WheelZoomSpeed * wheel_);
        wheelAnchor_ = Stage::Instance().input().pointer();
    }
    const std::optional<glm::vec2> second = Stage::Instance().input().secondFinger();
    if (!isDown_ || !second) {
        return false;
    }
    pointA_ = pointer_;
    pointB_ = *second;
    lastZoomFingerDiff_ = glm::distance(pointA_, pointB_);
    lastGesture_ = Gesture::Zoom;
    lastInput_ = InputSource::Touch;
    wheelAnchor_.reset();
    return true;
}

void IsoInput::handleNoneGesture() {
    if (isZoomStarted()) {
        return;
    }
    if (releasedThisFrame_ && !isDown_) {
        // Pressed and let go between two frames: still a tap, and a hold for its length.
        if (pressedThisFrame_) {
            // Gives the object its handleClickStart before the click, and sets the press time to
            // now, so that the tap is a short one.
            startPress(pressPosition_);
        }
        pointA_ = pointer_;
        handleClick();
    } else if (isDown_) {
        // A finger can be down without a new press, for instance after a pinch or when input is no
        // longer ignored; the press then starts where the finger is now.
        startPress(pressedThisFrame_ ? pressPosition_ : pointer_);
    }
}

// Three points are tracked from here on: pointA_ is the latest, pointA_saved_ is where the press
// began, and pointA_drag_ is the one before the last step, from which fling takes its speed.
void IsoInput::startPress(glm::vec2 position) {
    pointA_ = position;
    pointA_saved_ = position;
    if (pressedThisFrame_) {
        pointA_saved_time_ = now_;
    }
    pointA_drag_ = position;
    pointA_drag_time_ = now_;
    lastGesture_ = Gesture::MouseDown;
    lastInput_ = InputSource::Mouse;
    mouse_down_time_ = now_;
    wheelAnchor_.reset();
    handleClickStart();
}

void IsoInput::handleMouseDownGesture() {
    if (isZoomStarted()) {
        return;
    }
    if (releasedThisFrame_ && !isDown_) {
        pointA_ = pointer_;
        handleClick();
        return;
    }
    if (ignoreDrag) {
        return;
    }
    if (pointer_ != pointA_) {
        showDrag(pointer_);
    }
    // The camera follows from the first movement, but the press stays a tap until it has travelled
    // more than MoveDiff from its start on one axis. With ignoreDrag set it never gets here, so a
    // release counts as a tap however far the finger went.
    const glm::vec2 travel = glm::abs(pointA_ - pointA_saved_);
    if (travel.x > MoveDiff || travel.y > MoveDiff) {
        lastGesture_ = Gesture::Drag;
    }
}

void IsoInput::handleDragGesture() {
    if (isZoomStarted()) {
        return;
    }
    if (isDown_) {
        if (pointer_ != pointA_) {
            showDrag(pointer_);
        }
        return;
    }
    // A drag ends here without a tap; the held object gets only its handleClickFinish.
    resetGestures();
    fling();
}

void IsoInput::showDrag(glm::vec2 position) {
    const glm::vec2 step = position - pointA_;
    pointA_drag_ = pointA_;
    pointA_drag_time_ = now_;
    pointA_ = position;
    const glm::vec2 move = step * dragSpeed_;
    // The camera moves against the finger, so the map seems to stick to it. The position may go
    // past the border by the allowance of fixPosition and glides back after release.
    setCameraPositionNoCallback(cameraPosition_ - glm::vec3(move, 0), false);
}

void IsoInput::fling() {
    glm::vec2 travel = pointA_ - pointA_drag_;
    // Time since the last step, not since the press, so resting before letting go weakens the
    // throw: a step of 30 released after 0.1 s counts as 300 a second, after 1 s as 30.
    float seconds = now_ - pointA_drag_time_;
    if (travel == glm::vec2(0, 0)) {
        const glm::vec2 whole = pointA_ - pointA_saved_;
        const float length = glm::length(whole);
        travel = (length > 0 ? whole / length : glm::vec2(0, 0)) * 0.1f * (now_ - pointA_saved_time_);
        seconds = now_ - pointA_saved_time_;
    }
    // A release in the frame of the last step, or a damaged clock, gives no speed to fly at. A glide that someone
    // waits on goes on instead, since a fling would end it before it arrived.
    if (!(seconds > 0) || nextCameraPositionCallback_) {
        return;
    }
    glm::vec2 velocity = travel * dragSpeed_ * DragFlyCoef / seconds;
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
        return;
    }
    if (const float speed = glm::length(velocity); speed > MaxFly) {
        velocity *= MaxFly / speed;
    }
    // The glide starts at the speed of the finger and aims one second of travel ahead; the minus
    // is the same as in showDrag. The border then limits the target.
    cameraVelocity_ = -glm::vec3(velocity, 0);
    setCameraPosition(cameraPosition_ - glm::vec3(velocity, 0), true);
}

void IsoInput::handleZoomGesture() {
    const std::optional<glm::vec2> second = Stage::Instance().input().secondFinger();
    // If the first finger stays down, the next frame starts a new press beneath it.
    if (!isDown_ || !second) {
        resetGestures();
        return;
    }
    pointA_ = pointer_;
    pointB_ = *second;
    const float distance = glm::distance(pointA_, pointB_);
    const float delta = (distance - std::exchange(lastZoomFingerDiff_, distance)) / ScreenHeight;
    const float before = getCameraZoom();
    internalSetZoomLevel(zoomLevel_ + FingerZoomSpeed * delta);
    // The target follows the pinch, so nothing glides back afterwards except an overshoot: a level
    // of 1.05 returns to 1.
    nextZoomLevel_ = clamp01(zoomLevel_);
    if (FingerZoomSpeed * delta > 0) {
        // The point between the fingers stays where it is while the map grows.
        const glm::vec2 middle = (pointA_ + pointB_) / 2.0f;
        // Points are measured from the middle of the screen. With the fingers a quarter of
        // ScreenHeight to the right and the size going from 5 to 4, the camera moves 0.5 to the
        // right, and the point 2.5 from its old place is still beneath them.
        const glm::vec2 shift = -middle / ScreenHeight * (getCameraZoom() - before) * 2.0f;
        setCameraPositionNoCallback(cameraPosition_ + glm::vec3(shift, 0), false);
    }
}

// Taps and presses

IsoTransform* IsoInput::getObjectAtCoordinates(glm::vec2 screen) const {
    if (!camera_) {
        return nullptr;
    }
    PolygonCollider* hit = PolygonCollider::rayCast(camera_->node(), screen, PickLayers);
    // A collider whose node has no IsoTransform gives null, just like a miss.
    return hit ? hit->node().component<IsoTransform>() : nullptr;
}

void IsoInput::handleClickStart() {
    if (holdingMouseAt_) {
        return;
    }
    IsoTransform* target = getObjectAtCoordinates(pointA_);
    // Without a tutorialAllowClick function every object may be pressed.
    if (target && (!tutorialAllowClick || tutorialAllowClick(*target))) {
        // Noted before the call, so that a handler which ends the gesture, say by disabling this
        // component, still brings about the matching handleClickFinish.
        holdingMouseAt_ = target;
        target->handleClickStart();
    }
}

// The tap goes to whatever lies under the point of release, which may differ from the object that
// was pressed. A miss, a refused object or a handler returning false raises the unhandled signal.
// The gesture is reset last, so handleClickFinish follows the click.
void IsoInput::handleClick() {
    IsoTransform* target = getObjectAtCoordinates(pointA_);
    bool handled = false;
    if (target && (!tutorialAllowClick || tutorialAllowClick(*target))) {
        handled = now_ - mouse_down_time_ > LongPressTime ? target->handleLongClick() : target->handleClick();
    }
    if (!handled) {
        signalUnhadledClick.raise();
    }
    resetGestures();
}

void IsoInput::handleClickFinish() {
    // Emptied before the call, so that a handler which resets the gestures again does not get a
    // second finish.
    if (IsoTransform* held = std::exchange(holdingMouseAt_, {}).get()) {
        held->handleClickFinish();
    }
}

void IsoInput::resetGestures() {
    lastGesture_ = Gesture::None;
    lastInput_ = InputSource::None;
    handleClickFinish();
}

// Zoom

float IsoInput::getCameraZoomForIsoHeight(float height) const {
    // An orthographic size is half the height of the view, hence the division.
    return Isometric::IsoToScreen({0, height, 0}).y / 2;
}

float IsoInput::getCameraZoom() const {
    // Level 0 gives the first size and level 1 the second: with sizes 8 and 4, level 0.25 gives 7.
    // The lower bound matters for a temporary level, which is not limited and could otherwise
    // reach zero or less.
    return std::max(minZoomCameraSize_ + zoomLevel_ * (maxZoomCameraSize_ - minZoomCameraSize_), kSmallestCameraSize);
}

glm::vec2 IsoInput::convertMapToScreenCoordinates(const IsoTransform& source, const Node& target) {
    return target.toLocal(source.node().worldPosition());
}

void IsoInput::internalSetZoomLevel(float level) {
    if (!isTemporaryZoomOn_) {
        level = std::min(std::max(level, -OverZoomMin), 1 + OverZoomMax);
    }
    // A NaN passes through the limits above unchanged and is refused here, keeping the old level.
    if (!std::isfinite(level)) {
        return;
    }
    zoomLevel_ = level;
    const float size = getCameraZoom();
    if (camera_) {
        camera_->setOrthographicSize(size);
    }
    // Scene units for each unit of pointer movement: the view is twice the size high and spans
    // ScreenHeight.
    dragSpeed_ = size / ScreenHeight * 2;
    // The room inside the borders changes with the zoom, so the target is fitted again; the camera
    // itself does not move here.
    setCameraPositionNoCallback(nextCameraPosition_, true);
}

void IsoInput::animateZoom(float seconds) {
    const float target = isTemporaryZoomOn_ ? temporaryZoomLevel_ : nextZoomLevel_;
    if (std::abs(target - zoomLevel_) <= TOLERANCE) {
        wheelAnchor_.reset();
        return;
    }
    const float before = getCameraZoom();
    internalSetZoomLevel(smoothDamp(zoomLevel_, target, zoomVelocity_, ZoomTime, seconds));
    if (wheelAnchor_) {
        // The wheel zooms about the pointer: the point under it stays put.
        const glm::vec2 shift = -*wheelAnchor_ / ScreenHeight * (getCameraZoom() - before) * 2.0f;
        setCameraPositionNoCallback(cameraPosition_ + glm::vec3(shift, 0), false);
    }
}

void IsoInput::setTemporaryZoomLevel(float level) {
    // Only the first call saves the player's level: going from 0.3 to a temporary 1.5 and then to
    // 2 still leads back to 0.3.
    if (!isTemporaryZoomOn_) {
        temporaryPreviousZoomLevel_ = zoomLevel_;
    }
    temporaryZoomLevel_ = level;
    zoomVelocity_ = 0;
    isTemporaryZoomOn_ = true;
    // The zoom is no longer the wheel's, so it no longer pulls the camera toward the pointer.
    wheelAnchor_.reset();
}

void IsoInput::removeTemporaryZoomLevel() {
    isTemporaryZoomOn_ = false;
    zoomVelocity_ = 0;
    wheelAnchor_.reset();
    // Sets only a target, so the zoom glides back; a level saved during an overshoot is brought
    // into 0 to 1.
    nextZoomLevel_ = clamp01(temporaryPreviousZoomLevel_);
}

// The camera

glm::vec2 IsoInput::halfView() const {
    const float s = getCameraZoom();
    const glm::vec2 screen = Stage::Instance().screenSize();
    // For a screen of 2000 by 1000 and size 5 this is (10, 5). The lower bound keeps a window
    // without height from dividing by zero.
    return {s * screen.x / std::max(screen.y, 1.0f), s};
}

Rect IsoInput::getCameraSize() const {
    const glm::vec2 half = halfView();
    const glm::vec2 centre(cameraPosition_);
    return {centre - half, centre + half};
}

void IsoInput::placeCamera(glm::vec3 position) {
    cameraPosition_ = position;
    if (camera_) {
        camera_->setPosition(glm::vec2(position));
    }
}

// The callback runs at once when the camera is placed directly, is already near enough, or has no
// borders yet; otherwise it waits for animatePosition. Only one can wait, so a new glide calls the
// earlier waiter before its camera has arrived.
void IsoInput::setCameraPosition(glm::vec3 pos, bool animate, CallbackVoid callback) {
    // The camera goes where it is sent, not where the wheel would pull it.
    wheelAnchor_.reset();
    // A hidden map shows no glide.
    animate = animate && isRunning();
    if (!animate) {
        // A placement ends the glide that was waited on: its waiter goes on now rather than never.
        CallbackVoid earlier = std::exchange(nextCameraPositionCallback_, nullptr);
        // The earlier callback must be taken out first: while one is waiting, the old target is
        // kept, and the camera would glide back to it from its new place.
        setCameraPositionNoCallback(pos, false);
        callIfSet(earlier);
        callIfSet(callback);
        return;
    }
    if (setCameraPositionNoCallback(pos, true)) {
        callIfSet(callback);
        return;
    }
    // Swapped before the call, so that a glide which the earlier waiter starts is not overwritten here.
    callIfSet(std::exchange(nextCameraPositionCallback_, std::move(callback)));
}

void IsoInput::centerCameraOn(const IsoTransform& target, bool animated) {
    setCameraPosition(Isometric::IsoToScreen(target.Position()), animated);
}

void IsoInput::followTransform(IsoTransform* target) {
    follow_ = target;
    if (target) {
        nextZoomLevel_ = 1;
    }
}

void IsoInput::updateFollow(bool immediate) {
    if (follow_) {
        setCameraPosition(Isometric::IsoToScreen(follow_->Position()), !immediate);
    }
}

bool IsoInput::isAtRest() const {
    const float zoom = isTemporaryZoomOn_ ? temporaryZoomLevel_ : nextZoomLevel_;
    // Exact comparison works because animatePosition sets the camera onto the target once it is
    // close.
    return cameraPosition_ == nextCameraPosition_ && std::abs(zoom - zoomLevel_) <= TOLERANCE;
}

bool IsoInput::isCameraArrived(glm::vec3 target) const {
    return distanceXY(cameraPosition_, target) <= ArrivalDistance;
}

// Tells whether the camera counts as arrived. Animated, it only sets the target; otherwise it also
// places the camera.
bool IsoInput::setCameraPositionNoCallback(glm::vec3 pos, bool animate) {
    if (!borderInited_) {
        cameraStartPosition_ = pos;
        return true;
    }
    const glm::vec3 loose = fixPosition(pos, true);
    const glm::vec3 strict = fixPosition(loose, false);
    // A glide that someone waits on keeps its target whatever moves the camera meanwhile.
    if (animate || !nextCameraPositionCallback_) {
        nextCameraPosition_ = {strict.x, strict.y, cameraZ(strict.y)};
    }
    if (animate) {
        return isCameraArrived(strict);
    }
    // The camera may stand past the border while its target lies inside, which is what makes an
    // overdrag spring back.
    placeCamera({loose.x, loose.y, cameraZ(loose.y)});
    return true;
}

void IsoInput::animatePosition(float seconds) {
    if (!borderInited_) {
        return;
    }
    if (cameraPosition_ == nextCameraPosition_) {
        takeAndCall(nextCameraPositionCallback_);
        return;
    }
    const glm::vec3 fixed = fixPosition(nextCameraPosition_, false);
    nextCameraPosition_ = {fixed.x, fixed.y, cameraZ(fixed.y)};
    glm::vec3 position = smoothDamp(cameraPosition_, nextCameraPosition_, cameraVelocity_, CameraTime, seconds);
    // Arrived is near enough for whoever waits; the camera still glides the rest of the way to rest.
    if (distanceXY(position, nextCameraPosition_) < kAtRest) {
        position = nextCameraPosition_;
        cameraVelocity_ = {0, 0, 0};
    }
    placeCamera(position);
    if (isCameraArrived(nextCameraPosition_)) {
        takeAndCall(nextCameraPositionCallback_);
    }
}

// The border diamond

void IsoInput::setDay(int day) {
    for (const CameraBorder type : {CameraBorder::Top, CameraBorder::Bottom, CameraBorder::Left, CameraBorder::Right}) {
        const BorderLine* chosen = nullptr;
        for (const BorderLine& border : cameraBorder_) {
            if (border.type == type && border.minDay <= day && (!chosen || border.minDay > chosen->minDay)) {
                chosen = &border;
            }
        }
        if (chosen) {
            registerBorder(*chosen);
        }
    }
    updateAnglePoints();
    // The flag has to be set before the call, or the start position would only be stored once
    // more.
    if (!std::exchange(borderInited_, true)) {
        setCameraPositionNoCallback(cameraStartPosition_, false);
    }
}

void IsoInput::registerBorder(const BorderLine& border) {
    const glm::vec3 point = Isometric::IsoToScreen(border.position);
    const bool rising = border.type == CameraBorder::Top || border.type == CameraBorder::Bottom;
    const float k = rising ? kRisingSlope : kFallingSlope;
    // Slope and height at x 0: a point (4, 3) on a rising line gives 3 - 4 * 0.5 = 1.
    const Line line{k, point.y - point.x * k};
    switch (border.type) {
        case CameraBorder::Top: top_ = line; break;
        case CameraBorder::Bottom: bottom_ = line; break;
        case CameraBorder::Left: left_ = line; break;
        case CameraBorder::Right: right_ = line; break;
    }
}

void IsoInput::updateAnglePoints() {
    const auto intersection = [](Line a, Line b) {
        // Each pair crosses a rising line with a falling one, so with all four sides registered
        // the divisor is 1.
        const float x = (b.b - a.b) / (a.k - b.k);
        return glm::vec2(x, a.b + a.k * x);
    };
    // The border names are those of slanted edges: top is the upper left edge, right the upper
    // right, left the lower left and bottom the lower right. So TL is the diamond's left tip, TR
    // its top, BL its bottom and BR its right.
    cameraTL_ = intersection(top_, left_);
    cameraTR_ = intersection(top_, right_);
    cameraBL_ = intersection(bottom_, left_);
    cameraBR_ = intersection(bottom_, right_);
}

// Works in two steps: the centre is held in a box within which the view fits between the tips,
// then each corner of the view is brought behind its edge. Overdrag loosens only the second step.
glm::vec3 IsoInput::fixPosition(glm::vec3 pos, bool allowOverDrag) const {
    const glm::vec2 half = halfView();
    const float s = half.y;
    const float w = half.x;
    // The diamond opens by half a unit up and down for each unit from its left tip, so the view's
    // left side must be 2 * s away from it. With the tip at -20, s 4 and w 6, the centre stays at
    // or right of -6.
    const float minX = cameraTL_.x + kAlongEdgeOfHeight * s + w;
    const float minY = cameraBL_.y + kAlongEdgeOfWidth * w + s;
    const float maxX = cameraBR_.x - kAlongEdgeOfHeight * s - w;
    const float maxY = cameraTR_.y - kAlongEdgeOfWidth * w - s;
    // Not std::clamp, which has no defined result when the view is too large for the diamond and
    // the minimum exceeds the maximum; here the maximum wins.
    const float x = std::min(std::max(pos.x, minX), maxX);
    const float y = std::min(std::max(pos.y, minY), maxY);

    const float allowance = CameraOverDrag * s;
    glm::vec2 correction{0, 0};
    const auto keepBehind = [&](glm::vec2 corner, Line line, bool mustBeBelow) {
        const float lineY = line.k * corner.x + line.b;
        if (mustBeBelow ? corner.y <= lineY : corner.y >= lineY) {
            return;
        }
        glm::vec2 move = correctionTo(corner, line.k, line.b);
        if (allowOverDrag) {
            const float length = glm::length(move);
            if (length < allowance) {
                return;
            }
            // Only the excess is taken back: with an allowance of 1, a corner 3 beyond the line
            // moves by 2.
            move -= move / length * allowance;
        }
        // The moves are added up and each is measured from the same boxed centre, so the order of
        // the four calls does not matter.
        correction += move;
    };
    keepBehind({x - w, y + s}, top_, true);
    keepBehind({x + w, y - s}, bottom_, false);
    keepBehind({x - w, y - s}, left_, false);
    keepBehind({x + w, y + s}, right_, true);
    return glm::vec3(x + correction.x, y + correction.y, pos.z);
}

} // namespace zovav
