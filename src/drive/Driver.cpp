/*
 * Plays the game frame by frame on a virtual clock, as script lines direct. A line goes through
 * `execute`, which brings the game as far as the command needs, runs it and then fails on errors
 * logged meanwhile. Waiting, tapping and running for a time all end in `step`, the one place where
 * the clock moves. The constructor replaces the process-wide environment, settings, ports and log
 * sink, so two drivers must not live at once.
 */
#include "drive/Driver.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <glm/geometric.hpp>

#include "app/ActionKinds.h"
#include "autoplay/Screen.h"
#include "drive/Camera.h"
#include "drive/Commands.h"
#include "framework/core/Threads.h"
#include "framework/network/NetworkRequest.h"
#include "framework/storage/KeyValue.h"
#include "platform/Environment.h"
#include "platform/Settings.h"
#include "platform/ports/Ports.h"
#include "sandbox/server/DevServer.h"
#include "shell/scenes/LoadingScene.h"
#include "stage/audio/Audio.h"

namespace zovav {
namespace {

/// Noon on 1 June 2025, UTC.
constexpr std::int64_t kStartTime = 1'748'779'200'000;

/// In units a frame: slower than a window flying in, faster than a bobbing button.
constexpr float kRestingSpeed = 2.0f;

// `mkdtemp` writes the name it made over the X's in place, so `pattern` is the real path
// afterwards.
std::filesystem::path makeTempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "zovav-drive-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Can't create " + pattern);
    }
    return pattern;
}

} // namespace

Driver::Driver(Options options, Camera& camera)
    : options_(std::move(options)), camera_(camera), tempDir_(makeTempDir()), nowMicroseconds_(kStartTime * 1000) {
    if (!options_.save.empty()) {
        // The game works on a copy, so the folder that was given stays as it was.
        std::filesystem::copy(options_.save, tempDir_ / "data", std::filesystem::copy_options::recursive);
    }
    Environment& env = environment() = Environment::ofThisMachine();
    // The clock reads this object, so the environment has to be replaced before the driver is
    // gone; the destructor does so.
    env.clock = [this] { return nowMicroseconds_ / 1000; };
    env.seed = 1;
    env.frameStep = options_.frame;
    env.locale = options_.locale;
    env.testPanel = options_.testPanel;
    env.dataDir = tempDir_ / "data";
    env.configDir = tempDir_ / "config";
    settings() = Settings();
    ports() = Ports();
    previousSink_ = Log::setSink([this](Log::Level level, std::string_view message) { onLog(level, message); });
}

// The order matters. The disk obstruction is lifted before the game quits and the folder is
// removed, and the game goes before the server it may be talking to. The log sink is handed back
// only after that, so messages logged while quitting still arrive here. A folder that can't be
// removed is ignored, since a destructor should not throw.
Driver::~Driver() {
    diskObstruction_.reset();
    quit();
    server_.reset();
    ports() = Ports();
    Log::setSink(previousSink_);
    environment() = Environment::ofThisMachine();
    std::error_code ignored;
    std::filesystem::remove_all(tempDir_, ignored);
}

void Driver::run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        execute(Arguments::parse(line));
    }
}

void Driver::runFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    // Opening a directory can succeed on some systems and yield no lines, which would pass for an
    // empty script.
    if (!std::filesystem::is_regular_file(file) || !lines) {
        throw ScriptFailure("can't read " + file.string());
    }
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (options_.verbose) {
            fmt::print("> {}\n", line);
        }
        try {
            execute(Arguments::parse(line));
        } catch (const std::exception& failure) {
            // Any failure gets its place in front, such as "shop.txt:12: usage: tap NAME". `run`
            // adds none.
            throw ScriptFailure(fmt::format("{}:{}: {}", file.string(), number, failure.what()));
        }
    }
}

