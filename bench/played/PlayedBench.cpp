// The shipped game's memory as a player runs it: the real process, in real time, every frame drawn in a window, played
// through its commands on standard input.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/Settings.h"
#include "soak/ChildProcess.h"
#include "support/PreparedSave.h"

namespace zovav {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What leads from the end of one level to the next, the most urgent first.
const std::vector<std::string> kWayOn = {
    "tapToSkipButton", "EndLevelScene/getButton",    "LevelPopUp/playButton",       "popUpBackground/closeButton",
    "closeButton",     "tutorialContent/skipButton", "mainDialogViewer/buttonSkip", "ChooseLevelScene/playButton",
};

/// The story's lines and the hub's tutorials and pop-ups, closed.
const std::vector<std::string> kDialogs = {"buttonSkip", "skipButton", "popUpBackground/closeButton", "closeButton"};

/// Longer than any screen takes to answer.
constexpr auto kPatience = 60s;

/// The display that a player's game opens its window on: the machine's, where it has one.
std::vector<std::string> displayVariables() {
    const char* display = std::getenv("DISPLAY");
    return {display != nullptr && *display != '\0' ? "SDL_VIDEODRIVER=x11" : "SDL_VIDEODRIVER=offscreen",
            "SDL_AUDIODRIVER=dummy"};
}

double megabytesIn(const std::string& status, std::string_view field) {
    const std::size_t at = status.find(field);
    if (at == std::string::npos) {
        throw std::runtime_error(fmt::format("no {} in the process's status", field));
    }
    return std::stod(status.substr(at + field.size())) * 1024 / 1e6;
}

double bareWindowMegabytes(const fs::path& folder) {
    ChildProcess bare({"bare-window"}, folder / "bare-window.txt", displayVariables());
    while (!bare.hasEnded()) {
        std::this_thread::sleep_for(10ms);
    }
    if (!bare.succeeded()) {
        throw std::runtime_error("The bare window failed: " + bare.output());
    }
    return megabytesIn(bare.output(), "VmHWM:");
}

/// Ports that nothing listens on just now, all different: each stays bound until the last has been found.
std::vector<int> freePorts(int count) {
    std::vector<int> probes;
    std::vector<int> ports;
    for (int port = 0; port < count; ++port) {
        const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof(address);
        if (probe >= 0) {
            probes.push_back(probe);
        }
        if (probe < 0 || bind(probe, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            for (const int open : probes) {
                close(open);
            }
            throw std::runtime_error("no free port");
        }
        ports.push_back(ntohs(address.sin_port));
    }
    for (const int open : probes) {
        close(open);
    }
    return ports;
}

/// The game's own settings: its servers on this machine, on ports of the benchmark's own. Where nothing listens on
/// them the game plays offline.
void writeServerSettings(const fs::path& folder) {
    const std::vector<int> ports = freePorts(3);
    std::ofstream(folder / "zovav/settings.conf") << fmt::format(
        "debug.host = 127.0.0.1\ndebug.apiPort = {}\ndebug.pushPort = {}\ndebug.levelAnalyticsPort = {}\n", ports[0],
        ports[1], ports[2]);
}

/// One of the game's programs, with a pipe to its standard input and one from its output.
class PipedProcess {
public:
    PipedProcess(std::vector<std::string> arguments, const fs::path& errorFile, std::vector<std::string> variables) {
        std::vector<char*> words = commandLine(arguments, variables);
        int toChild[2];
        int fromChild[2];
        const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (errors < 0 || pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
            throw std::runtime_error("Can't start " + arguments[0]);
        }
        id_ = fork();
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            dup2(errors, STDERR_FILENO);
            execv(words[0], words.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        close(errors);
        in_ = toChild[1];
        out_ = fromChild[0];
        name_ = arguments[0].substr(arguments[0].rfind('/') + 1);
    }

    ~PipedProcess() {
        close(in_);
        close(out_);
        if (!ended_) {
            ::kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
        }
    }

    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;

    pid_t id() const { return id_; }

    void send(std::string_view line) {
        const std::string text = std::string(line) + '\n';
        if (write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            throw std::runtime_error(fmt::format("{} no longer listens", name_));
        }
    }

    /// The next line of its output.
    std::string readLine(std::chrono::seconds patience = kPatience) {
        const auto end = std::chrono::steady_clock::now() + patience;
        for (std::size_t newline; (newline = buffer_.find('\n')) == std::string::npos;) {
            pollfd ready{.fd = out_, .events = POLLIN, .revents = 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            char bytes[4096];
            const ssize_t count = left.count() > 0 && poll(&ready, 1, static_cast<int>(left.count())) == 1
                                      ? read(out_, bytes, sizeof(bytes))
                                      : -1;
            if (count <= 0) {
                throw std::runtime_error(fmt::format("{} did not answer", name_));
            }
            buffer_.append(bytes, count);
        }
        const std::size_t newline = buffer_.find('\n');
        std::string line = buffer_.substr(0, newline);
        buffer_.erase(0, newline + 1);
        return line;
    }

    std::string ask(std::string_view line) {
        send(line);
        return readLine();
    }

    /// Returns its exit status.
    int wait() {
        int status = 0;
        waitpid(id_, &status, 0);
        ended_ = true;
        return status;
    }

private:
    pid_t id_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::string name_;
    bool ended_ = false;
};

/// What the game answers to "state".
struct State {
    std::string scene;
    bool loaded = false;
    int level = 0;
    bool won = false;
    bool lost = false;
    std::vector<std::string> layers;

    bool isOnHub() const { return scene == "ChooseLevelScene" && loaded; }
    bool isOnTop(std::string_view layer) const { return !layers.empty() && layers.back() == layer; }
    bool shows(std::string_view layer) const { return std::ranges::find(layers, layer) != layers.end(); }

    static State parse(const std::string& answer) {
        State state;
        std::istringstream in(answer);
        for (std::string word; in >> word;) {
            const std::size_t equals = word.find('=');
            const std::string key = word.substr(0, equals);
            const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
            if (key == "scene") {
                state.scene = value;
            } else if (key == "loaded") {
                state.loaded = value == "1";
            } else if (key == "level") {
                state.level = std::stoi(value);
            } else if (key == "won") {
                state.won = value == "1";
            } else if (key == "lost") {
                state.lost = value == "1";
            } else if (key == "layers") {
                for (std::size_t start = 0; start < value.size();) {
                    const std::size_t end = std::min(value.find('<', start), value.size());
                    state.layers.push_back(value.substr(start, end - start));
                    start = end + 1;
                }
            }
        }
        if (state.scene.empty()) {
            throw std::runtime_error("not a state: " + answer);
        }
        return state;
    }
};

/// The real game, played by its commands as a player would, in real time. It takes them only in the sandbox, a debug
/// build that talks to no server but this machine's development server, on the ports that its settings name.
class PlayedGame {
public:
    explicit PlayedGame(const fs::path& folder)
        : folder_(folder), game_(arguments(folder), folder / "game.log", variables(folder)) {}

    State state() {
        State now = State::parse(ask("state"));
        seen_.insert(now.layers.begin(), now.layers.end());
        return now;
    }

    /// Every scene and pop-up that the game has shown when asked.
    const std::set<std::string>& seen() const { return seen_; }

    /// A session that missed one of these, offline or cut short, would measure less than it says.
    void expectSeen(const std::vector<std::string>& layers) const {
        std::vector<std::string> missing;
        std::ranges::copy_if(layers, std::back_inserter(missing),
                             [this](const std::string& layer) { return !seen_.contains(layer); });
        if (!missing.empty()) {
            throw std::runtime_error(fmt::format("the session never showed {}; it saw {}\n{}", fmt::join(missing, ", "),
                                                 fmt::join(seen_, ", "), log()));
        }
    }

    /// Taps the first of `names` that takes a tap.
    bool tap(const std::vector<std::string>& names) {
        const std::string answer = ask(fmt::format("tap {}", fmt::join(names, " ")));
        if (answer.starts_with("error")) {
            throw std::runtime_error(answer);
        }
        return answer.starts_with("tapped");
    }

    /// Taps on through `names` until `done`.
    void tapOnUntil(const std::vector<std::string>& names, const std::function<bool(const State&)>& done,
                    std::string_view what) {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        for (State now = state(); !done(now); now = state()) {
            if (std::chrono::steady_clock::now() > end) {
                throw std::runtime_error(
                    fmt::format("expected {}, on {}\n{}", what, fmt::join(now.layers, " < "), log()));
            }
            if (names.empty()) {
                std::this_thread::sleep_for(50ms);
            } else {
                tap(names);
            }
        }
    }

    /// Makes moves until the level ends, and returns true for a win.
    bool playOut(std::string_view how) {
        for (int moves = 0; moves < 300; ++moves) {
            const std::string answer = ask(fmt::format("move {}", how));
            if (answer == "won" || answer == "lost") {
                return answer == "won";
            }
            if (answer == "no") {
                throw std::runtime_error("the board takes no taps\n" + log());
            }
        }
        throw std::runtime_error("the level does not end");
    }

    /// Wins the level that is open, buying moves if need be, and goes on until its scene has gone.
    void winLevel() {
        tapOnUntil(
            {}, [](const State& now) { return now.level > 0 && now.loaded; }, "a level");
        while (!playOut("best")) {
            tapOnUntil(
                {"buttonPlayOnFree", "buttonPlayOn"}, [](const State& now) { return !now.lost; },
                "the level to go on with more moves");
        }
        tapOnUntil(
            kWayOn, [](const State& now) { return now.level == 0; }, "the level's end");
    }

    /// Loses the level that is open, looks at the shop if buying moves leads there, and goes back to the hub.
    void loseLevel() {
        tapOnUntil(
            {}, [](const State& now) { return now.level > 0 && now.loaded; }, "a level");
        if (playOut("smallest")) {
            throw std::runtime_error("the level was won all the same");
        }
        if (tap({"buttonPlayOn"})) {
            std::this_thread::sleep_for(2s);
            // With coins enough the level goes on, to be lost again; else the shop is closed.
            const auto end = std::chrono::steady_clock::now() + kPatience;
            for (State now = state(); !now.lost; now = state()) {
                if (std::chrono::steady_clock::now() > end || (now.layers.size() == 1 && playOut("smallest"))) {
                    throw std::runtime_error("the level did not come back to its lose pop-up\n" + log());
                }
                if (now.layers.size() > 1) {
                    tap({"popUpBackground/closeButton", "closeButton"});
                }
            }
        }
        tapOnUntil(
            {"closePopUpButton", "popUpBackground/closeButton", "closeButton"},
            [](const State& now) { return now.isOnHub(); }, "the way back from a lost level");
    }

    /// Until none has come for a while: a scene walks its heroes between its lines.
    void skipDialogs(const std::vector<std::string>& names = kDialogs) {
        for (auto last = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - last < 4s;) {
            if (tap(names)) {
                last = std::chrono::steady_clock::now();
            } else {
                std::this_thread::sleep_for(50ms);
            }
        }
    }

    /// Its high-water mark, and then its end.
    double quit() {
        std::ostringstream status;
        status << std::ifstream(fmt::format("/proc/{}/status", game_.id())).rdbuf();
        const double peak = megabytesIn(status.str(), "VmHWM:");
        if (ask("quit") != "bye" || game_.wait() != 0) {
            throw std::runtime_error("the game did not end well\n" + log());
        }
        return peak;
    }

    /// The last commands with their answers, and the end of the game's log.
    std::string log() const {
        std::ostringstream text;
        text << std::ifstream(folder_ / "game.log").rdbuf();
        const std::string all = text.str();
        std::size_t start = all.size();
        for (int lines = 0; lines < 20 && start > 0; ++lines) {
            start = all.rfind('\n', start - 1);
            start = start == std::string::npos ? 0 : start;
        }
        return fmt::format("{}\n{}", fmt::join(transcript_, "\n"), all.substr(start));
    }

private:
    std::string ask(const std::string& line) {
        std::string answer = game_.ask(line);
        transcript_.push_back(fmt::format("> {}\n< {}", line, answer));
        if (transcript_.size() > 20) {
            transcript_.pop_front();
        }
        return answer;
    }

    static std::vector<std::string> arguments(const fs::path& folder) {
        return {"zovav", "--played-from-stdin", "--sandbox", "--data-dir", folder / "data"};
    }

    /// Settings of its own, so that the user's cannot name a server or change the game.
    static std::vector<std::string> variables(const fs::path& folder) {
        std::vector<std::string> found = displayVariables();
        found.push_back("XDG_CONFIG_HOME=" + folder.string());
        return found;
    }

    fs::path folder_;
    PipedProcess game_;
    std::deque<std::string> transcript_;
    std::set<std::string> seen_;
};

fs::path benchFolder(std::string_view name) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("zovav-played-{}-{}", name, getpid());
    fs::remove_all(folder);
    fs::create_directories(folder / "zovav");
    return folder;
}

/// The terms, the opening story, level 1 with its tutorial, the first task and its scene, level 2 won and level 3
/// lost, back to the hub each time.
void newPlayer(benchmark::State& state) {
    const fs::path folder = benchFolder("new");
    const double floor = bareWindowMegabytes(folder);
    // Offline: no server listens on its ports.
    writeServerSettings(folder);
    double peak = 0;
    for ([[maybe_unused]] auto iteration : state) {
        PlayedGame game(folder);
        game.tapOnUntil(
            {"buttonAccept"}, [](const State& now) { return now.shows("GameStoryPopUp"); }, "the story");
        game.tapOnUntil(
            {"introButton", "mainDialogViewer/buttonSkip", "buttonSkip"},
            [](const State& now) { return now.level == 1; }, "level 1");
        game.winLevel();
        game.tapOnUntil(
            {}, [](const State& now) { return now.isOnHub(); }, "the hub");
        // The first task, and its scene.
        game.tapOnUntil(
            {"tasks-button"}, [](const State& now) { return now.isOnTop("TaskPopUp"); }, "the tasks");
        game.tapOnUntil(
            {"doItButton"}, [](const State& now) { return !now.shows("TaskPopUp"); }, "the task's scene");
        game.skipDialogs();
        game.tapOnUntil(
            {"LevelPopUp/playButton", "tutorialContent/skipButton", "playButton"},
            [](const State& now) { return now.level == 2; }, "level 2");
        game.winLevel();
        game.tapOnUntil(
            {"TaskPopUp/playButton", "LevelPopUp/playButton", "getButton", "popUpBackground/closeButton"},
            [](const State& now) { return now.level == 3; }, "level 3");
        game.loseLevel();
        game.skipDialogs();
        fmt::print("The new player saw {}\n", fmt::join(game.seen(), ", "));
        game.expectSeen({"TermsOfServicePopUp", "GameStoryPopUp", "LevelScene", "EndLevelScene", "ChooseLevelScene",
                         "TaskPopUp", "LoseLevelPopUp", "CoinsPacksPopUp"});
        peak = game.quit();
    }
    state.counters["played_floor_mb"] = floor;
    state.counters["played_new_player_mb_over_floor"] = peak - floor;
    fs::remove_all(folder);
}

constexpr int kVeteranLevel = 60;
constexpr int kVeteranLevels = 20;

/// What the hub opens from its buttons and stickers.
const std::vector<std::string> kHubPopUps = {
    "magicBallsButton", "bonus-event-sticker", "piggy-icon",   "settingsButton",
    "coinsButton",      "livesButton",         "tasks-button",
};

/// Goes through the pop-ups that the hub and its events bring, until the hub is left alone.
void settleOnHub(PlayedGame& game) {
    // The campaign's trail is walked into once, as its pop-up asks, and left.
    std::vector<std::string> names = {"BonusLevelInfoPopUp/playButton", "PiggyEventPopUp/okButton"};
    names.insert(names.end(), kDialogs.begin(), kDialogs.end());
    names.insert(names.end(), {"okButton", "exitButton"});
    game.skipDialogs(names);
    game.tapOnUntil(
        names, [](const State& now) { return now.isOnHub() && now.layers.size() == 1; }, "the hub alone");
}

/// Online against a development server of its own, past level 60, with the events that brings: the hub and its
/// pop-ups, and twenty levels in and out.
void veteran(benchmark::State& state) {
    const fs::path folder = benchFolder("veteran");
    const double floor = bareWindowMegabytes(folder);
    prepareSave(
        folder / "data",
        fmt::format("profile consenting\npass-levels {}\nstart-day 4\ngive coins 1000000\nwait 3", kVeteranLevel));
    writeServerSettings(folder);
    PipedProcess server({"zovav-devserver", "--data-dir", folder / "server"}, folder / "server.log",
                        {"XDG_CONFIG_HOME=" + folder.string()});
    server.readLine();
    {
        // The first launch online hands the save's progress to the server, which starts the events at the next.
        PlayedGame first(folder);
        settleOnHub(first);
        std::this_thread::sleep_for(20s);
        first.quit();
    }
    double peak = 0;
    for ([[maybe_unused]] auto iteration : state) {
        PlayedGame game(folder);
        settleOnHub(game);
        for (const std::string& name : kHubPopUps) {
            if (game.tap({name})) {
                std::this_thread::sleep_for(2s);
                // Looked at, so that it counts among what was seen.
                game.state();
                settleOnHub(game);
            }
        }
        for (int level = kVeteranLevel + 1; level <= kVeteranLevel + kVeteranLevels; ++level) {
            std::vector<std::string> names = kWayOn;
            names.emplace_back("playButton");
            game.tapOnUntil(
                names, [level](const State& now) { return now.level == level && now.loaded; },
                fmt::format("level {}", level));
            game.winLevel();
        }
        settleOnHub(game);
        fmt::print("The veteran saw {}\n", fmt::join(game.seen(), ", "));
        // The hub's events, the league's from the server among them.
        game.expectSeen({"ChooseLevelScene", "LevelScene", "EndLevelScene", "PiggyEventPopUp", "TreasureChestPopUp",
                         "CollectMagicBallsPopUp", "BirdTreeEventPopUp"});
        peak = game.quit();
    }
    state.counters["played_veteran_mb_over_floor"] = peak - floor;
    fs::remove_all(folder);
}

BENCHMARK(newPlayer)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(veteran)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace zovav
