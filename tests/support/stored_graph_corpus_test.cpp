// Replays the fuzz corpus of the stored graph reader: inputs that once troubled it stay harmless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fixtures/build_folders.h"
#include "support/stored_graph_replay.h"

namespace qvk {
namespace stored_graph_corpus_test {

TEST(StoredGraphCorpus, EveryInputIsReadWholeOrRejected)
{
    const std::filesystem::path corpus =
        std::filesystem::path(qvk::fixtures::source_folder()) / "tests/support/stored_graph_corpus";
    int inputs = 0, read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const Replay result = replay_stored_graph(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        EXPECT_NE(result, Replay::changed_on_a_second_round) << entry.path().filename();
        ++inputs;
        read += result == Replay::read;
    }
    EXPECT_GE(inputs, 10);
    EXPECT_GE(read, 10); // the seeds of every library class read back
}

} // namespace stored_graph_corpus_test
} // namespace qvk
