// The entry point of every benchmark program: the game's stored classes are known before the first
// benchmark runs, as in the game itself. A benchmark that reports an error fails the program, so a run in
// the test suite sees it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "model/stored_classes.h"

namespace {

class FailureCountingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.error_occurred) ++failures;
        ConsoleReporter::ReportRuns(runs);
    }
    int failures = 0;
};

} // namespace

int main(int argc, char** argv)
{
    qvk::register_stored_classes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureCountingReporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark matched\n");
        return 1;
    }
    if (reporter.failures != 0) {
        std::fprintf(stderr, "%d benchmark run(s) reported an error\n", reporter.failures);
        return 1;
    }
    return 0;
}
