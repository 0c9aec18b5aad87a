/*
 * Sets the order of launch, frame and exit over singletons such as the stage, the audio and the
 * once-a-second routines. A frame is `step` followed by `draw`, and pausing reaches sound, input
 * and routines together. The object itself holds little more than the draw list and the pause
 * state.
 */
#include "app/Application.h"

#include "app/Registration.h"
#include "app/Wiring.h"
#include "app/startup/InitialGameLoader.h"
#include "backend/actions/ApiPendingActions.h"
#include "devtools/GameTestDevice.h"
#include "framework/core/EachSecond.h"
#include "framework/core/Threads.h"
#include "framework/loading/UnreadableResources.h"
#include "platform/Log.h"
#include "platform/media/AudioDevice.h"
#include "stage/Stage.h"
#include "stage/audio/Audio.h"
#include "stage/input/Input.h"

namespace zovav {

Application::Application(const Viewport& viewport, AudioDevice* audio) : audio_(audio) {
    if (audio_ != nullptr) {
        Audio::Instance().attach(*audio_);
    }
    // Classes come before the slots, and both before loading starts, because templates look
    // classes up by name and loading runs through the connected slots.
    registerClasses();
    connectFolders();
    setViewport(viewport);
    // Outside a debug build it removes itself at once.
    Stage::Instance().root().addChild("GameTest").add<UGameTestDevice>();
    InitialGameLoader::startInitialLoading();
}

Application::~Application() {
    ApiPendingActions::Instance().prepareForExit();
    // Has no effect if the game is already paused, as when it is closed while minimised.
    setPaused(true);
    resetProcessState();
}

void Application::step(float seconds, std::span<const InputEvent> input) {
    EachSecond::Instance().beginFrame(seconds);
    for (const InputEvent& event : input) {
        guarded([&] { Stage::Instance().input().handle(event); });
    }
    Stage::Instance().step(seconds);
    EachSecond::Instance().step();
    // What the routines made or changed is laid out before it is drawn.
    Stage::Instance().finishFrame();
    // Going on without a shipped file would only hide it behind an empty screen.
    UnreadableResources::throwIfAny();
}

const DrawList& Application::draw() {
    drawList_.reset(viewport());
    guarded([this] { Stage::Instance().draw(drawList_); });
    return drawList_;
}

const Viewport& Application::viewport() const {
    return Stage::Instance().viewport();
}

void Application::setViewport(const Viewport& viewport) {
    Stage::Instance().setViewport(viewport);
}

void Application::setPaused(bool paused) {
    // Stores the new state and compares it with the old one in a single step, so a repeated call
    // stops here.
    if (paused == std::exchange(paused_, paused)) {
        return;
    }
    if (audio_ != nullptr) {
        // Resuming the game leaves the device silent if the audio was paused on its own account.
        audio_->setPaused(paused || Audio::Instance().isPaused());
    }
    if (paused) {
        guarded([] { Stage::Instance().input().cancel(); });
        EachSecond::Instance().pause();
    } else {
        EachSecond::Instance().resume();
    }
}

} // namespace zovav
