/*
 * Turns the command line into one of three runs: a list of commands, the gallery, or scripts
 * played one after another, each with a driver and camera of its own. A failed run ends the
 * process with 1, and a call that names nothing to do prints the help and ends with 2. The time
 * zone and signal handling are set before any of this begins.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "app/WindowSize.h"
#include "drive/Camera.h"
#include "drive/Commands.h"
#include "drive/GalleryRun.h"

namespace zovav {
namespace {

/// A failure leaves a picture of the screen beside its message.
bool runScript(const Driver::Options& options, const std::filesystem::path& script) {
    // Declared before the driver, which keeps a reference to it, so that it is destroyed after it.
    Camera camera;
    Driver driver(options, camera);
    try {
        driver.runFile(script);
        // Inside the `try`, because errors logged while quitting and expected errors that never
        // came fail the script too.
        driver.finish();
        return true;
    } catch (const ScriptFailure& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        // A failure found after `finish` has quit the game leaves no picture. Otherwise "shop.txt"
        // gives "shop.failure.png".
        if (driver.isRunning()) {
            const std::filesystem::path picture = options.screenshotDir / (script.stem().string() + ".failure.png");
            camera.shoot(driver.game().draw(), picture);
            fmt::print(stderr, "  picture:  {}\n", picture.string());
        }
        return false;
    }
}

int run(int argc, char** argv) {
    std::vector<std::string> names;
    std::vector<std::string> sizes;
    std::vector<std::string> fitLocales;
    std::string out;
    std::string save;
    std::string profiles = ZOVAV_SOURCE_DIR "/tests/game/profiles";
    Driver::Options options;
    int jobs = 1;
    bool listCommands = false;
    bool gallery = false;

    CLI::App cli("Plays Zovav from scripts, with no display and on a virtual clock", "zovav-drive");
    cli.add_option("SCRIPT", names, "The scripts to run; with --gallery, parts of the entries' names");
    cli.add_flag("--commands", listCommands, "List the commands of scripts");
    cli.add_flag("--gallery", gallery, "Open every screen, and with --out take its picture");
    cli.add_option("--out", out, "The folder for pictures (of scripts: build/screenshots)")->type_name("DIR");
    // Without extra arguments the option takes one word, split at commas, so in "--size
    // 720x1280,1080x1920 shop" the last word remains a script.
    cli.add_option("--size", sizes, "The window's size; the gallery takes several")
        ->type_name("WxH")
        ->allow_extra_args(false)
        ->delimiter(',');
    cli.add_option("--locale", options.locale, "The machine's locale, such as de_DE");
    cli.add_option("--fit", fitLocales, "With --gallery: fail where a text does not fit in one of these locales")
        ->type_name("LOCALE,...")
        ->allow_extra_args(false)
        ->delimiter(',');
    cli.add_option("--save", save, "Start from a copy of this data folder")->check(CLI::ExistingDirectory);
    cli.add_option("--profiles", profiles, "Where the profile command looks")->type_name("DIR");
    cli.add_option("--jobs", jobs, "How many processes share the gallery")->check(CLI::PositiveNumber);
    cli.add_flag("-v,--verbose", options.verbose, "Print the commands and the game's log");
    CLI11_PARSE(cli, argc, argv);

    std::vector<glm::ivec2> pixelSizes;
    std::ranges::transform(sizes, std::back_inserter(pixelSizes), parseWindowSize);
    if (pixelSizes.empty()) {
        pixelSizes.push_back(options.size);
    }
    // Scripts use the first size only; the gallery gets the whole list.
    options.size = pixelSizes.front();
    options.save = save;
    options.profileDir = profiles;
    // The default folder is for scripts. The gallery is handed `out` itself, where empty means
    // that no folder was given.
    options.screenshotDir = out.empty() ? ZOVAV_SOURCE_DIR "/build/screenshots" : out;

    // The order of these tests decides when several are given: the list comes before the gallery,
    // and the gallery before scripts.
    if (listCommands) {
        for (const Commands::Command& command : Commands::all().list()) {
            fmt::print("{:32}{}\n", command.usage, command.help);
        }
        return 0;
    }
    if (gallery) {
        return GalleryRun{options, names, pixelSizes, out, jobs, fitLocales}.run() ? 0 : 1;
    }
    if (names.empty()) {
        fmt::print(stderr, "{}", cli.help());
        return 2;
    }
    // Counting, unlike a search, runs every script even after one has failed.
    const auto failures =
        std::ranges::count_if(names, [&](const std::string& name) { return !runScript(options, name); });
    return failures == 0 ? 0 : 1;
}

} // namespace
} // namespace zovav

int main(int argc, char** argv) {
    // Days must begin at the same moment on every machine.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the zone just set.
    tzset();
    // Writing to a connection that the other end has closed then returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return zovav::run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zovav-drive: {}\n", failure.what());
        return 1;
    }
}
