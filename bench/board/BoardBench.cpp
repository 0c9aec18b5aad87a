/*
 * Plays a heavy match-3 board and reports what its frames cost, once bare and once inside the
 * whole game. boardFrames drives a BareBoard, which steps and draws the stage itself and taps the
 * moves that a solver picks; levelFrames lets a Driver run the game and hooks the meter to its
 * frame signals. Both start from the same layout and tap the same cell first. Both restart the
 * meter after the setup, so that loading stays out of the frame figures.
 */
#include <fstream>

#include <benchmark/benchmark.h>

#include "FrameMeter.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "framework/core/EachSecond.h"
#include "framework/core/Threads.h"
#include "framework/loading/LoadingTasks.h"
#include "level/LevelManager.h"
#include "level/scene/LevelScene.h"
#include "match3/preview/BoardPreview.h"
#include "match3/solver/SolverAlgorithm.h"
#include "match3/solver/SolverStrategy.h"
#include "shell/ShellClasses.h"
#include "stage/Stage.h"
#include "stage/draw/DrawList.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {
namespace {

constexpr int kSolverMoves = 8;
constexpr int kFramesBetweenMoves = 30;

/// One without a tutorial.
constexpr int kBorrowedLevel = 30;

/// A super piece beside a bomb on a board full of its colour: the heaviest combination there is.
JSONObject heavyLevel() {
    // Column 4 of the fourth row from the top is the `r@`, with the `r*` to its right. Counted up
    // from the bottom row as 0, that is y = 8 - 3 = 5, hence the first tap on {4, 5}.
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

/// How many times this thread has read from any file, this look included.
long readCalls() {
    // The file holds pairs of a name and a number, and the loop stops with `count` holding the
    // number after `syscr:`. If the file cannot be opened, the result is 0.
    std::ifstream counters("/proc/thread-self/io");
    long count = 0;
    for (std::string name; counters >> name >> count && name != "syscr:";) {
    }
    return count;
}

/// Plays a board with nothing but a background around it.
class BareBoard {
public:
    explicit BareBoard(FrameMeter& meter) : meter_(meter) {
        registerShellClasses();
        registerPresentationClasses();
        Node& screen = Stage::Instance().root().addChild();
        screen.add<SpriteWidget>().setSprite("backgrounds/level-1");
        LoadingTaskExecutor::execute(BasicAnimation::loadAnimations());
        board_ = &BoardPreview::create(screen, heavyLevel(), {});
        // No tap yet: this runs the board until it rests, so that the first tap meets a still
        // board.
        play(nullptr);
    }

    void playToTheEnd() {
        VevidOrare3Core& game = board_->game();
        play([this] { board_->tap({4, 5}); });
        const SolverAlgorithm solver(std::make_shared<BasicStrategy>());
        for (int count = 0; count < kSolverMoves; ++count) {
            // Without a move the round passes and no frame is run, so 8 is the most moves, not a
            // fixed number.
            if (const std::optional<GameMove> move = solver.getNextMove(game)) {
                play([&] { board_->tap(move->clickPoint); });
            }
        }
        play([&game] { game.gameRunner.getAddBonusScore().finish(); });
    }

private:
    /// `input` is part of the frame, as a tap is.
    void runFrame(const CallbackVoid& input = nullptr) {
        meter_.beginFrame();
        Stage& stage = Stage::Instance();
        EachSecond::Instance().beginFrame(Driver::kFrame);
        // Input comes inside the measured span, so the frame that takes a tap also pays for it.
        callIfSet(input);
        stage.step(Driver::kFrame);
        EachSecond::Instance().step();
        list_.reset(stage.viewport());
        stage.draw(list_);
        meter_.endFrame(list_);
    }

    void play(const CallbackVoid& input) {
        // One frame runs before isPlaying is asked, so that the input has been delivered by then.
        // The 30 frames at rest afterwards are measured too.
        runFrame(input);
        while (board_->isPlaying()) {
            runFrame();
        }
        for (int frame = 0; frame < kFramesBetweenMoves; ++frame) {
            runFrame();
        }
    }

    FrameMeter& meter_;
    BoardPreview* board_ = nullptr;
    DrawList list_;
};

void boardFrames(benchmark::State& state) {
    FrameMeter meter;
    BareBoard board(meter);
    meter.restart();
    // Looking costs reads as well, so two looks in a row show the price of one. With looks of 100
    // and 102 the price is 2; if play then reads 50 times, the last look gives 154, and 154 - 102
    // - 2 = 50.
    const long firstLook = readCalls();
    const long readsBefore = readCalls();
    const long readsOfALook = readsBefore - firstLook;
    for ([[maybe_unused]] auto iteration : state) {
        board.playToTheEnd();
    }
    state.counters["move_file_reads"] = static_cast<double>(readCalls() - readsBefore - readsOfALook);
    meter.report(state, "");
    resetProcessState();
}

/// The heavy level with an order that can be filled, and moves to spare for the end bonus.
JSONObject winnableHeavyLevel() {
    return heavyLevel()
        .set("moves", 40)
        .set("background", "level-1")
        .set("tasks", JSONObject(R"({"maxActive": 3, "list": [
        {"task": "Beton", "quantity": 13}, {"task": "Jelly", "quantity": 9},
        {"task": "AimFruits", "taskTag": "Red", "quantity": 60}]})"));
}

/// The same board in the whole game, with its panels, from the first tap until the celebration is over.
void levelFrames(benchmark::State& state) {
    // Declared before the driver and so destroyed after it, as the driver's signals are given
    // lambdas that refer to the meter.
    FrameMeter meter;
    Camera camera;
    Driver driver({.profileDir = ZOVAV_PROFILE_DIR}, camera);
    driver.run(fmt::format("profile regular\npass-levels {}", kBorrowedLevel - 1));
    LevelManager::Instance()
        .getCollectionSync(LevelManager::getLevelCollectionId(kBorrowedLevel))
        ->setLevelJSON(kBorrowedLevel, winnableHeavyLevel());
    driver.run("tap playButton\ntap LevelPopUp/playButton");
    driver.signalBeforeFrame.add(&driver, [&] { meter.beginFrame(); });
    driver.signalAfterFrame.add(&driver, [&] { meter.endFrame(driver.game().draw()); });
    driver.run("wait-board");
    meter.restart();
    for ([[maybe_unused]] auto iteration : state) {
        driver.run("tap-cell 4 5\nwin-level");
        driver.waitUntil(
            "the level to end", [] { return !dynamic_cast<LevelScene*>(GameScene::activeScene()); }, 120);
    }
    meter.report(state, "level_");
}

// A single iteration, since the first leaves the board played out and the level closed, with
// nothing set up for a second.
BENCHMARK(boardFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(levelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zovav
