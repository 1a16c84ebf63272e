// What the map benchmarks share: a generated 256 x 128 map of continents, islands and seas, the sample
// campaign "Europe 1939" when the build has written it into build/data, and the heap allocations of one call
// (allocs_per_call), counted by the replaced global operator new of the program. Include it in one file of a
// benchmark program.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "fixtures/generated_campaign.h"
#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "rules/game.h"

namespace {
std::atomic<long long> allocations{0};
}

// Every allocation of the program passes here (the array forms call these two).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace qvk {
namespace {

using C = CountryIdConstants;
using Kind = TypeIdConstants;

using fixtures::sample_campaign;

// The rules object over the generated map (0) or the sample campaign (1); none when the build has not
// written the sample campaign.
std::unique_ptr<Game> game_on(int which)
{
    auto campaign = which == 0 ? fixtures::generated_campaign(256, 128) : sample_campaign();
    return campaign ? fixtures::game_of(campaign) : nullptr;
}

// The number of the land area with the most cells.
inline int largest_land_area(const Game& game)
{
    std::vector<int> size;
    for (int32_t area : game.land_connection_map.cells()) {
        if (area >= int32_t(size.size())) size.resize(size_t(area) + 1);
        ++size[size_t(area)];
    }
    int largest = 1;
    for (int a = 1; a < int(size.size()); ++a)
        if (size[size_t(a)] > size[size_t(largest)]) largest = a;
    return largest;
}

// Runs `call` on the game in the timed loop and reports its heap allocations per call.
template <class Call>
void measure_on(benchmark::State& state, std::unique_ptr<Game> game, Call&& call)
{
    if (!game) {
        state.SkipWithError("the build has not written the sample campaign");
        return;
    }
    call(*game);  // the first call sizes the kept work storage
    const long long before = allocations.load();
    for (auto _ : state) call(*game);
    state.counters["allocs_per_call"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
    state.SetLabel(state.range(0) == 0 ? "generated 256 x 128" : "Europe 1939");
}

// The time of one call for each of `cells` cells (of the map, or of the part a flood covers).
inline void report_time_per_cell(benchmark::State& state, size_t cells)
{
    state.counters["cells"] = double(cells);
    state.counters["time_per_cell"] = benchmark::Counter(double(cells) * double(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same on the map the argument names.
template <class Call>
void measure(benchmark::State& state, Call&& call)
{
    measure_on(state, game_on(int(state.range(0))), call);
}

} // namespace
} // namespace qvk
