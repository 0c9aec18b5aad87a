#include "world/map/SnapshotHandler.h"

#include "stage/Stage.h"
#include "stage/WorldCamera.h"
#include "stage/draw/DrawList.h"

namespace zovav {

SnapshotPicture::SnapshotPicture() = default;
SnapshotPicture::~SnapshotPicture() = default;

void SnapshotPicture::setPicture(std::unique_ptr<DrawList> picture) {
    picture_ = std::move(picture);
}

void SnapshotPicture::clear() {
    picture_.reset();
}

void SnapshotPicture::draw(DrawList& list, const Affine& /*toWorld*/, Color tint) {
    if (!picture_) {
        return;
    }
    // The picture is already on the screen's units, as the camera drew it.
    for (const DrawList::Batch& batch : picture_->batches()) {
        list.pushClip(batch.clip);
        list.addTriangles(batch.texture, batch.vertices, batch.indices, {}, color() * tint);
        list.popClip();
    }
}

void SnapshotHandler::takeSnapshot(const GenericCallback<std::unique_ptr<DrawList>>& callback) {
    const WorldCamera* camera = node().component<WorldCamera>();
    if (!camera || !isCameraOn()) {
        return;
    }
    auto picture = std::make_unique<DrawList>(Stage::Instance().viewport());
    camera->render(*picture);
    callback(std::move(picture));
}

void SnapshotHandler::configureCameraParams() {
    node().setActive(false);
}

void SnapshotHandler::returnCameraParams() {
    node().setActive(true);
}

} // namespace zovav
