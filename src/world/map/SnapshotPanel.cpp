#include "world/map/SnapshotPanel.h"

#include <algorithm>
#include <chrono>

#include "shell/popups/PopUp.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/LoadingScene.h"
#include "stage/Stage.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Texture.h"
#include "world/map/IsoInput.h"
#include "world/map/SnapshotHandler.h"

namespace zovav {

void SnapshotPanel::setUp(SnapshotHandler& handler, SnapshotPicture& picture) {
    handler_ = &handler;
    picture_ = &picture;
}

void SnapshotPanel::onCreate() {
    // In a template, the camera and the picture are below the panel.
    if (!handler_ && !picture_) {
        SnapshotHandler* handler = node().findFirst<SnapshotHandler>();
        SnapshotPicture* picture = node().findFirst<SnapshotPicture>();
        if (handler && picture) {
            setUp(*handler, *picture);
        }
    }
    // The picture is of the screen as it was; a new size of window needs a new one.
    Stage::Instance().signalOnResize.add(this, [this] {
        if (isSnapshotCreated_ && handler_ && picture_) {
            handler_->returnCameraParams();
            handler_->takeSnapshot(
                [this](std::unique_ptr<Texture> picture) { picture_->setPicture(std::move(picture)); });
            handler_->configureCameraParams();
        }
    });
}

void SnapshotPanel::onUpdate(float /*seconds*/) {
    if (!USE_SNAPSHOT_FEATURE) {
        return;
    }
    const int count = PopUp::PopUpsWithSnapshotsNumber();
    if (count > 0 && !isSnapshotCreated_ && !isScenePlaying()) {
        addSnapshot();
    } else if (count == 0 && isSnapshotCreated_ && !isRemovalPending_ && isOnShownScene()) {
        isRemovalPending_ = true;
        startRoutine(this, removeAfterPause());
    }
}

bool SnapshotPanel::isOnShownScene() const {
    // Play starts the loading screen, which may come only after the pop-up has gone.
    if (LoadingScene::IsInteractiveLoadingActive()) {
        return false;
    }
    const GameScene* shown = GameScene::activeScene();
    return shown != nullptr && node().isDescendantOf(shown->node());
}

void SnapshotPanel::addSnapshot() {
    if (!isAddSnapshotRunning_) {
        isAddSnapshotRunning_ = true;
        startRoutine(this, makeSnapshot());
    }
}

void SnapshotPanel::removeSnapshotAfterAdding() {
    if (!isAddSnapshotRunning_) {
        removeSnapshot();
    }
}

Routine SnapshotPanel::makeSnapshot() {
    if (!handler_ || !picture_ || !handler_->isCameraOn()) {
        isAddSnapshotRunning_ = false;
        co_return;
    }
    signalOnFreeze.raiseGuarded();
    handler_->takeSnapshot([this](std::unique_ptr<Texture> picture) {
        picture_->setPicture(std::move(picture));
        picture_->setVisible(true);
    });
    if (IsoInput* input = IsoInput::currentInput()) {
        input->stopZoomAnimation();
    }
    // The map still draws under its picture for a moment, so that nothing blinks.
    co_await seconds(PAUSE_BEFORE_CAMERA_OFF);
    isSnapshotCreated_ = true;
    isAddSnapshotRunning_ = false;
    if (!handler_) {
        co_return;
    }
    handler_->configureCameraParams();
    co_await releaseUndrawn(handler_->pagesDrawn());
}

// The map's pages that a frame without the map does not draw go until it returns.
Routine SnapshotPanel::releaseUndrawn(std::vector<std::shared_ptr<Texture>> pages) {
    for (const std::shared_ptr<Texture>& page : pages) {
        page->takeWasUsed();
    }
    co_await nextFrame();
    if (isSnapshotCreated_ && !isRemovalPending_) {
        for (const std::shared_ptr<Texture>& page : pages) {
            if (page->isResident() && !page->takeWasUsed()) {
                page->release();
                if (std::ranges::find(mapPages_, page) == mapPages_.end()) {
                    mapPages_.push_back(page);
                }
            }
        }
    }
}

Routine SnapshotPanel::removeAfterPause() {
    for (const std::shared_ptr<Texture>& page : mapPages_) {
        Atlas::Instance().preload(page);
    }
    co_await seconds(PAUSE_BEFORE_SNAPSHOT_REMOVE);
    // Read in the background while the pop-up leaves, so that the map's first frame has them all.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<float>(LONGEST_WAIT_FOR_PAGES);
    co_await until([this, giveUp] {
        return std::ranges::all_of(mapPages_, &Texture::isResident) || std::chrono::steady_clock::now() > giveUp;
    });
    isRemovalPending_ = false;
    if (PopUp::PopUpsWithSnapshotsNumber() == 0 && isSnapshotCreated_ && !isAddSnapshotRunning_ && isOnShownScene()) {
        removeSnapshot();
    } else if (isSnapshotCreated_) {
        startRoutine(this, releaseMapPagesAgain());
    }
}

// Another pop-up came while the map's pages were read in for its return, or its scene is on its way out: the picture
// stays, and the pages that it stands in for go again.
Routine SnapshotPanel::releaseMapPagesAgain() {
    std::vector<std::shared_ptr<Texture>>& wanted = Atlas::Instance().wantedPages();
    for (const std::shared_ptr<Texture>& page : mapPages_) {
        std::erase(wanted, page);
    }
    co_await releaseUndrawn(mapPages_);
}

void SnapshotPanel::removeSnapshot() {
    mapPages_.clear();
    if (picture_) {
        picture_->setVisible(false);
        picture_->clear();
    }
    if (!isScenePlaying()) {
        signalOnThaw.raiseGuarded();
    }
    if (handler_) {
        handler_->returnCameraParams();
    }
    isSnapshotCreated_ = false;
}

void SnapshotPanel::onDestroy() {
    if (picture_) {
        picture_->clear();
    }
}

} // namespace zovav
