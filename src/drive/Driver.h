#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "app/Application.h"
#include "drive/Script.h"
#include "framework/core/Object.h"
#include "framework/core/Signal.h"
#include "platform/Log.h"
#include "platform/files/DiskObstruction.h"
#include "platform/media/Image.h"

namespace zovav {

class Camera;
class DevServer;
class GameScene;

/// Plays the real game on a virtual clock, from an empty save of its own. Whatever goes wrong is thrown as a
/// `ScriptFailure`, and so is an error in the log that the script did not expect. Even as root, the game obeys file
/// permissions, as a player's would.
class Driver : public Object {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// How much game time a command gives the game to get where it is expected.
    static constexpr float kPatience = 30;

    struct Options {
        glm::ivec2 size{1280, 720};
        std::string locale = "en_US.UTF-8";
        /// A data folder to start from. It is copied, and never changed.
        std::filesystem::path save;
        std::filesystem::path profileDir;
        std::filesystem::path screenshotDir;
        /// Prints the commands and the whole log.
        bool verbose = false;
        /// Whether a debug build shows its test panel and frame time.
        bool testPanel = true;
        /// Seconds of game time a frame.
        float frame = kFrame;
        /// The real time that a frame waits for the server's answers. With enough of it an online run repeats exactly.
        float serverWait = kFrame;
    };

    Driver(Options options, Camera& camera);
    ~Driver() override;

    /// Runs the lines of a script.
    void run(std::string_view script);
    void runFile(const std::filesystem::path& file);
    void execute(const Arguments& line);

    /// Ends the game, and fails if an error that was expected never came.
    void finish();

    /// Raised right before and after each frame of the game: for whoever draws or times them.
    Signal<> signalBeforeFrame;
    Signal<> signalAfterFrame;

    const Options& options() const { return options_; }

    /// The running game, launched if need be.
    Application& game();
    bool isRunning() const { return game_ != nullptr; }
    void quit();

    /// A development server on a free port, started on first use. It outlives restarts of the game.
    DevServer& server();

    /// The active scene, once the loading screen has gone.
    GameScene& scene();

    void runFrames(int count = 1);
    void runSeconds(float duration);

    /// Runs frames until `done` holds; fails with "expected `what`" when it still does not after `patience`.
    void waitUntil(std::string_view what, const std::function<bool()>& done, float patience = kPatience);
    void waitUntilLoaded();

    /// Moves the time of day without running a frame.
    void advanceClock(std::int64_t ms) { nowMicroseconds_ += ms * 1000; }
    /// How far the clock has gone since the script started.
    std::int64_t clockSinceStart() const;

    /// Runs one frame with this input.
    void step(std::span<const InputEvent> input);
    void send(const InputEvent& event);
    void sendPointer(PointerInput::Phase phase, glm::vec2 units);

    /// Presses and lets go, through the stage's own hit-testing.
    void tapAt(glm::vec2 units);

    /// Waits until `target` gives a point that has all but stopped moving, and returns it.
    glm::vec2 waitForTarget(std::string_view what, const std::function<std::optional<glm::vec2>()>& target);
    /// The same, but nothing as soon as `isGone` holds.
    std::optional<glm::vec2> waitForTargetUnless(std::string_view what,
                                                 const std::function<std::optional<glm::vec2>()>& target,
                                                 const std::function<bool()>& isGone);

    void setSize(glm::ivec2 pixels);
    void screenshot(const std::filesystem::path& file);
    /// The screen as it is now, drawn on the real renderer.
    Image capture();

    /// From now on the data folder takes no writes, as on a full disk or in a read-only folder; or, given nothing,
    /// takes them again.
    void obstructDisk(std::optional<DiskObstruction::Kind> kind);

    /// From now on errors that contain `text` pass, and one must come.
    void expectError(std::string text);

    /// The same, but none has to come.
    void allowError(std::string text);

    /// The errors that have passed since this was last called.
    std::vector<std::string> takeErrors();

    /// Whether the effect has played since this was last asked about it.
    bool takeSound(const std::string& name) { return sounds_.erase(name) > 0; }

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    void waitForServer() const;
    void onLog(Log::Level level, std::string_view message);
    void failOnErrors();

    // First, so that every thread of the game is bound by it.
    PermissionsObeyed permissionsObeyed_;
    Options options_;
    Camera& camera_;
    std::filesystem::path tempDir_;
    std::atomic<std::int64_t> nowMicroseconds_;
    std::optional<DiskObstruction> diskObstruction_;
    std::unique_ptr<Application> game_;
    std::unique_ptr<DevServer> server_;
    std::set<std::string> sounds_;

    Log::Sink previousSink_;
    std::mutex logMutex_;
    std::vector<ExpectedError> expectedErrors_;
    std::vector<std::string> passedErrors_;
    std::string unexpectedErrors_;
};

} // namespace zovav
