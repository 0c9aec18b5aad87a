/*
 * Runs the jobs whose inputs have changed, and keeps a ledger of fingerprints and outputs from one
 * run to the next. The constructor reads the old ledger into previous_, run adds to current_ a
 * record for each job that is up to date or succeeds, and finish compares the two. So finish has
 * to come after the last run. Job threads share current_ and failed_ under mutex_, while previous_
 * does not change after construction and is read without it.
 */
#include "Build.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace zovav {
namespace {

constexpr const char* kLedger = ".cache/ledger";

// By content, not by date: a checkout or rebase touches files that have not changed.
uint64_t fingerprintOf(const Job& job, const Path& projectDir) {
    std::string everything = job.name;
    // Paths are hashed relative to the project, so moving the project changes no fingerprint, but
    // renaming an input does.
    for (const Path& file : job.inputs) {
        everything += fmt::format("\n{} {}", file.lexically_relative(projectDir).string(),
                                  std::hash<std::string>{}(readFile(file)));
    }
    return std::hash<std::string>{}(everything);
}

} // namespace

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto drain = [&] {
        // next++ hands each index to one thread, and each failure has a slot of its own, so
        // neither needs a lock.
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    {
        // The threads join at the end of this block, which makes failures complete before it is
        // read. The caller drains too: 20 items on 8 cores start 7 threads, and if the number of
        // cores is unknown (0) the caller does everything.
        std::vector<std::jthread> threads;
        for (size_t started = 1; started < std::min<size_t>(count, std::thread::hardware_concurrency()); ++started) {
            threads.emplace_back(drain);
        }
        drain();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

void Outputs::write(const std::string& name, std::string_view bytes) {
    writeFile(claim(name), bytes);
}

Path Outputs::claim(const std::string& name) {
    // ResultStore reads back every name recorded here when the job was slow, so a claimed file
    // must exist by the time the job's make returns.
    names_.push_back(name);
    Path file = folder_ / name;
    std::filesystem::create_directories(file.parent_path());
    return file;
}

Build::Build(Path projectDir, Path outputDir)
    : projectDir_(std::move(projectDir)), outputDir_(std::move(outputDir)),
      store_(projectDir_ / "build/resource-store") {
    if (!std::filesystem::exists(outputDir_ / kLedger)) {
        return;
    }
    for (const std::string& line : split(readFile(outputDir_ / kLedger), "\n")) {
        const std::vector<std::string> fields = split(line, "\t");
        // A job without outputs has just a name and a fingerprint, since split drops the empty
        // last field.
        if (fields.size() >= 2) {
            previous_[fields[0]] = {std::strtoull(fields[1].c_str(), nullptr, 10), {fields.begin() + 2, fields.end()}};
        }
    }
    // Should this run be interrupted, the next one must not trust outputs that were being replaced.
    std::filesystem::remove(outputDir_ / kLedger);
}

std::vector<Path> Build::toolSources(std::string_view prefix) const {
    const Path folder = projectDir_ / "tools/resources";
    std::vector<Path> files = listFiles(folder);
    std::erase_if(files,
                  [&](const Path& file) { return !file.lexically_relative(folder).string().starts_with(prefix); });
    return files;
}

void Build::run(const std::vector<Job>& jobs) {
    parallelFor(jobs.size(), [&](size_t index) {
        // Caught inside the work, so that parallelFor has no failure to rethrow and run returns
        // normally.
        try {
            runJob(jobs[index]);
        } catch (const std::exception& error) {
            report(error);
        }
    });
}

void Build::runJob(const Job& job) {
    Record record{fingerprintOf(job, projectDir_), {}};
    if (isCurrent(job.name, record.fingerprint)) {
        // The old record is carried over because finish deletes outputs that no record in current_
        // names.
        record = previous_.at(job.name);
    } else {
        Outputs outputs(outputDir_);
        store_.fetchOrMake(record.fingerprint, outputs, job.make);
        record.outputs = outputs.names();
    }
    const std::scoped_lock lock(mutex_);
    current_[job.name] = std::move(record);
}

bool Build::isCurrent(const std::string& jobName, uint64_t fingerprint) const {
    const auto found = previous_.find(jobName);
    return found != previous_.end() && found->second.fingerprint == fingerprint &&
           std::ranges::all_of(found->second.outputs,
                               [&](const std::string& name) { return std::filesystem::exists(outputDir_ / name); });
}

void Build::report(const std::exception& error) {
    const std::scoped_lock lock(mutex_);
    fmt::print(stderr, "{}\n", error.what());
    failed_ = true;
}

void Build::finish() {
    // Gathered over all jobs, so an output that has passed from one job to another is not deleted
    // with its old record.
    std::set<std::string> wanted;
    for (const auto& [name, record] : current_) {
        wanted.insert(record.outputs.begin(), record.outputs.end());
    }
    for (const auto& [name, record] : previous_) {
        // After a failure nothing is deleted, and try_emplace adds records just for the jobs that
        // current_ lacks.
        if (failed_) {
            // A job that failed or never ran keeps its outputs on the books, to be made again next time.
            current_.try_emplace(name, Record{0, record.outputs});
            continue;
        }
        for (const std::string& output : record.outputs) {
            if (!wanted.contains(output)) {
                std::filesystem::remove(outputDir_ / output);
            }
        }
    }
    std::string ledger;
    for (const auto& [name, record] : current_) {
        ledger += fmt::format("{}\t{}\t{}\n", name, record.fingerprint, fmt::join(record.outputs, "\t"));
    }
    writeFile(outputDir_ / kLedger, ledger);
}

} // namespace zovav
