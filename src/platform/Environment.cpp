/*
 * Collects what the game takes from the machine, such as clock, seed, locale and folders. The
 * first call of environment() gathers it into one shared object that later calls return again, so
 * environment variables changed afterwards go unnoticed.
 */
#include "platform/Environment.h"

#include <chrono>
#include <cstdlib>

namespace zovav {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path userFolder(const char* xdgVariable, const char* underHome) {
    const std::filesystem::path chosen = variable(xdgVariable);
    // A relative value is ignored like an empty one. With XDG_DATA_HOME unset and HOME=/home/u,
    // the save goes to /home/u/.local/share/zovav.
    return (chosen.is_absolute() ? chosen : std::filesystem::path(variable("HOME")) / underHome) / "zovav";
}

std::string messagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string value = variable(name); !value.empty()) {
            return value;
        }
    }
    return "C";
}

} // namespace

Environment Environment::ofThisMachine() {
    using namespace std::chrono;
    Environment machine;
    machine.clock = [] { return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(); };
    machine.seed = system_clock::now().time_since_epoch().count();
    machine.locale = messagesLocale();
    machine.dataDir = userFolder("XDG_DATA_HOME", ".local/share");
    machine.configDir = userFolder("XDG_CONFIG_HOME", ".config");
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // /opt/game/bin/zovav gives /opt/game/share/zovav. If the link can't be read, the result is
    // the relative share/zovav.
    machine.resourceDir = program.parent_path().parent_path() / "share/zovav";
    return machine;
}

Environment& environment() {
    // Never destroyed, so that destructors running at exit can still read it.
    static Environment* const current = new Environment(Environment::ofThisMachine());
    return *current;
}

const char* applicationVersion() {
    return ZOVAV_VERSION;
}

} // namespace zovav
