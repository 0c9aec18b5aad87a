#pragma once

#include "framework/core/Callbacks.h"
#include "stage/widgets/Widget.h"

#include <memory>

namespace zovav {

class DrawList;
class WorldCamera;

/// A still picture of the map: what its camera drew in one frame, drawn again as it was.
class SnapshotPicture : public Widget {
public:
    SnapshotPicture();
    ~SnapshotPicture() override;

    void setPicture(std::unique_ptr<DrawList> picture);
    /// Frees the picture.
    void clear();
    bool hasPicture() const { return picture_ != nullptr; }

    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    std::unique_ptr<DrawList> picture_;
};

/// On the map's camera node: takes its picture, and switches it off and on. While it is off, the map is neither
/// drawn nor updated.
class SnapshotHandler : public Component {
public:
    /// Draws the camera's world into a picture and hands it over; nothing without a camera or while it is off.
    void takeSnapshot(const GenericCallback<std::unique_ptr<DrawList>>& callback);
    /// The camera draws nothing until `returnCameraParams`.
    void configureCameraParams();
    void returnCameraParams();
    bool isCameraOn() const { return node().isActive(); }
};

} // namespace zovav
