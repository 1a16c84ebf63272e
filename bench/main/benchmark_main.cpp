// The entry point of every benchmark program: the game's stored classes are known before the first
// benchmark runs, as in the game itself.
#include <benchmark/benchmark.h>

#include "model/stored_classes.h"

int main(int argc, char** argv)
{
    qvk::register_stored_classes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
