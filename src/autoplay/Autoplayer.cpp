#include "autoplay/Autoplayer.h"

#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "autoplay/Screen.h"
#include "level/scene/LevelScene.h"
#include "stage/Stage.h"

namespace zovav {
namespace {

/// Less than this many units a frame is standing still.
constexpr float kRestingSpeed = 2.0f;
constexpr int kRestingFrames = 4;

/// How many frames a tap waits for a node that is there to come to rest, and a move for the board to take taps: at
/// 60 frames a second, 2 s and 30 s.
constexpr int kTapPatience = 120;
constexpr int kMovePatience = 1800;

/// Frames for the game to take a tap in before the next command looks at the screen.
constexpr int kSettleFrames = 3;

/// The tutorial's next step needs a moment to come in.
constexpr int kTutorialSettle = 36;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> found;
    for (std::string word; in >> word;) {
        found.push_back(word);
    }
    return found;
}

void press(std::vector<InputEvent>& input, PointerInput::Phase phase, glm::vec2 units) {
    input.emplace_back(PointerInput{phase, Stage::Instance().viewport().toPixels(units)});
}

} // namespace

Autoplayer::Autoplayer(Answer answer) : answer_(std::move(answer)) {}

void Autoplayer::give(std::string line) {
    const std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
}

void Autoplayer::play(std::vector<InputEvent>& input) {
    while (!quit_) {
        if (current_) {
            if (!carryOn(*current_, input)) {
                return;
            }
            answer_(current_->answer);
            current_.reset();
        }
        std::string line;
        {
            const std::lock_guard lock(mutex_);
            if (lines_.empty()) {
                return;
            }
            line = std::move(lines_.front());
            lines_.pop_front();
        }
        if (start(line)) {
            // A command that has to wait goes on in the next frame, so that its first look is this frame's.
            return;
        }
    }
}

bool Autoplayer::start(const std::string& line) {
    const std::vector<std::string> args = words(line);
    const std::string verb = args.empty() ? "" : args.front();
    if (verb == "tap" && args.size() > 1) {
        current_ = Command{.kind = Command::Kind::Tap, .names = {args.begin() + 1, args.end()}};
    } else if (verb == "move" && args.size() == 2 && (args[1] == "best" || args[1] == "smallest")) {
        current_ = Command{.kind = Command::Kind::Move,
                           .choose = args[1] == "best" ? Board::chooseBest : Board::chooseSmallestGroup};
    } else if (verb == "state" && args.size() == 1) {
        answer_(state());
    } else if (verb == "help" && args.size() == 1) {
        answer_("commands: tap NAME..., move best|smallest, state, quit");
    } else if (verb == "quit" && args.size() == 1) {
        answer_("bye");
        quit_ = true;
    } else if (verb == "tap" || verb == "move" || verb == "state" || verb == "quit" || verb == "help") {
        answer_(fmt::format("error: wrong arguments for {}: \"{}\"", verb, line));
    } else {
        answer_(fmt::format("error: no such command: \"{}\"", line));
    }
    return current_.has_value();
}

bool Autoplayer::carryOn(Command& command, std::vector<InputEvent>& input) {
    if (command.released) {
        return ++command.framesSinceRelease >= std::max(kSettleFrames, command.settle);
    }
    if (command.pressed) {
        press(input, PointerInput::Phase::Up, command.point);
        command.released = true;
        return false;
    }
    return command.kind == Command::Kind::Tap ? carryOnTap(command, input) : carryOnMove(command, input);
}

bool Autoplayer::carryOnTap(Command& command, std::vector<InputEvent>& input) {
    std::string target;
    std::optional<glm::vec2> point;
    bool present = false;
    for (const std::string& name : command.names) {
        present = present || !Screen::find(name).empty();
        if ((point = Screen::tapPoint(name))) {
            target = name;
            break;
        }
    }
    const bool resting = point && target == command.target && glm::distance(*point, command.point) < kRestingSpeed;
    command.restingFrames = resting ? command.restingFrames + 1 : 0;
    command.target = target;
    command.point = point.value_or(glm::vec2());
    if (command.restingFrames == kRestingFrames) {
        press(input, PointerInput::Phase::Down, command.point);
        command.pressed = true;
        command.answer = "tapped " + target;
        return false;
    }
    if (!present || ++command.frames > kTapPatience) {
        command.answer = "no";
        return true;
    }
    return false;
}

bool Autoplayer::carryOnMove(Command& command, std::vector<InputEvent>& input) {
    if (Board::isWon() || Board::isLost()) {
        command.answer = Board::isWon() ? "won" : "lost";
        return true;
    }
    if (!Board::level() || ++command.frames > kMovePatience) {
        command.answer = "no";
        return true;
    }
    if (!Board::takesTaps()) {
        return false;
    }
    LevelScene& scene = *Board::level();
    const Board::Move move = Board::nextMove(scene, command.choose);
    if (!move.button.empty()) {
        // The tutorial's buttons are tapped as any other node once they are at rest.
        command = Command{.kind = Command::Kind::Tap,
                          .names = {std::string(move.button)},
                          .settle = move.button == Board::kTutorialContinue ? kTutorialSettle : 0};
        return false;
    }
    command.point = Board::cellCenter(scene, move.cell);
    press(input, PointerInput::Phase::Down, command.point);
    command.pressed = true;
    command.answer = fmt::format("moved {} {}", move.cell.x, move.cell.y);
    return false;
}

std::string Autoplayer::state() const {
    const std::vector<std::string> layers = Screen::layers();
    const LevelScene* level = Board::level();
    return fmt::format("scene={} loaded={:d} level={} won={:d} lost={:d} layers={}",
                       layers.empty() ? "none" : layers.front(), Screen::isLoaded(),
                       level ? level->currentLevel()->getDisplayedLevelId() : 0, Board::isWon(), Board::isLost(),
                       fmt::join(layers, "<"));
}

void readCommands(std::istream& in, const std::shared_ptr<Autoplayer>& player) {
    // Detached: a read that blocks must not hold up the game's end.
    std::thread([&in, player] {
        for (std::string line; std::getline(in, line);) {
            player->give(line);
        }
        player->give("quit");
    }).detach();
}

} // namespace zovav
