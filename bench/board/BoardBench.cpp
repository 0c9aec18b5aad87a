#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include <benchmark/benchmark.h>

#include "framework/core/EachSecond.h"
#include "framework/core/Threads.h"
#include "framework/loading/LoadingTasks.h"
#include "match3/preview/BoardPreview.h"
#include "match3/solver/SolverAlgorithm.h"
#include "match3/solver/SolverStrategy.h"
#include "platform/media/Window.h"
#include "shell/ShellClasses.h"
#include "stage/Stage.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Renderer.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kSolverMoves = 8;
constexpr int kFramesBetweenMoves = 30;

/// A super piece beside a bomb on a board full of its colour: the heaviest combination there is.
JSONObject heavyLevel() {
    return BoardPreview::sketchLevel(
        {"r. g. r. b. r. y. r. g. r.", "b. r. y. r. g. r. b. r. y.", "r. g. r. b. r. y. r. g. r.",
         "y. r. b. r. r@ r* g. r. b.", "r. b. r. g. y. b. r. y. r.", "g. r. y. r. b. r. g. r. g.",
         "?. ?. ?. ?. ?. ?. ?. ?. ?.", "?. ?. ?. ?. ?. ?. ?. ?. ?.", "?. ?. ?. ?. ?. ?. ?. ?. ?."},
        R"({"moves": 25, "fruits": ["Green", "Yellow", "Red", "Blue"],
            "beton": [[[0, 0], 3], [[1, 0], 3], [[2, 0], 3], [[3, 0], 3], [[4, 0], 3], [[5, 0], 3], [[6, 0], 3],
                      [[7, 0], 3], [[8, 0], 3], [[0, 1], 2], [[1, 1], 2], [[7, 1], 2], [[8, 1], 2]],
            "grate": [[[2, 1], 2], [[4, 1], 2], [[6, 1], 2]],
            "jelly": [[[0, 2], 2], [[1, 2], 2], [[2, 2], 2], [[3, 2], 2], [[4, 2], 2], [[5, 2], 2], [[6, 2], 2],
                      [[7, 2], 2], [[8, 2], 2]],
            "tasks": {"maxActive": 3, "list": [{"task": "Beton", "quantity": 13}, {"task": "Jelly", "quantity": 9},
                                               {"task": "AimFruits", "taskTag": "Red", "quantity": 999}]}})");
}

/// The processor time of this thread alone, which leaves out the other programs of a busy machine.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double wallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// How many times this thread has read from any file, this look included.
long readCalls() {
    std::ifstream counters("/proc/thread-self/io");
    long count = 0;
    for (std::string name; counters >> name >> count && name != "syscr:";) {
    }
    return count;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// The area of all triangles, in screens: what a software renderer pays for, however busy the machine is.
double overdraw(const DrawList& list) {
    double area = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        for (std::size_t index = 0; index < batch.indices.size(); index += 3) {
            const glm::vec2 corner = batch.vertices[batch.indices[index]].position;
            const Affine triangle{batch.vertices[batch.indices[index + 1]].position - corner,
                                  batch.vertices[batch.indices[index + 2]].position - corner};
            area += std::abs(triangle.determinant()) / 2;
        }
    }
    return area / (list.viewport().size().x * list.viewport().size().y);
}

/// Runs and draws frames on the real renderer, and keeps what each cost.
class FrameMeter {
public:
    std::vector<double> cpuTimes;
    std::vector<double> frameTimes;
    std::vector<double> overdraws;
    std::size_t maxDrawCalls = 0;

    /// `input` is part of the frame, as a tap is.
    void runFrame(const CallbackVoid& input = nullptr) {
        const double wallStart = wallMilliseconds();
        const double cpuStart = threadMilliseconds();
        Stage& stage = Stage::Instance();
        EachSecond::Instance().beginFrame(kFrameSeconds);
        callIfSet(input);
        stage.step(kFrameSeconds);
        EachSecond::Instance().step();
        list_.reset(stage.viewport());
        stage.draw(list_);
        cpuTimes.push_back(threadMilliseconds() - cpuStart);

        renderer_.present(list_);
        // Reading a pixel back waits until the frame has really been drawn.
        renderer_.gpu().read({{0, 0}, {1, 1}});
        frameTimes.push_back(wallMilliseconds() - wallStart);
        overdraws.push_back(overdraw(list_));
        maxDrawCalls = std::max(maxDrawCalls, list_.batches().size());
    }

    void play(const BoardPreview& board, const CallbackVoid& input) {
        runFrame(input);
        while (board.isPlaying()) {
            runFrame();
        }
        for (int frame = 0; frame < kFramesBetweenMoves; ++frame) {
            runFrame();
        }
    }

private:
    Window window_{{.title = "Benchmark", .offscreen = true}};
    Renderer renderer_{window_};
    DrawList list_;
};

void playHeavyLevel(FrameMeter& meter, BoardPreview& board) {
    VevidOrare3Core& game = board.game();
    meter.play(board, [&board] { board.tap({4, 5}); });
    const SolverAlgorithm solver(std::make_shared<BasicStrategy>());
    for (int count = 0; count < kSolverMoves; ++count) {
        if (const std::optional<GameMove> move = solver.getNextMove(game)) {
            meter.play(board, [&] { board.tap(move->clickPoint); });
        }
    }
    meter.play(board, [&game] { game.gameRunner.getAddBonusScore().finish(); });
}

void boardFrames(benchmark::State& state) {
    registerShellClasses();
    registerPresentationClasses();
    FrameMeter meter;
    Node& screen = Stage::Instance().root().addChild();
    screen.add<SpriteWidget>().setSprite("backgrounds/level-1");
    LoadingTaskExecutor::execute(BasicAnimation::loadAnimations());
    BoardPreview& board = BoardPreview::create(screen, heavyLevel(), {});
    meter.play(board, nullptr);
    meter.cpuTimes.clear();
    meter.frameTimes.clear();
    meter.overdraws.clear();

    const long firstLook = readCalls();
    const long readsBefore = readCalls();
    const long readsOfALook = readsBefore - firstLook;
    for ([[maybe_unused]] auto iteration : state) {
        playHeavyLevel(meter, board);
    }
    state.counters["move_file_reads"] = static_cast<double>(readCalls() - readsBefore - readsOfALook);
    state.counters["board_frames"] = static_cast<double>(meter.frameTimes.size());
    state.counters["frame_cpu_ms_p99"] = percentile(meter.cpuTimes, 0.99);
    state.counters["frame_ms_p50"] = percentile(meter.frameTimes, 0.5);
    state.counters["frame_ms_p99"] = percentile(meter.frameTimes, 0.99);
    state.counters["frame_overdraw_p99"] = percentile(meter.overdraws, 0.99);
    state.counters["draw_calls_max"] = static_cast<double>(meter.maxDrawCalls);
    resetProcessState();
}

BENCHMARK(boardFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zovav
