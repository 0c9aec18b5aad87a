#include "platform/files/DataFolder.h"

#include "platform/Log.h"
#include "platform/files/Files.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zovav {

DataFolder::DataFolder(const std::filesystem::path& folder) {
    try {
        createPrivateFolder(folder);
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::error("Can't create the data folder {}: {}", folder.string(), failure.code().message());
        return;
    }
    // The lock is on the folder itself, not on a file in it, so that a read-only folder can be claimed too.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw DataFolderInUse("Zovav is already running on " + folder.string() +
                              ". Close it, or choose another folder with --data-dir.");
    }
}

DataFolder::~DataFolder() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

} // namespace zovav
