/*
 * Runs the development server as a program of its own until SIGINT or SIGTERM arrives. `main`
 * reads the options and turns an exception into a message and exit code 1; `serveUntilSignalled`
 * reads the settings, starts the server and then only waits.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <fmt/format.h>

#include "app/ActionKinds.h"
#include "platform/Environment.h"
#include "platform/Settings.h"
#include "platform/files/Files.h"
#include "sandbox/SandboxFolders.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/server/ServicePaths.h"

namespace zovav {
namespace {

void serveUntilSignalled(const std::filesystem::path& dataDir) {
    // Blocked before any thread starts, so that they all leave these signals to `sigwait`.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    settings().overrideFrom(Settings::userFile());
    const std::vector ports{settings().number("debug.apiPort"), settings().number("debug.pushPort"),
                            settings().number("debug.levelAnalyticsPort")};
    // The database lies in this folder, so the folder is made before the server is.
    createPrivateFolder(dataDir);
    DevServer server({.ports = ports,
                      .database = dataDir / "server.sqlite",
                      .kinds = allPendingActionKinds(),
                      .keepRequests = false});
    publishPromotion(server, siblingGamesPromotion(server));
    // ./play waits for this line.
    fmt::print("zovav-devserver is listening on 127.0.0.1, ports {}\n", fmt::join(ports, ", "));
    // Output to a pipe is held in a buffer, and a script waiting for the line would not see it
    // while the server runs.
    std::fflush(stdout);

    int received = 0;
    // The server lives on this stack frame, so returning after the signal destroys it.
    sigwait(&endings, &received);
}

} // namespace
} // namespace zovav

// NOLINTNEXTLINE(bugprone-exception-escape): one that escapes ends the program with its message
int main(int argc, char** argv) {
    using namespace zovav;
    std::string dataDir = SandboxFolders::server();

    CLI::App options("Stands in for Zovav's servers on this machine, at the debug ports of the settings",
                     "zovav-devserver");
    options.set_version_flag("--version", fmt::format("zovav-devserver {}", applicationVersion()));
    options.add_option("--data-dir", dataDir, "The folder that holds the players")
        ->type_name("DIR")
        ->capture_default_str();
    // The macro returns from `main` by itself for `--help`, `--version` and options it can't read.
    CLI11_PARSE(options, argc, argv);

    // Writing to a connection that the client has closed then fails with an error and doesn't end
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        serveUntilSignalled(dataDir);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zovav-devserver: {}\n", failure.what());
        return 1;
    }
}
