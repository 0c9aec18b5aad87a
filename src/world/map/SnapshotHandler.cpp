/*
 * Takes a still of the map by laying out the camera's drawing for a smaller viewport and wrapping
 * it in a texture, and draws such a still across the window. The handler passes the texture to the
 * callback, and a picture widget owns the one it is given. The still has to be taken before the
 * camera's node is switched off, or the callback is not called.
 */
#include "world/map/SnapshotHandler.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/common.hpp>

#include "stage/Stage.h"
#include "stage/WorldCamera.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Texture.h"

namespace zovav {

// Both are defined here, where Texture can be a complete type, as the owning pointer needs to
// destroy it.
SnapshotPicture::SnapshotPicture() = default;
SnapshotPicture::~SnapshotPicture() = default;

void SnapshotPicture::setPicture(std::unique_ptr<Texture> picture) {
    picture_ = std::move(picture);
}

void SnapshotPicture::clear() {
    picture_.reset();
}

void SnapshotPicture::draw(DrawList& list, const Affine& /*toWorld*/, Color tint) {
    if (!picture_) {
        return;
    }
    // The picture is of the whole window, bars included, as the camera saw it.
    const Viewport& viewport = list.viewport();
    const glm::vec2 topLeft = viewport.toUnits({0, 0});
    const glm::vec2 bottomRight = viewport.toUnits(viewport.pixelSize());
    const Rect area{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    list.addRect(picture_.get(), area, {{0, 1}, {1, 0}}, {}, premultiplied(color() * tint));
}

glm::ivec2 SnapshotHandler::textureSize(glm::ivec2 panelSize) {
    const int longer = std::max(panelSize.x, panelSize.y);
    // 2048 by 1000 gives 0.5 and so 1024 by 500; 800 by 600 stays.
    const double scale = longer > MAX_SIZE ? static_cast<double>(MAX_SIZE) / longer : 1.0;
    return {static_cast<int>(std::floor(panelSize.x * scale)), static_cast<int>(std::floor(panelSize.y * scale))};
}

void SnapshotHandler::takeSnapshot(const GenericCallback<std::unique_ptr<Texture>>& callback) {
    const WorldCamera* camera = node().component<WorldCamera>();
    if (!camera || !isCameraOn()) {
        return;
    }
    // The same stage on fewer pixels: the list is laid out now and drawn at the first real frame.
    const glm::ivec2 size = textureSize(Stage::Instance().viewport().pixelSize());
    // Rounding down can reach 0, as 5000 by 4 does, so each side is kept at 1 or more.
    auto picture = std::make_unique<DrawList>(Viewport(glm::max(size, glm::ivec2(1))));
    camera->render(*picture);
    pagesDrawn_ = picture->sharedTextures();
    // Sorted by area; pages of equal area keep their order.
    std::ranges::stable_sort(pagesDrawn_, std::greater{},
                             [](const std::shared_ptr<Texture>& page) { return page->size().x * page->size().y; });
    callback(Texture::picture(std::move(picture)));
}

void SnapshotHandler::configureCameraParams() {
    node().setActive(false);
}

void SnapshotHandler::returnCameraParams() {
    node().setActive(true);
}

} // namespace zovav
