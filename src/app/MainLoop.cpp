#include "app/MainLoop.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "framework/core/Threads.h"
#include "framework/device/DeviceServices.h"
#include "platform/Environment.h"
#include "platform/Memory.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/Desktop.h"
#include "platform/ports/Ports.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Texture.h"

namespace zovav {
namespace {

using namespace std::chrono_literals;

/// After a stall the game goes on from where it was, and does not leap ahead.
constexpr float kLongestFrame = 0.1f;

std::atomic<bool> exitRequested = false;

/// The handler stays: a signal often comes twice, once to the process and once to its group.
void requestExitOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { exitRequested = true; };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

/// Starting OpenGL and decoding the loading screen's background take about equally long, so they run side by side.
/// The pages of the screens after it are asked for by those screens as they are built: asking for whole folders here
/// held the interface's and the map's pages beside the hub's own, the launch's peak.
Window openWindow(glm::ivec2 size) {
    shareFewAllocatorPools();
    returnLargeBlocksWhenFreed();
    Atlas& atlas = Atlas::Instance();
    atlas.preload("backgrounds/loading");
    for (const std::shared_ptr<Texture>& page : atlas.wantedPages()) {
        page->prefetch();
    }
    try {
        return Window({.title = "Zovav", .size = size});
    } catch (...) {
        resetProcessState();
        throw;
    }
}

} // namespace

MainLoop::MainLoop(glm::ivec2 windowSize)
    : window_(openWindow(windowSize)), renderer_(window_), audio_(AudioDevice::open()) {
    requestExitOnSignals();
    ports().device = std::make_shared<Desktop>(window_);
    application_ = std::make_unique<Application>(Viewport(window_.pixelSize()), audio_.get());
    if (const Sprite* icon = Atlas::Instance().get("ui/app-icon")) {
        window_.setIcon(renderer_.capture(*icon, {128, 128}));
    }
}

MainLoop::~MainLoop() {
    application_.reset();
    ports().device = std::make_shared<DevicePort>();
}

void MainLoop::run(const std::function<bool()>& isDone, const std::function<void(std::vector<InputEvent>&)>& play) {
    while (!exitRequested) {
        Window::Events events = window_.poll();
        if (events.closeRequested) {
            break;
        }
        application_->setPaused(window_.isMinimised());
        if (application_->isPaused()) {
            std::this_thread::sleep_for(50ms);
        } else {
            if (play) {
                play(events.input);
            }
            runFrame(events.input);
            if (isDone && isDone()) {
                break;
            }
            waitForNextFrame();
        }
    }
}

void MainLoop::runFrame(std::span<const InputEvent> input) {
    if (const Viewport viewport(window_.pixelSize()); viewport != application_->viewport()) {
        application_->setViewport(viewport);
    }
    const Clock::time_point now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
    application_->step(environment().frameStep.value_or(std::min(elapsed, kLongestFrame)), input);
    renderer_.present(application_->draw());
}

void MainLoop::waitForNextFrame() {
    // Where the display's refresh already sets this pace, there is nothing left to wait for.
    const auto period = std::chrono::duration_cast<Clock::duration>(1s) / std::max(SafeAreaScreen::getFPS(), 1);
    nextFrame_ = std::max(nextFrame_ + period, Clock::now() - period / 2);
    std::this_thread::sleep_until(nextFrame_);
}

} // namespace zovav
