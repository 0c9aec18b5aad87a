#include <CLI/CLI.hpp>
#include <csignal>
#include <fmt/core.h>

#include <iostream>

#include "app/MainLoop.h"
#include "app/WindowSize.h"
#include "autoplay/Autoplayer.h"
#include "framework/config/LocalServer.h"
#include "hub/scene/ChooseLevelScene.h"
#include "platform/Environment.h"
#include "platform/Settings.h"
#include "platform/files/DataFolder.h"
#include "platform/network/HttpClient.h"
#include "platform/ports/Ports.h"
#include "sandbox/SandboxFolders.h"
#include "sandbox/StandInSocial.h"
#include "sandbox/services/StandInAdverts.h"
#include "sandbox/services/StandInPushToken.h"
#include "sandbox/store/StandInStore.h"
#include "shell/scenes/LoadingScene.h"

namespace zovav {
namespace {

// The cast gives null for another scene and for no scene at all, so both count as not open. The
// hub also has to be free of interactive loading.
bool isHubOpen() {
    return dynamic_cast<ChooseLevelScene*>(GameScene::activeScene()) && !LoadingScene::IsInteractiveLoadingActive();
}

/// The commands win level after level unattended, the league's included: they are for measuring the game, in a game
/// that plays against this machine's development server alone.
void refuseCommandsOutsideTheSandbox(bool sandbox) {
    if (!sandbox) {
        throw std::runtime_error("--played-from-stdin works only with --sandbox, in a game that talks to no server but "
                                 "this machine's development server");
    }
    // With no server set, the host that gets checked is "localhost".
    if (const std::string host = LocalServer::getServerUrl().value_or("localhost"); !isLoopback(host)) {
        throw std::runtime_error(fmt::format("--played-from-stdin works only against this machine's development "
                                             "server, and the setting debug.host names {}",
                                             host));
    }
}

void play(glm::ivec2 windowSize, bool quitAtHub, bool playedFromStdin, bool sandbox) {
    const Environment& env = environment();
    if (!std::filesystem::exists(env.resourceDir / "sprites.json")) {
        throw std::runtime_error("The game's resources are missing from " + env.resourceDir.string());
    }
    // Comes before the refusal below, which judges the server that the settings name.
    settings().overrideFrom(Settings::userFile());
    if (playedFromStdin) {
        refuseCommandsOutsideTheSandbox(sandbox);
    }
    // A named local declared before the loop, so it outlives the loop and is destroyed only when
    // play returns or throws.
    const DataFolder claim(env.dataDir);
    MainLoop loop(windowSize);
    if (playedFromStdin) {
        const auto player = std::make_shared<Autoplayer>([](const std::string& answer) {
            fmt::print("{}\n", answer);
            // Output into a pipe is buffered in blocks: without the flush an answer could sit here
            // while the sender waits for it.
            std::fflush(stdout);
        });
        readCommands(std::cin, player);
        // The branch returns after this loop, so --quit-at-hub has no effect together with
        // --played-from-stdin.
        loop.run([&] { return player->hasQuit(); }, [&](std::vector<InputEvent>& input) { player->play(input); });
        return;
    }
    loop.run(quitAtHub ? isHubOpen : nullptr);
    // Asked again after the loop, so the message appears only if the hub is open at the end.
    if (quitAtHub && isHubOpen()) {
        fmt::print("The hub is open\n");
        std::fflush(stdout);
    }
}

} // namespace
} // namespace zovav

// NOLINTNEXTLINE(bugprone-exception-escape): one before the game starts ends the program with its message
int main(int argc, char** argv) {
    using namespace zovav;
    std::string dataDir = environment().dataDir;
    std::string size = "1280x720";
    bool sandbox = false;
    bool quitAtHub = false;
    bool playedFromStdin = false;

    CLI::App options("Zovav, a tap-to-clear puzzle game", "zovav");
    options.set_version_flag("--version", fmt::format("zovav {}", applicationVersion()));
    options.add_option("--data-dir", dataDir, "The folder that holds the save")
        ->type_name("DIR")
        ->capture_default_str();
    options.add_option("--size", size, "The window's size at the start")->type_name("WxH")->capture_default_str();
    options.add_flag("--debug", environment().debugBuild,
                     "Behave as a debug build: local servers, a fuller log, the test panel and the frame time");
    options.add_flag("--sandbox", sandbox, "Play against zovav-devserver, in debug mode and with a save of its own");
    options.add_flag("--quit-at-hub", quitAtHub, "Say when the hub takes taps, and quit: for timing the start");
    options.add_flag("--played-from-stdin", playedFromStdin,
                     "With --sandbox: take a player's commands on standard input, one a line, and answer each on "
                     "standard output, for measuring the game as played (send \"help\" for the commands)");
    // Returns from main on a bad option, and after --help or --version too.
    CLI11_PARSE(options, argc, argv);
    if (sandbox) {
        environment().debugBuild = true;
        ports().social = std::make_shared<StandInSocial>();
        StandInAdverts::attach();
        StandInPushToken::attach();
        StandInStore::plugIn();
        // An explicit --data-dir wins over the sandbox's own folder, even if it names the default.
        if (options.count("--data-dir") == 0) {
            dataDir = SandboxFolders::game();
        }
    }

    // A server that hangs up must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        // Has to be set before play, which claims env.dataDir. A relative path is resolved against
        // the working directory.
        environment().dataDir = std::filesystem::absolute(dataDir);
        play(parseWindowSize(size), quitAtHub, playedFromStdin, sandbox);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zovav: {}\n", failure.what());
        return 1;
    }
}
