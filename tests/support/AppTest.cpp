/*
 * Sets up and tears down the process around each test, and moves its time forward frame by frame.
 * The constructor points the global environment and the log at this fixture, and the destructor
 * undoes both. Frames advance a virtual clock, but first wait for background work, so results do
 * not depend on the machine's speed.
 */
#include "support/AppTest.h"

#include "framework/core/EachSecond.h"
#include "framework/core/Threads.h"
#include "framework/network/NetworkRequest.h"
#include "platform/Environment.h"
#include "platform/Settings.h"
#include "platform/ports/Ports.h"

#include <cstdlib>

namespace zovav {
namespace {

std::filesystem::path makeTempDir() {
    // mkdtemp writes the unique name over the X's, so it needs a buffer that it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "zovav-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot create " + pattern);
    }
    return pattern;
}

void waitOneFrameForNetwork() {
    using namespace std::chrono;
    const auto end = steady_clock::now() + duration<float>(AppTest::kFrame);
    while (NetworkRequest::activeCount() > 0 && steady_clock::now() < end) {
        std::this_thread::sleep_for(200us);
    }
}

} // namespace

AppTest::AppTest() : tempDir_(makeTempDir()) {
    resetProcessState();
    // A reference to the global environment, not a copy: the lines below change what the game
    // reads.
    Environment& env = environment() = Environment::ofThisMachine();
    env.clock = [this] { return nowMicroseconds_ / 1000; };
    env.seed = 1;
    env.frameStep = kFrame;
    env.locale = "en_US.UTF-8";
    env.dataDir = tempDir_ / "data";
    env.configDir = tempDir_ / "config";

    Log::setSink([this](Log::Level level, std::string_view message) {
        const std::lock_guard lock(logMutex_);
        logText_.append(message).append("\n");
        if (level == Log::Level::Error) {
            errors_.emplace_back(message);
        }
    });
}

AppTest::~AppTest() {
    // The order matters: managers go first, while ports, settings, clock and log are still there
    // for them. Errors logged on the way still reach errors_, which is checked once the sink is
    // off.
    resetProcessState();
    ports() = Ports();
    settings() = Settings();
    Log::setSink(nullptr);
    environment() = Environment::ofThisMachine();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "errors were logged that the test did not expect";
    std::error_code ignored;
    std::filesystem::remove_all(tempDir_, ignored);
}

void AppTest::runFrame(float deltaTime) {
    EachSecond::Instance().beginFrame(deltaTime);
    EachSecond::Instance().step();
}

void AppTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        waitOneFrameForNetwork();
        SeparateThread::waitUntilIdle();
        // A frame rounds to 16667 microseconds, so 60 of them move the clock by 1.00002 seconds.
        nowMicroseconds_ += std::lround(kFrame * 1e6);
        runFrame(kFrame);
    }
}

void AppTest::runSeconds(float duration) {
    runFrames(static_cast<int>(std::lround(duration / kFrame)));
}

bool AppTest::runUntil(const std::function<bool()>& done, float maxSeconds) {
    // The default 30 seconds allow 1800 frames. `done` is asked before each, so none runs if it
    // already holds.
    for (long left = std::lround(maxSeconds / kFrame); left > 0 && !done(); --left) {
        runFrames();
    }
    return done();
}

void AppTest::advanceClock(std::int64_t ms) {
    nowMicroseconds_ += ms * 1000;
}

void AppTest::restart() {
    resetProcessState();
}

int AppTest::takeErrors(std::string_view text) {
    const std::lock_guard lock(logMutex_);
    return std::erase_if(errors_, [text](const std::string& error) { return error.find(text) != error.npos; });
}

std::string AppTest::logText() const {
    const std::lock_guard lock(logMutex_);
    return logText_;
}

} // namespace zovav
