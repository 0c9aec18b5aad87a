/*
 * Command line tool that builds a project's resources, draws a contact sheet or a map picture, or
 * updates the translation catalogues. `run` picks the mode from the count of arguments and the
 * word after the project. Building passes one `Build` through the steps of `kSteps`, which share
 * names and reported faults in it. Exceptions that escape a mode end in `main`, which prints them.
 */
#include <fmt/core.h>

#include <optional>
#include <string>
#include <vector>

#include "Build.h"
#include "ClipStep.h"
#include "CopyStep.h"
#include "LevelStep.h"
#include "PriceStep.h"
#include "art/ArtStep.h"
#include "art/ContactSheet.h"
#include "art/IconStep.h"
#include "screens/ScreenStep.h"
#include "sound/SoundStep.h"
#include "translations/Translations.h"
#include "world/BookStep.h"
#include "world/MapPicture.h"
#include "world/PetSource.h"
#include "world/WorldStep.h"

namespace zovav {
namespace {

using Step = void (*)(Build&);

/// In order: a step may check its references against the names that earlier steps offered.
constexpr Step kSteps[] = {
    buildArt,

    buildIcon,

    buildSounds,

    buildClips,

    buildScreens,

    buildWorld,

    buildBooks,

    buildPets,

    buildLevels,

    buildPrices,

    buildTranslations,

    copyPages,
};

constexpr const char* kUsage = R"(usage: zovav-resources PROJECT OUTPUT
           builds PROJECT/content into the folder OUTPUT
       zovav-resources PROJECT --sheet PICTURE.png [--zoom FACTOR] PATTERN...
           draws the sprites whose name or source file matches a pattern, side by side
       zovav-resources PROJECT --map PICTURE.png DAY [--zoom FACTOR] [--at X Z WIDTH HEIGHT]
           draws the map as it looks once the tasks of the days up to DAY are done (0: at the start),
           or a picture of WIDTH by HEIGHT pixels around the point X Z of the ground
       zovav-resources PROJECT --update-translations
           adds the new texts of code and screens to the catalogues, and drops the unused ones
)";

// A step that throws is reported and the next ones still run, so one run can show the faults of
// several steps. `finish` comes after the last step, even when some failed.
bool buildResources(const Path& projectDir, const Path& outputDir) {
    Build build(projectDir, outputDir);
    for (const Step step : kSteps) {
        try {
            step(build);
        } catch (const std::exception& error) {
            build.report(error);
        }
    }
    build.finish();
    return !build.failed();
}

// Returns the exit status: 0 for success, 1 for a failed build, 2 for arguments that fit no mode.
int run(const std::vector<std::string>& arguments) {
    // Tested before the build, which also takes two arguments and would read the option as its
    // output folder.
    if (arguments.size() == 2 && arguments[1] == "--update-translations") {
        updateTranslations(arguments[0]);
        return 0;
    }
    // A project folder without `content` falls through to the usage text instead of starting a
    // build.
    if (arguments.size() == 2 && std::filesystem::is_directory(Path(arguments[0]) / "content")) {
        return buildResources(arguments[0], arguments[1]) ? 0 : 1;
    }
    if (arguments.size() >= 4 && arguments[1] == "--map") {
        double zoom = 0.5;
        std::optional<MapWindow> window;
        for (size_t i = 4; i < arguments.size(); ++i) {
            if (arguments[i] == "--zoom" && i + 1 < arguments.size()) {
                zoom = std::stod(arguments[++i]);
            } else if (arguments[i] == "--at" && i + 4 < arguments.size()) {
                window = MapWindow{std::stod(arguments[i + 1]), std::stod(arguments[i + 2]),
                                   std::stoi(arguments[i + 3]), std::stoi(arguments[i + 4])};
                i += 4;
            } else {
                fmt::print(stderr, "{}", kUsage);
                return 2;
            }
        }
        writeMapPicture(arguments[0], std::stoi(arguments[3]), zoom, arguments[2], window ? &*window : nullptr);
        return 0;
    }
    if (arguments.size() >= 4 && arguments[1] == "--sheet") {
        // The option counts only if a factor and at least one pattern follow it. Patterns then
        // start at 5 instead of 3.
        const bool zoomed = arguments[3] == "--zoom" && arguments.size() >= 6;
        const std::vector<std::string> patterns(arguments.begin() + (zoomed ? 5 : 3), arguments.end());
        writeContactSheet(Path(arguments[0]) / "content/art", patterns, zoomed ? std::stod(arguments[4]) : 1,
                          arguments[2]);
        return 0;
    }
    fmt::print(stderr, "{}", kUsage);
    return 2;
}

} // namespace
} // namespace zovav

int main(int argc, char** argv) {
    try {
        return zovav::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        // Also reached when `std::stod` or `std::stoi` finds no number in an argument.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
