#include "platform/files/DiskObstruction.h"

#include "platform/files/Files.h"

#include <csignal>
#include <utility>

#include <fmt/format.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zovav {

namespace fs = std::filesystem;

namespace {

/// The effective capabilities of the calling thread; glibc has no wrapper for them.
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};

    Capabilities() { syscall(SYS_capget, &header, data); }

    bool has(unsigned capability) const { return (data[0].effective & (1u << capability)) != 0; }

    void set(unsigned capability, bool on) {
        data[0].effective = on ? data[0].effective | (1u << capability) : data[0].effective & ~(1u << capability);
        syscall(SYS_capset, &header, data);
    }
};

/// Bytes: less than one page, so that no database or journal can grow.
constexpr rlim_t kFullDiskSize = 1000;

/// How long the other program waits for a write of the game that is under way before it takes the lock.
constexpr int kHoldPatienceMs = 10'000;

/// A connection of its own with an exclusive lock on the database, as another program would hold it.
std::shared_ptr<void> holdDatabase(const fs::path& file) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    std::shared_ptr<void> holder(connection, [](void* held) { sqlite3_close_v2(static_cast<sqlite3*>(held)); });
    sqlite3_busy_timeout(connection, kHoldPatienceMs);
    if (opened != SQLITE_OK || sqlite3_exec(connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("Can't lock {}: {}", file.string(), sqlite3_errmsg(connection)));
    }
    return holder;
}

} // namespace

PermissionsObeyed::PermissionsObeyed() {
    Capabilities capabilities;
    hadOverride_ = capabilities.has(CAP_DAC_OVERRIDE);
    if (hadOverride_) {
        // Reading past a file's rights is a capability of its own.
        capabilities.set(CAP_DAC_OVERRIDE, false);
        capabilities.set(CAP_DAC_READ_SEARCH, false);
    }
}

PermissionsObeyed::~PermissionsObeyed() {
    if (hadOverride_) {
        Capabilities capabilities;
        capabilities.set(CAP_DAC_OVERRIDE, true);
        capabilities.set(CAP_DAC_READ_SEARCH, true);
    }
}

DiskObstruction::DiskObstruction(Kind kind, fs::path folder) : kind_(kind) {
    if (kind == Kind::Full) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Past the limit a write fails with EFBIG, instead of the signal ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = kFullDiskSize, .rlim_max = limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        return;
    }
    createPrivateFolder(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            locked_.push_back(entry.path());
        }
    }
    if (kind == Kind::Locked) {
        for (const fs::path& file : std::exchange(locked_, {})) {
            if (file.extension() == ".db") {
                holders_.push_back(holdDatabase(file));
            }
        }
        return;
    }
    if (kind == Kind::Unreadable) {
        std::erase_if(locked_, [](const fs::path& file) { return file.extension() != ".db"; });
        for (const fs::path& file : locked_) {
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::remove);
        }
        return;
    }
    locked_.push_back(std::move(folder));
    for (const fs::path& path : locked_) {
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    }
}

DiskObstruction::~DiskObstruction() {
    if (kind_ == Kind::Full) {
        setrlimit(RLIMIT_FSIZE, &limit_);
    }
    holders_.clear();
    const fs::perms rights =
        kind_ == Kind::Unreadable ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::owner_write;
    std::error_code gone;
    for (const fs::path& path : locked_) {
        fs::permissions(path, rights, fs::perm_options::add, gone);
    }
}

} // namespace zovav
