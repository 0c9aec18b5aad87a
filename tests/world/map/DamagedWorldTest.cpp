/*
 * Runs the game on a resource folder whose map files are broken or absent and checks that the hub
 * still leads to a level. The fixture links the other shipped entries into a temporary folder and
 * points the environment there. The script names the errors it expects, and the data left in the
 * holder is checked afterwards.
 */
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "platform/Environment.h"
#include "platform/files/Files.h"
#include "support/SourceDir.h"
#include "world/map/WorldHolder.h"

#include <gtest/gtest.h>

namespace zovav {
namespace {

/// The shipped resources, but for the map's, which are damaged or gone.
class DamagedWorldTest : public testing::Test {
protected:
    // The driver member is already constructed when this body runs, but the folder is switched
    // before its first script.
    DamagedWorldTest() {
        const std::filesystem::path shipped = environment().resourceDir;
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() / ("zovav-damaged-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            const std::string name = entry.path().filename().string();
            if (name != "world.json" && name != "tasks.json" && name != "dialogs.json") {
                std::filesystem::create_symlink(entry.path(), folder_ / name);
            }
        }
        // The text breaks off inside an array. The tasks below parse, but hold a string where a
        // boolean is expected, and the dialogs get no file at all.
        writeFileAtomically(folder_ / "world.json", R"({"root": {"g": [)");
        writeFileAtomically(folder_ / "tasks.json", R"({"d": [{"di": 1, "d": "perhaps"}]})");
        environment().resourceDir = folder_;
    }

    ~DamagedWorldTest() override {
        // With an error code the removal does not throw out of the destructor. It deletes the
        // links themselves, not the shipped files behind them.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
    std::filesystem::path folder_;
};

TEST_F(DamagedWorldTest, TheHubStillOpensAndPlays) {
    driver_.run(R"(expect-error "no \"root\""
expect-error "boolean"
expect-error "Can't load Resource dialogs"
profile regular
expect-screen ChooseLevelScene
tap playButton
expect-screen LevelPopUp)");
    EXPECT_EQ(WorldHolder::Instance().world, nullptr);
    ASSERT_NE(WorldHolder::Instance().tasks, nullptr);
    EXPECT_TRUE(WorldHolder::Instance().tasks->days.empty());
    ASSERT_NE(WorldHolder::Instance().dialogs, nullptr);
    ASSERT_NE(WorldHolder::Instance().holidayTasks, nullptr);
    driver_.finish();
}

} // namespace
} // namespace zovav
