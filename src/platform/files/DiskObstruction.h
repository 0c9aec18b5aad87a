#pragma once

#include <filesystem>
#include <memory>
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

/// While it lives, writes to a folder fail as they do on a full disk or in a read-only folder, or its databases cannot
/// be opened, as when another program locks them or the game may not read them: for seeing what the game does then.
/// A full disk is stood in for by a limit on the size of every file that the process writes; a read-only folder and
/// unreadable files stop root only under `PermissionsObeyed`. Throws when the folder cannot be obstructed.
class DiskObstruction {
public:
    enum class Kind { Full, ReadOnly, Locked, Unreadable };

    DiskObstruction(Kind kind, std::filesystem::path folder);
    ~DiskObstruction();
    DiskObstruction(const DiskObstruction&) = delete;
    DiskObstruction& operator=(const DiskObstruction&) = delete;

private:
    Kind kind_;
    rlimit limit_{};
    /// The files in the folder, and the folder, which their owner may write to again afterwards.
    std::vector<std::filesystem::path> locked_;
    /// Connections that hold the databases of the folder.
    std::vector<std::shared_ptr<void>> holders_;
};

} // namespace zovav
