/*
 * Runs one figure's endless routine: a pause, a greeting, then idling and a single gesture by
 * turns. Each clip is started on the skeleton and awaited frame by frame until its callback clears
 * `isPlaying_`, so the clips follow one another.
 */
#include "hub/scene/GardenFigure.h"

#include "framework/util/Random.h"
#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

constexpr int kCheers = 3;
constexpr int kMostIdleRounds = 4;

} // namespace

void GardenFigure::configure(Attributes& attributes) {
    attributes.read("who", who_);
    attributes.read("delay", delay_);
}

void GardenFigure::welcome(bool hasJustWonLevel) {
    startRoutine(this, live(hasJustWonLevel));
}

Routine GardenFigure::live(bool hasJustWonLevel) {
    // Its own generator, so that standing about changes no other draw of the game.
    Random random(std::hash<std::string>()(who_));
    co_await seconds(delay_);
    std::string gesture = hasJustWonLevel ? "cheer" : "wave";
    co_await play(gesture, hasJustWonLevel ? kCheers : 1);
    const std::string idle = "idle";
    while (true) {
        co_await play(idle, random.range(1, kMostIdleRounds + 1));
        gesture = random.range(0, 2) == 0 ? "wave" : "talk";
        co_await play(gesture, 1);
    }
}

Routine GardenFigure::play(std::string clip, int times) {
    // Set before the clip starts, so that a callback which comes at once is not overwritten.
    isPlaying_ = true;
    figure_->lazyPlayClipMultipleTimes(SkeletalClip::named(who_ + ":" + clip), times,
                                       owned(this, [this] { isPlaying_ = false; }));
    // At least one frame passes even if the clip has ended already; without that, the endless loop
    // in `live` could run on without giving way.
    do {
        co_await nextFrame();
    } while (isPlaying_);
}

} // namespace zovav
