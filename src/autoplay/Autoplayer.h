#pragma once

#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Board.h"
#include "platform/media/InputEvent.h"

namespace zovav {

/// Plays the game by commands, one a line, between its frames and in real time, tapping as the window's input does.
/// Each command is answered in one line:
///
///     tap NAME...          "tapped NAME" once the first of those nodes that would take a tap has come to rest
///                          and been tapped, or "no" when none does
///     move best|smallest   once the board takes taps, the tutorial's move, else the solver's or the smallest
///                          group: "moved X Y" or "tapped NAME"; "won" or "lost" when the level has ended
///     state                "scene=NAME loaded=0|1 level=N won=0|1 lost=0|1 layers=A<B", the level 0 outside
///                          one, `loaded` once the loading screen has gone
///     help                 the commands
///     quit                 "bye", and then `hasQuit`
///
/// A line that is none of these is answered "error: " and why.
class Autoplayer {
public:
    using Answer = std::function<void(const std::string&)>;

    explicit Autoplayer(Answer answer);

    /// From any thread.
    void give(std::string line);

    /// Once before each frame: carries the commands on, and adds their taps to the frame's `input`.
    void play(std::vector<InputEvent>& input);

    bool hasQuit() const { return quit_; }

private:
    struct Command {
        enum class Kind { Tap, Move } kind;
        std::vector<std::string> names;
        Board::MoveChooser choose = nullptr;
        int frames = 0;
        /// The target seen last, and for how many frames it has stood still.
        std::string target;
        glm::vec2 point{};
        int restingFrames = 0;
        /// After the press, the release; then the answer, once the game has taken the tap.
        bool pressed = false;
        bool released = false;
        int framesSinceRelease = 0;
        /// Frames to wait after the release.
        int settle = 0;
        std::string answer;
    };

    /// Starts what a line asks, or answers it at once. False when it waits for frames.
    bool start(const std::string& line);
    /// True once the command has been answered.
    bool carryOn(Command& command, std::vector<InputEvent>& input);
    bool carryOnTap(Command& command, std::vector<InputEvent>& input);
    bool carryOnMove(Command& command, std::vector<InputEvent>& input);
    std::string state() const;

    Answer answer_;
    std::mutex mutex_;
    std::deque<std::string> lines_;
    std::optional<Command> current_;
    bool quit_ = false;
};

/// Hands each line of `in` to `player` from a thread of its own, and "quit" at its end.
void readCommands(std::istream& in, const std::shared_ptr<Autoplayer>& player);

} // namespace zovav
