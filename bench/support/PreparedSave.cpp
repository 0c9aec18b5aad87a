/*
 * Runs a script through a driver, finishes it, then copies the data directory it leaves, so
 * benchmarks can start from that save.
 */
#include "support/PreparedSave.h"

#include "drive/Camera.h"
#include "drive/Driver.h"
#include "platform/Environment.h"

namespace zovav {

void prepareSave(const std::filesystem::path& folder, std::string_view script) {
    Camera camera;
    Driver driver({.profileDir = ZOVAV_PROFILE_DIR}, camera);
    driver.run(script);
    driver.finish();
    std::filesystem::copy(environment().dataDir, folder, std::filesystem::copy_options::recursive);
}

} // namespace zovav
