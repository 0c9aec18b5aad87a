#pragma once

#include "platform/Log.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace zovav {

/// A clean process for one test: no managers, an empty data folder, default settings, absent ports, a virtual clock
/// and a captured log.
/// A logged error that the test does not claim with `takeErrors` fails it.
class AppTest : public testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;
    /// Noon on 1 June 2025, UTC.
    static constexpr std::int64_t kStartTime = 1'748'779'200'000;

    AppTest();
    ~AppTest() override;

    /// While an HTTP request is on its way, frames slow down to real time so that it can be answered.
    void runFrames(int count = 1);
    void runSeconds(float duration);
    /// Runs frames until `done` holds. False when it still does not after `maxSeconds` of game time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, float maxSeconds = 30);
    /// Moves the time of day without running a frame.
    void advanceClock(std::int64_t ms);

    /// Ends the game with its changes on disk, but without a pause. Only the data folder, the clock, the settings and
    /// the ports are left.
    virtual void restart();

    /// Claims the logged errors that contain `text` and returns their number.
    int takeErrors(std::string_view text = "");
    /// Everything logged so far, one message a line.
    std::string logText() const;

protected:
    /// One frame of the scheduler. A fixture with more to run overrides it.
    virtual void runFrame(float deltaTime);

    /// A folder of this test's own, removed afterwards.
    const std::filesystem::path& tempDir() const { return tempDir_; }

private:
    std::filesystem::path tempDir_;
    std::atomic<std::int64_t> nowMicroseconds_ = kStartTime * 1000;
    mutable std::mutex logMutex_;
    std::string logText_;
    std::vector<std::string> errors_;
};

} // namespace zovav
