#pragma once

#include "framework/core/Callbacks.h"
#include "stage/widgets/Widget.h"

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace zovav {

class Texture;

/// A still picture of the map: a texture of what its camera drew in one frame, stretched over the whole window.
class SnapshotPicture : public Widget {
public:
    SnapshotPicture();
    ~SnapshotPicture() override;

    void setPicture(std::unique_ptr<Texture> picture);
    /// Frees the picture and its texture.
    void clear();
    bool hasPicture() const { return picture_ != nullptr; }
    const Texture* picture() const { return picture_.get(); }

    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    std::unique_ptr<Texture> picture_;
};

/// On the map's camera node: takes its picture, and switches it off and on. While it is off, the map is neither
/// drawn nor updated.
class SnapshotHandler : public Component {
public:
    /// The longer side of a picture, in pixels, at most.
    static constexpr int MAX_SIZE = 1024;

    /// The picture's size for a window of `panelSize` pixels: as large, or shrunk to fit `MAX_SIZE`.
    static glm::ivec2 textureSize(glm::ivec2 panelSize);

    /// Hands over a picture of the camera's world, which the renderer draws once, when it is first shown; nothing
    /// without a camera or while it is off.
    void takeSnapshot(const GenericCallback<std::unique_ptr<Texture>>& callback);
    /// The pages that the last picture was drawn from, the largest first.
    const std::vector<std::shared_ptr<Texture>>& pagesDrawn() const { return pagesDrawn_; }
    /// The camera draws nothing until `returnCameraParams`.
    void configureCameraParams();
    void returnCameraParams();
    bool isCameraOn() const { return node().isActive(); }

private:
    std::vector<std::shared_ptr<Texture>> pagesDrawn_;
};

} // namespace zovav
