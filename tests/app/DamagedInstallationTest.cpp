/*
 * Starts the game on copies of its resources, each with one file damaged or removed, and expects a
 * runtime_error that names the file.
 */
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "platform/Environment.h"
#include "support/DamagedResources.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace zovav {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An entry with a file alone means damaged but present, with the full path in the copy expected in
// the message.
struct Damage {
    std::string file;
    bool remove = false;
    /// What the message names, where it is not the file's path.
    std::string named;
};

TEST(DamagedInstallationTest, AShippedFileThatCannotBeReadStopsTheStartNamingIt) {
    const std::vector<Damage> damages{
        {"world.json"},
        {"tasks.json"},
        {"holidayTasks.json"},
        {"dialogs.json"},
        {"animals.json"},
        {"prices.json"},
        {"translations/keys.json"},
        {"translations/en.json"},
        {"sprites.json"},
        {"collections/json/col1"},
        {"screens/prefabs/MapConfig.xml", false, "content/screens/prefabs/MapConfig.xml"},
        {"tasks.json", true, "tasks is missing"},
        {"screens/prefabs/MapConfigHolder.xml", true, "screens/prefabs/MapConfigHolder.xml is missing"},
    };
    // Taken before the loop, which points `resourceDir` at the copy.
    const fs::path shipped = environment().resourceDir;
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("zovav-damaged-" + std::to_string(::getpid()));
    Camera camera;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.file);
        // Clears the previous pass's damage, so that one fault at a time is tested.
        fs::remove_all(folder);
        copyResourcesDamaging(shipped, folder, damage.file, damage.remove);
        Driver driver({.profileDir = sourceDir() / "tests/game/profiles"}, camera);
        environment().resourceDir = folder;
        const std::string named = damage.named.empty() ? (folder / damage.file).string() : damage.named;
        EXPECT_THAT([&] { driver.run("profile regular"); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("The game's file"), HasSubstr(named))));
    }
    // With an error code the removal does not throw, so a failed clean-up cannot fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace
} // namespace zovav
