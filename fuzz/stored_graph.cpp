// Feeds arbitrary bytes to the stored graph reader: every input must end in a graph or a Failure, never in a
// crash, a hang or a leak. Inputs that once broke the reader belong in tests/support/stored_graph_corpus,
// which an ordinary test replays.
//
// Built apart from the normal build, and run with a corpus folder of its own:
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DQVK_FUZZ=ON && cmake --build build-fuzz --target fuzz_stored_graph
//   mkdir -p build-fuzz/corpus
//   build-fuzz/bin/fuzz_stored_graph -max_total_time=300 build-fuzz/corpus tests/support/stored_graph_corpus
#include <cstddef>
#include <cstdint>

#include "model/stored_classes.h"
#include "support/stored_graph.h"
#include "support/stored_graph_replay.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qvk::register_stored_classes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (qvk::replay_stored_graph(data, size) == qvk::Replay::changed_on_a_second_round) __builtin_trap();
    return 0;
}