void Driver::execute(const Arguments& line) {
    if (line.size() == 0) {
        return;
    }
    const Commands::Command& command = Commands::all().get(line.text(0));
    // The first word is the command itself, so it doesn't count as an argument.
    if (!command.accepts(line.size() - 1)) {
        throw ScriptFailure("usage: " + command.usage);
    }
    if (command.needs == Commands::Needs::Loaded) {
        waitUntilLoaded();
    } else if (command.needs == Commands::Needs::Launched) {
        game();
    }
    command.action(*this, line.from(1));
    failOnErrors();
}

void Driver::finish() {
    // Quitting comes first because it can still log errors, including expected ones.
    quit();
    failOnErrors();
    for (const ExpectedError& expected : expectedErrors_) {
        if (!expected.seen) {
            throw ScriptFailure(fmt::format("the error \"{}\" was never logged", expected.text));
        }
    }
}

Application& Driver::game() {
    if (!game_) {
        // Commands may have made managers already, to prepare the save.
        resetProcessState();
        game_ = std::make_unique<Application>(Viewport(options_.size));
        Audio::Instance().signalOnEffect.add(this, [this](const std::string& name) { sounds_.insert(name); });
    }
    return *game_;
}

void Driver::obstructDisk(std::optional<DiskObstruction::Kind> kind) {
    // At most one obstruction stands at a time; calling with no kind only lifts it.
    diskObstruction_.reset();
    if (!kind) {
        return;
    }
    if (isRunning()) {
        // The save's writer runs on real time: whether a change made before the obstruction reached the disk or fails
        // with it would otherwise depend on the machine's load.
        KeyValue::flush();
    }
    diskObstruction_.emplace(*kind, environment().dataDir);
}

// Can be called again with no game running, as the destructor does after `finish`.
void Driver::quit() {
    game_.reset();
    resetProcessState();
}

DevServer& Driver::server() {
    if (!server_) {
        server_ = std::make_unique<DevServer>(DevServer::Options{.kinds = allPendingActionKinds()});
    }
    return *server_;
}

GameScene& Driver::scene() {
    waitUntilLoaded();
    return *GameScene::activeScene();
}

void Driver::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        step({});
    }
}

void Driver::runSeconds(float duration) {
    // Rounded, since a quotient such as 59.9999 would otherwise lose a frame.
    runFrames(static_cast<int>(std::lround(duration / options_.frame)));
}

// Patience is counted in game time: 10 seconds with frames of 1/60 s are 600 frames. The condition
// is tested before the first frame, so one that already holds costs none, and once more after the
// last.
void Driver::waitUntil(std::string_view what, const std::function<bool()>& done, float patience) {
    game();
    for (long framesLeft = std::lround(patience / options_.frame); !done(); --framesLeft) {
        if (framesLeft <= 0) {
            throw ScriptFailure(fmt::format("expected {}\n{}", what, Screen::summary()));
        }
        step({});
    }
}

void Driver::waitUntilLoaded() {
    waitUntil("the loading to end", Screen::isLoaded);
}

void Driver::send(const InputEvent& event) {
    step({&event, 1});
}

void Driver::sendPointer(PointerInput::Phase phase, glm::vec2 units) {
    send(PointerInput{phase, game().viewport().toPixels(units)});
}

// Each phase takes a frame of its own, so a tap moves the clock on by two.
void Driver::tapAt(glm::vec2 units) {
    sendPointer(PointerInput::Phase::Down, units);
    sendPointer(PointerInput::Phase::Up, units);
}

glm::vec2 Driver::waitForTarget(std::string_view what, const std::function<std::optional<glm::vec2>()>& target) {
    // Dereferencing is sound: with `isGone` never true, the wait ends only at a point that was
    // found, or throws.
    return *waitForTargetUnless(what, target, [] { return false; });
}

// Returns a point once it has rested, or nothing when `isGone` says so first. Four comparisons in
// a row must each stay below 2 units, which takes five sightings. A jump of 3 units, or a frame
// without the target, starts the count again.
std::optional<glm::vec2> Driver::waitForTargetUnless(std::string_view what,
                                                     const std::function<std::optional<glm::vec2>()>& target,
                                                     const std::function<bool()>& isGone) {
    std::optional<glm::vec2> point;
    int restingFrames = 0;
    waitUntil(what, [&] {
        if (isGone()) {
            point.reset();
            return true;
        }
        const std::optional<glm::vec2> before = std::exchange(point, target());
        restingFrames = before && point && glm::distance(*before, *point) < kRestingSpeed ? restingFrames + 1 : 0;
        return restingFrames == 4;
    });
    return point;
}

