#include "platform/SystemLinks.h"

#include "platform/Log.h"

#include <csignal>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zovav {

void openWithSystem(const std::string& url, std::function<void()> unopened) {
    // In a session of its own, the browser survives a Ctrl-C meant for the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
    sigset_t everySignal;
    sigfillset(&everySignal);
    posix_spawnattr_setsigdefault(&attributes, &everySignal);

    std::string program = "xdg-open";
    std::string link = url;
    char* const arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "Can't open " + url + " with xdg-open");
    }
    // The handler may run for as long as the browser does.
    std::thread([child, url, unopened = std::move(unopened)] {
        if (int status = 0; waitpid(child, &status, 0) == child && status != 0) {
            Log::warning("Can't open {}: no application took it", url);
            if (unopened) {
                unopened();
            }
        }
    }).detach();
}

} // namespace zovav
