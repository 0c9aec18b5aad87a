#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "stage/draw/Rect.h"
#include "stage/input/Collider.h"

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace zovav {

class IsoTransform;
class WorldCamera;

/// The map's input and camera. Taps and long presses go to the object under the pointer; a drag pans with a fling
/// when let go; the wheel and a pinch zoom. The camera glides, follows an object on request, and keeps the view
/// inside a diamond of borders that grows with the player's day. Its node takes the taps that nothing above takes:
/// the map camera (`camera`) is below it, and screen distances are in stage units, 1080 to the screen's height.
class IsoInput : public Collider {
public:
    enum class Gesture { None = 0, MouseDown = 1, Drag = 2, Zoom = 3 };
    enum class InputSource { None = 0, Mouse = 1, Touch = 2 };
    enum class CameraBorder { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    /// One border line of the map, in force from day `minDay` on; `position` is a point of it in iso coordinates.
    struct BorderLine {
        CameraBorder type = CameraBorder::Top;
        glm::vec3 position{0, 0, 0};
        int minDay = 0;
    };

    using AllowClick = std::function<bool(IsoTransform&)>;

    static constexpr float ScreenHeight = 1080;
    static constexpr float MinZoomIsoHeight = 7;
    static constexpr float MaxZoomIsoHeight = 4;
    static constexpr float WheelZoomSpeed = 0.3f;
    static constexpr float ZoomTime = 0.3f;
    static constexpr float StartZoomLevel = 0.5f;
    static constexpr float OverZoomMin = 0.5f;
    static constexpr float OverZoomMax = 0.2f;
    static constexpr float FingerZoomSpeed = 2;
    static constexpr float MoveDiff = 30;
    static constexpr float CameraTime = 0.3f;
    static constexpr float DragFlyCoef = 0.5f;
    static constexpr float MaxFly = 25;
    static constexpr float CameraOverDrag = 0.05f;
    static constexpr float TOLERANCE = 0.0001f;
    /// Seconds after which a press is a long one.
    static constexpr float LongPressTime = 0.4f;
    /// Scene units within which the camera counts as arrived.
    static constexpr float ArrivalDistance = 0.13f;
    /// Every collision layer but 2.
    static constexpr int PickLayers = -5;

    /// The enabled instance, or null.
    static IsoInput* currentInput();
    static void setIgnoreInput(bool value);

    bool ignoreDrag = false;
    bool ignoreZoom = false;
    bool ignoreInput = false;
    /// When set, asked before a press or tap on an object is passed on.
    AllowClick tutorialAllowClick;

    /// A tap or long press that no object handled.
    SignalVoid signalUnhadledClick;

    // The camera

    /// Moves the camera to `pos` within the day's borders, at once or gliding; `callback` runs once it is there.
    /// A glide that is waited on arrives whatever the player's wheel, pinch or drag do meanwhile; its callback runs
    /// early only when another move replaces it or the map is hidden.
    void setCameraPosition(glm::vec3 pos, bool animate, CallbackVoid callback = {});
    glm::vec3 getCameraPosition() const { return cameraPosition_; }
    /// No glide or zoom is under way.
    bool isAtRest() const;
    void centerCameraOn(const IsoTransform& target, bool animated);
    /// The camera follows the object every frame, zoomed in closest; null stops it.
    void followTransform(IsoTransform* target);
    void updateFollow(bool immediate);

    float zoomLevel() const { return zoomLevel_; }
    /// Holds the zoom at `level`, unclamped, until removed.
    void setTemporaryZoomLevel(float level);
    /// Goes back to the zoom from before the first temporary one.
    void removeTemporaryZoomLevel();
    float getMinZoomLevel() const { return 1; }
    void stopZoomAnimation() { nextZoomLevel_ = zoomLevel_; }
    /// The visible part of the map, in scene coordinates.
    Rect getCameraSize() const;
    /// The camera's orthographic size.
    float getCameraZoom() const;
    /// Where a map object stands on the screen, in the local coordinates of `target` (a node of the interface).
    /// The map's camera places its world in the same screen space as the interface, so no second camera is asked.
    static glm::vec2 convertMapToScreenCoordinates(const IsoTransform& source, const Node& target);

    void setCameraBorders(std::vector<BorderLine> borders) { cameraBorder_ = std::move(borders); }
    /// Builds the borders of `day`; the first call also places the camera where it was asked to be.
    void setDay(int day);
    bool bordersInited() const { return borderInited_; }
    Gesture gesture() const { return lastGesture_; }

    /// The map's camera; found below this node when it is not given.
    WorldCamera* camera() const { return camera_.get(); }
    void setCamera(WorldCamera& camera);

protected:
    void configure(Attributes& attributes) override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float seconds) override;

    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    void onWheel(float notches) override;

private:
    struct Line {
        float k = 0;
        float b = 0;
    };

    void handleGestures();
    void handleNoneGesture();
    void handleMouseDownGesture();
    void handleDragGesture();
    void handleZoomGesture();
    bool isZoomStarted();
    void showDrag(glm::vec2 position);
    void fling();
    void startPress(glm::vec2 position);
    void handleClick();
    void handleClickStart();
    void handleClickFinish();
    void resetGestures();
    IsoTransform* getObjectAtCoordinates(glm::vec2 screen) const;

    void internalSetZoomLevel(float level);
    void animateZoom(float seconds);
    void animatePosition(float seconds);
    bool isCameraArrived(glm::vec3 target) const;
    bool setCameraPositionNoCallback(glm::vec3 pos, bool animate);
    void placeCamera(glm::vec3 position);
    glm::vec3 fixPosition(glm::vec3 pos, bool allowOverDrag) const;
    glm::vec2 halfView() const;
    void registerBorder(const BorderLine& border);
    void updateAnglePoints();
    float getCameraZoomForIsoHeight(float height) const;

    Handle<WorldCamera> camera_;

    // What the pointer did since the last frame.
    bool isDown_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    glm::vec2 pointer_{0, 0};
    glm::vec2 pressPosition_{0, 0};
    float wheel_ = 0;
    std::optional<glm::vec2> wheelAnchor_;

    float now_ = 0;
    glm::vec2 pointA_{0, 0};
    glm::vec2 pointB_{0, 0};
    float lastZoomFingerDiff_ = 0;
    glm::vec2 pointA_saved_{0, 0};
    float pointA_saved_time_ = 0;
    glm::vec2 pointA_drag_{0, 0};
    float pointA_drag_time_ = 0;
    Gesture lastGesture_ = Gesture::None;
    InputSource lastInput_ = InputSource::None;
    Handle<IsoTransform> follow_;
    bool borderInited_ = false;
    glm::vec3 cameraStartPosition_{0, 0, 0};
    /// The first view: a map's template frames what a new player should see first ("startZoom", "startAt" as
    /// "x z" on the ground).
    float startZoomLevel_ = StartZoomLevel;
    glm::vec2 startAt_{0, 0};
    Line top_, bottom_, left_, right_;
    glm::vec2 cameraTL_{0, 0}, cameraTR_{0, 0}, cameraBL_{0, 0}, cameraBR_{0, 0};

    glm::vec3 cameraPosition_{0, 0, 0};
    float dragSpeed_ = 0.01f;
    float minZoomCameraSize_ = 3;
    float maxZoomCameraSize_ = 5;
    float zoomLevel_ = 1;
    float nextZoomLevel_ = 1;
    bool isTemporaryZoomOn_ = false;
    float temporaryZoomLevel_ = 0;
    float temporaryPreviousZoomLevel_ = 0;
    float zoomVelocity_ = 0;
    glm::vec3 cameraVelocity_{0, 0, 0};
    float mouse_down_time_ = 0;
    glm::vec3 nextCameraPosition_{0, 0, 0};
    CallbackVoid nextCameraPositionCallback_;
    Handle<IsoTransform> holdingMouseAt_;
    std::vector<BorderLine> cameraBorder_;
};

} // namespace zovav