void Driver::setSize(glm::ivec2 pixels) {
    options_.size = pixels;
    // Before the launch the size is only stored, and `game` picks it up.
    if (game_) {
        game_->setViewport(Viewport(pixels));
        runFrames(2);
    }
}

void Driver::screenshot(const std::filesystem::path& file) {
    camera_.shoot(game().draw(), file);
    // Drawing can log errors as well, and no frame follows here that would report them.
    failOnErrors();
}

Image Driver::capture() {
    return camera_.capture(game().draw());
}

void Driver::expectError(std::string text) {
    const std::lock_guard lock(logMutex_);
    expectedErrors_.push_back({std::move(text)});
}

void Driver::allowError(std::string text) {
    const std::lock_guard lock(logMutex_);
    // Marked as seen from the start, so `finish` doesn't insist on it.
    expectedErrors_.push_back({.text = std::move(text), .seen = true});
}

std::vector<std::string> Driver::takeErrors() {
    const std::lock_guard lock(logMutex_);
    return std::exchange(passedErrors_, {});
}

/// A server answers in real time, so frames slow down to it while a request is on its way.
void Driver::waitForServer() const {
    using namespace std::chrono;
    const auto end = steady_clock::now() + duration<float>(options_.serverWait);
    const auto isAnswerDue = [this] {
        // Requests that the server is stalling don't count, or each frame would use up the whole
        // wait: with 3 active and 3 stalled the frame goes on at once, with 1 stalled it waits.
        const int requests = NetworkRequest::activeCount();
        return requests > 0 && requests > (server_ ? server_->stalledCount() : 0);
    };
    while (isAnswerDue() && steady_clock::now() < end) {
        std::this_thread::sleep_for(200us);
    }
}

void Driver::step(std::span<const InputEvent> input) {
    if (game().isPaused()) {
        throw ScriptFailure("the game is minimised");
    }
    // Workers must not race the virtual clock, or no two runs would be alike.
    SeparateThread::waitUntilIdle();
    waitForServer();
    // Moved before the game's step, so the frame already sees its own time. Microseconds keep the
    // rounding small: 1/60 s becomes 16,667.
    nowMicroseconds_ += std::lround(options_.frame * 1e6);
    signalBeforeFrame.raise();
    game_->step(options_.frame, input);
    camera_.tend();
    signalAfterFrame.raise();
    failOnErrors();
}

// The mutex is there because messages may come from other threads. An unexpected error is only
// collected here, and `failOnErrors` throws it later on the script's side. An expected one marks
// every entry whose text it contains and is kept for `takeErrors`.
void Driver::onLog(Log::Level level, std::string_view message) {
    const std::lock_guard lock(logMutex_);
    if (options_.verbose) {
        fmt::print("    {}\n", message);
    }
    bool expected = level != Log::Level::Error;
    for (ExpectedError& error : expectedErrors_) {
        if (level == Log::Level::Error && message.find(error.text) != std::string_view::npos) {
            expected = error.seen = true;
        }
    }
    if (!expected) {
        unexpectedErrors_ += fmt::format("\n  {}", message);
    } else if (level == Log::Level::Error) {
        passedErrors_.emplace_back(message);
    }
}

void Driver::failOnErrors() {
    const std::lock_guard lock(logMutex_);
    if (!unexpectedErrors_.empty()) {
        // The text is taken out as it is thrown, so the same error doesn't fail a later check
        // again.
        throw ScriptFailure("the game logged an error:" + std::exchange(unexpectedErrors_, {}));
    }
}

std::int64_t Driver::clockSinceStart() const {
    // In whole milliseconds, cut off: 16 after one frame of 16,667 microseconds.
    return nowMicroseconds_ / 1000 - kStartTime;
}

} // namespace zovav
