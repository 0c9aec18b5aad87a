#pragma once

#include <filesystem>
#include <vector>

#include <sys/resource.h>

namespace zovav {

/// Root reads and writes wherever it likes. While this lives, the thread that made it obeys file permissions, and so do
/// the threads that it starts meanwhile, for their whole lives: make it before the threads that write.
class PermissionsObeyed {
public:
    PermissionsObeyed();
    ~PermissionsObeyed();
    PermissionsObeyed(const PermissionsObeyed&) = delete;
    PermissionsObeyed& operator=(const PermissionsObeyed&) = delete;

private:
    bool hadOverride_ = false;
};

/// While it lives, writes to a folder fail as they do on a full disk or in a read-only folder: for seeing what the
/// game does then. A full disk is stood in for by a limit on the size of every file that the process writes; a
/// read-only folder stops root only under `PermissionsObeyed`. Throws when the folder cannot be made read-only.
class DiskObstruction {
public:
    enum class Kind { Full, ReadOnly };

    DiskObstruction(Kind kind, std::filesystem::path folder);
    ~DiskObstruction();
    DiskObstruction(const DiskObstruction&) = delete;
    DiskObstruction& operator=(const DiskObstruction&) = delete;

private:
    Kind kind_;
    rlimit limit_{};
    /// The files in the folder, and the folder, which their owner may write to again afterwards.
    std::vector<std::filesystem::path> locked_;
};

} // namespace zovav
