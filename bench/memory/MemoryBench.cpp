#include <fstream>
#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "autoplay/Screen.h"
#include "backend/actions/ApiPendingActions.h"
#include "backend/progress/PlayerProgress.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "level/scene/LevelScene.h"
#include "platform/media/AudioDevice.h"
#include "shell/scenes/LoadingScene.h"
#include "soak/ChildProcess.h"
#include "stage/audio/Audio.h"
#include "stage/draw/Atlas.h"
#include "world/tasks/TaskManager.h"

namespace zovav {
namespace {

constexpr int kEarlyLevel = 10;
constexpr int kLastLevel = 200;

/// The longest frame that the real game takes without slowing down.
constexpr float kFrameSeconds = 0.1f;

/// Filling in every frame's pixels would take an hour, and they need no memory of their own.
constexpr int kFramesPerPicture = 400;

/// The driver holds on to a freed texture until it draws again.
constexpr int kFramesPerBlank = 20;

/// What leads from the end of one level to the next, the most urgent first.
constexpr std::string_view kWayOn[] = {
    "tapToSkipButton", "EndLevelScene/getButton",    "LevelPopUp/playButton",       "popUpBackground/closeButton",
    "closeButton",     "tutorialContent/skipButton", "mainDialogViewer/buttonSkip", "ChooseLevelScene/playButton",
};

/// One field of the text of /proc/ID/status, in millions of bytes.
double megabytesIn(const std::string& status, std::string_view field) {
    return std::stod(status.substr(status.find(field) + field.size())) * 1024 / 1e6;
}

double ownMegabytes(std::string_view field) {
    std::ostringstream status;
    status << std::ifstream("/proc/self/status").rdbuf();
    return megabytesIn(status.str(), field);
}

/// From now on the peak is that of what follows.
void forgetPeak() {
    std::ofstream("/proc/self/clear_refs") << 5;
}

double bareWindowMegabytes() {
    const auto outputFile = std::filesystem::temp_directory_path() / fmt::format("zovav-bare-window-{}", getpid());
    ChildProcess bare({"bare-window"}, outputFile);
    while (!bare.hasEnded()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string status = bare.output();
    std::filesystem::remove(outputFile);
    if (!bare.succeeded()) {
        throw std::runtime_error("The bare window failed: " + status);
    }
    return megabytesIn(status, "VmHWM:");
}

/// The whole game with its renderer and sound, played through its screens.
class LongRun {
public:
    /// `player` is the script that prepares the player before the game is watched.
    explicit LongRun(std::string_view player) {
        driver_.run(player);
        driver_.game();
        if (audio_) {
            Audio::Instance().attach(*audio_);
        }
        driver_.signalAfterFrame.add(&driver_, [this] { draw(); });
        // Enough to buy moves whenever the solver runs out of them.
        driver_.run("give coins 1000000");
    }

    void openNextLevel() {
        const int level = playerNextLevel();
        tapOnUntil([level] { return currentLevel() == level && !LoadingScene::IsInteractiveLoadingActive(); });
    }

    void play(std::string_view script) { driver_.run(script); }

    /// Skips the story's lines and the hub's tutorials, and closes the pop-ups, that a finished day or a new event
    /// brings.
    void skipDialogs() {
        for (int looks = 0, idle = 0; idle < 100; ++looks) {
            if (looks == 500) {
                throw ScriptFailure("the dialogs do not end\n" + Screen::summary());
            }
            std::optional<glm::vec2> point;
            for (const std::string_view button : {"buttonSkip", "skipButton", "closeButton"}) {
                point = point ? point : Screen::tapPoint(button);
            }
            if (point) {
                driver_.tapAt(*point);
                idle = 0;
            } else {
                ++idle;
            }
            driver_.runFrames(3);
        }
    }

    /// Records every task of the story as its scene would, with the look that it sets or the last variant of a
    /// choice, and closes every day: from the next launch on the map stands on its last day.
    void finishTheStory() {
        const SerAllTasks& book = TaskManager::Instance().tasks();
        if (book.days.empty()) {
            throw ScriptFailure("the story has no tasks");
        }
        for (const SerTaskDay& day : book.days) {
            for (const SerTask& task : day.tasks) {
                int recorded = TaskManager::ServerID_Done;
                for (const SerTaskAction& step : task.actions) {
                    if (step.actionType() == TaskActionType::ChangeState) {
                        recorded = step.serverId1();
                    } else if (step.actionType() == TaskActionType::ChangeStateChoose) {
                        recorded = step.serverId3();
                    }
                }
                TaskManager::approveCommonTask(task.taskId, recorded, 0, TaskManager::PricingMode::NoDecor);
            }
            ApiPendingActions::Instance().addAction(FinishDayAction(TaskManager::getFinishDayGift(), day.dayId));
        }
        driver_.runFrames();
    }

    /// Pans, flies and zooms across the whole map of the hub.
    void roamMap() {
        for (int round = 0; round < 3; ++round) {
            driver_.run("drag map 900 300\nwheel map -4\nwait 1\ndrag map -1800 -600\nwheel map 4\nwait 1\n"
                        "drag map 900 300\nwait 1");
        }
    }

    /// Returns when the level's scene has given way to the next.
    void winLevel() {
        driver_.run("win-level");
        tapOnUntil([] { return currentLevel() == 0; });
    }

private:
    static int currentLevel() {
        const auto* scene = dynamic_cast<LevelScene*>(GameScene::activeScene());
        return scene && scene->hasGame() ? scene->currentLevel()->getDisplayedLevelId() : 0;
    }

    static std::optional<glm::vec2> findWayOn() {
        for (const std::string_view button : kWayOn) {
            if (const std::optional<glm::vec2> point = Screen::tapPoint(button)) {
                return point;
            }
        }
        return std::nullopt;
    }

    void tapOnUntil(const std::function<bool()>& done) {
        for (int looks = 0; !done(); ++looks) {
            if (looks == 500) {
                throw ScriptFailure("the game does not go on\n" + Screen::summary());
            }
            if (const std::optional<glm::vec2> point = findWayOn()) {
                driver_.tapAt(*point);
            }
            driver_.runFrames(3);
        }
    }

    void draw() {
        const DrawList& list = driver_.game().draw();
        renderer_.upload(list);
        // After the uploads, as presenting may free the list's glyph pages.
        if (++frames_ % kFramesPerBlank == 0) {
            renderer_.present(frames_ % kFramesPerPicture == 0 ? list : DrawList());
            // As a display would, this waits until the frame has been drawn.
            renderer_.gpu().read({{0, 0}, {1, 1}});
        }
        renderer_.tendCaches();
        // Pages are read in real time, which the virtual clock must not outrun.
        while (!Atlas::Instance().wantedPages().empty()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            renderer_.tendCaches();
        }
    }

    Window window_{{.title = "Benchmark", .offscreen = true}};
    Renderer renderer_{window_};
    std::unique_ptr<AudioDevice> audio_ = AudioDevice::open();
    Camera camera_;
    Driver driver_{{.profileDir = ZOVAV_PROFILE_DIR, .frame = kFrameSeconds}, camera_};
    long frames_ = 0;
};

void memoryOverLongRun(benchmark::State& state) {
    const double floor = bareWindowMegabytes();
    // As a new player would.
    LongRun run("profile consenting");
    double peakInLevels = 0;
    double peakElsewhere = 0;
    double early = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int level = 1; level <= kLastLevel; ++level) {
            run.openNextLevel();
            peakElsewhere = std::max(peakElsewhere, ownMegabytes("VmHWM:"));
            forgetPeak();
            run.winLevel();
            peakInLevels = std::max(peakInLevels, ownMegabytes("VmHWM:"));
            if (level == kEarlyLevel) {
                early = ownMegabytes("VmRSS:");
            }
        }
    }
    state.counters["memory_floor_mb"] = floor;
    state.counters["memory_mb_over_floor"] = peakInLevels - floor;
    state.counters["memory_mb_over_floor_anywhere"] = std::max(peakInLevels, peakElsewhere) - floor;
    state.counters["memory_growth_mb"] = ownMegabytes("VmRSS:") - early;
}

/// The hub at its heaviest, with the whole map drawn and looked at: online, with every event that its levels open,
/// the story done, every pet on the map.
void hubMemory(benchmark::State& state) {
    const double floor = bareWindowMegabytes();
    LongRun run("profile everything\npass-levels 60\nrestart\nwait-loaded");
    run.finishTheStory();
    // What counts is this launch, on the last day with every pet about.
    forgetPeak();
    run.play("restart\nwait-loaded");
    run.skipDialogs();
    for ([[maybe_unused]] auto iteration : state) {
        run.roamMap();
    }
    state.counters["hub_memory_mb_over_floor"] = ownMegabytes("VmHWM:") - floor;
}

BENCHMARK(hubMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(memoryOverLongRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace zovav
