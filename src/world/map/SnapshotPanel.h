#pragma once

#include "framework/core/Routine.h"
#include "framework/core/Signal.h"
#include "stage/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace zovav {

class SnapshotHandler;
class SnapshotPicture;
class Texture;

/// Freezes the map behind pop-ups, where its drawing would cost time for nothing: while at least one open pop-up
/// allows it, the map is shown as a still picture of itself and its camera is switched off, and the map's pages leave
/// memory. When the last such pop-up has been closed for 0.3 seconds and the pages are back, the picture is freed and
/// the map comes back, unless another scene has taken its scene's place meanwhile.
class SnapshotPanel : public Component {
public:
    static constexpr bool USE_SNAPSHOT_FEATURE = true;
    static constexpr float PAUSE_BEFORE_SNAPSHOT_REMOVE = 0.3f;
    /// The picture covers the map this long before the camera goes off.
    static constexpr float PAUSE_BEFORE_CAMERA_OFF = 0.1f;
    /// The longest that the picture waits for the map's pages to be read again.
    static constexpr float LONGEST_WAIT_FOR_PAGES = 1.0f;

    /// The map's camera and the widget that shows its picture; by default the first of each below the panel.
    void setUp(SnapshotHandler& handler, SnapshotPicture& picture);

    /// Whether a task's scene plays on the map, which is never frozen then; unset means none.
    std::function<bool()> isTaskScenePlaying;
    /// Raised as the map freezes, for the heroes to pause and hide and the speech bubbles to go.
    SignalVoid signalOnFreeze;
    /// Raised as it comes back, unless a task's scene plays.
    SignalVoid signalOnThaw;

    bool isSnapshotCreated() const { return isSnapshotCreated_; }

    void addSnapshot();
    void removeSnapshotAfterAdding();

protected:
    void onCreate() override;
    void onUpdate(float seconds) override;
    void onDestroy() override;

private:
    bool isScenePlaying() const { return isTaskScenePlaying && isTaskScenePlaying(); }
    /// Whether the map's scene is the active one, with no loading screen on its way to replace it. Behind a scene that
    /// replaces it, the map stays a picture: read again for the frames that it fades out in, its pages came on top of
    /// the new scene's.
    bool isOnShownScene() const;
    Routine makeSnapshot();
    Routine removeAfterPause();
    Routine releaseMapPagesAgain();
    Routine releaseUndrawn(std::vector<std::shared_ptr<Texture>> pages);
    void removeSnapshot();

    Handle<SnapshotHandler> handler_;
    Handle<SnapshotPicture> picture_;
    bool isSnapshotCreated_ = false;
    bool isAddSnapshotRunning_ = false;
    bool isRemovalPending_ = false;
    /// The map's pages, let go while the picture stands in for it.
    std::vector<std::shared_ptr<Texture>> mapPages_;
};

} // namespace zovav
