// Reading and writing the sample campaign "Europe 1939" (150 x 60 tiles, 46 countries, 168 units), as a
// game does when it starts from a campaign file and when it saves. The campaign is the file the build writes
// into build/data; the benchmark finds it beside its own program folder (build/bin/../data).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/campaign.h"
#include "platform/file_system.h"
#include "support/stored_graph.h"

namespace qvk {
namespace {

std::string campaign_bytes()
{
    const auto data = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
    return file_system::read_file(file_system::game_path(data / "Campaigns" / "Europe 1939.cgn"));
}

void BM_RetrieveSampleCampaign(benchmark::State& state)
{
    const std::string bytes = campaign_bytes();
    for (auto _ : state) {
        MemorySource source(bytes);
        auto campaign = std::dynamic_pointer_cast<Campaign>(retrieve_graph(source));
        if (!campaign) state.SkipWithError("the file holds no campaign");
        benchmark::DoNotOptimize(campaign);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_RetrieveSampleCampaign)->Unit(benchmark::kMillisecond);

void BM_StoreSampleCampaign(benchmark::State& state)
{
    const std::string bytes = campaign_bytes();
    MemorySource source(bytes);
    const auto campaign = retrieve_graph(source);
    for (auto _ : state) {
        MemorySink sink;
        store_graph(*campaign, sink);
        benchmark::DoNotOptimize(sink.bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_StoreSampleCampaign)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
