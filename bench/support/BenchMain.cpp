#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

namespace {

/// Prints as usual, and appends every counter as "name value" to the file named by ZOVAV_BENCH_FIGURES.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {
        if (const char* path = std::getenv("ZOVAV_BENCH_FIGURES")) {
            figures_.open(path, std::ios::app);
        }
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            for (const auto& [name, counter] : run.counters) {
                figures_ << name << ' ' << counter.value << '\n';
            }
            // A benchmark that gave up has measured nothing.
            failed_ = failed_ || run.counters.empty();
        }
    }

    bool failed() const { return failed_; }

private:
    std::ofstream figures_;
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    // A filter that matches nothing has measured nothing either.
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    return ran == 0 || reporter.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
