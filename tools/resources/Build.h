#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Files.h"
#include "ResultStore.h"

namespace zovav {

/// Calls `work(0)` to `work(count - 1)` on all cores, then rethrows the failure with the lowest index, if any.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

/// Where a job puts what it makes. Names are relative to the resource folder.
class Outputs {
public:
    explicit Outputs(Path folder) : folder_(std::move(folder)) {}

    void write(const std::string& name, std::string_view bytes);

    /// Records an output that another program will write, and returns its full path.
    Path claim(const std::string& name);

    const Path& folder() const { return folder_; }
    const std::vector<std::string>& names() const { return names_; }

private:
    Path folder_;
    std::vector<std::string> names_;
};

/// A piece of work that is skipped while its inputs read the same and its outputs exist.
struct Job {
    /// Unique in the build, such as "sounds/pop".
    std::string name;
    /// Every file that decides the result, the step's own code (`Build::toolSources`) included.
    std::vector<Path> inputs;
    /// Throws `SourceError` on a bad source. Runs beside other jobs.
    std::function<void(Outputs&)> make;
};

/// One run of the resource builder: its folders, its errors, and the ledger of what earlier runs made.
class Build {
public:
    Build(Path projectDir, Path outputDir);

    const Path& projectDir() const { return projectDir_; }
    Path contentDir() const { return projectDir_ / "content"; }
    const Path& outputDir() const { return outputDir_; }

    /// The builder's source files whose path under tools/resources/ starts with `prefix`.
    std::vector<Path> toolSources(std::string_view prefix) const;

    /// Runs the jobs that are out of date, in parallel. A failed job is reported and the others go on.
    void run(const std::vector<Job>& jobs);

    /// Prints an error and fails the build without stopping it, so that one run shows every fault. Thread-safe.
    void report(const std::exception& error);

    bool failed() const { return failed_; }

    /// Deletes the outputs whose sources are gone and saves the ledger.
    void finish();

    /// Names that a step offers for later steps to check references against, by kind: "sprite", "sound", "clip".
    std::map<std::string, std::set<std::string>> names;

private:
    struct Record {
        uint64_t fingerprint = 0;
        std::vector<std::string> outputs;
    };

    void runJob(const Job& job);
    bool isCurrent(const std::string& jobName, uint64_t fingerprint) const;

    Path projectDir_;
    Path outputDir_;
    ResultStore store_;
    std::map<std::string, Record> previous_;
    std::map<std::string, Record> current_;
    std::mutex mutex_;
    bool failed_ = false;
};

} // namespace zovav
