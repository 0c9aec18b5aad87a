/*
 * Keeps a folder of outputs for each fingerprint, and copies from it instead of running the job
 * again. Old entries are cleared out when a store is opened.
 */
#include "ResultStore.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>

#include "Build.h"

namespace zovav {
namespace {

namespace fs = std::filesystem;

// Measured around make alone: a job of 200 ms is not stored and simply runs again.
constexpr std::chrono::milliseconds kWorthKeeping{300};
constexpr std::chrono::days kKeptFor{3};

} // namespace

ResultStore::ResultStore(Path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        const auto written = entry.last_write_time(ignored);
        // Age counts from the last write, and fetching an entry does not renew it.
        if (!ignored && written < fs::file_time_type::clock::now() - kKeptFor) {
            fs::remove_all(entry, ignored);
        }
    }
}

void ResultStore::fetchOrMake(uint64_t fingerprint, Outputs& outputs, const std::function<void(Outputs&)>& make) const {
    const Path kept = folder_ / fmt::format("{:016x}", fingerprint);
    if (fs::exists(kept)) {
        for (const Path& file : listFiles(kept)) {
            // Going through Outputs records the names too, so the ledger gets the same list of
            // files as if make had run.
            outputs.write(file.lexically_relative(kept).string(), readFile(file));
        }
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    make(outputs);
    if (std::chrono::steady_clock::now() - start < kWorthKeeping) {
        return;
    }
    // Renamed into place whole, because another build may be looking.
    const Path draft = fmt::format("{}.{}", kept.string(), getpid());
    for (const std::string& name : outputs.names()) {
        writeFile(draft / name, readFile(outputs.folder() / name));
    }
    std::error_code ignored;
    // If another build has stored this result first, the rename onto its filled folder fails and
    // the draft is thrown away. After a rename that worked, there is no draft left to remove.
    fs::rename(draft, kept, ignored);
    fs::remove_all(draft, ignored);
}

} // namespace zovav
