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
#include "support/country_ids.h"
#include "support/surface_type_ids.h"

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

// The rules object of the map the argument names, made once for the program: the generated map (0), the
// sample campaign (1), the generated map with tile costs, terrain, roads, rivers, resources and units (2).
// The benchmark library's repeated runs then measure calls on one game, as the computer player makes them.
inline Game* kept_game(int which)
{
    static std::unique_ptr<Game> games[3];
    static bool made[3] = {false, false, false};
    if (!made[which]) {
        made[which] = true;
        if (which == 2) {
            auto campaign = fixtures::generated_campaign(256, 128);
            fixtures::add_generated_features(*campaign, 7);
            // The whole movement cost list: a point for a river crossed and for a zone of control.
            while (campaign->movement_cost_list.items().size() < 18) campaign->movement_cost_list.extend(1);
            games[which] = fixtures::game_of(campaign);
        } else {
            games[which] = game_on(which);
        }
    }
    return games[which].get();
}

// The number of the area of a connection map with the most cells (areas are numbered from 1).
inline int32_t largest_area_of(const Map<int32_t>& areas)
{
    std::vector<int> size(1, 0);
    for (int32_t area : areas.cells()) {
        if (area <= 0) continue;
        if (area >= int32_t(size.size())) size.resize(size_t(area) + 1);
        ++size[size_t(area)];
    }
    int32_t largest = 1;
    for (int32_t a = 1; a < int32_t(size.size()); ++a)
        if (size[size_t(a)] > size[size_t(largest)]) largest = a;
    return largest;
}

// The number of the land area with the most cells.
inline int largest_land_area(const Game& game) { return largest_area_of(game.land_connection_map); }

// The label of the map an argument names.
inline const char* map_label(int64_t which)
{
    return which == 0   ? "generated 256 x 128"
           : which == 1 ? "Europe 1939"
                        : "generated 256 x 128 with terrain, roads, rivers and units";
}

// Runs `call` on the game in the timed loop and reports its heap allocations per call; the game stays the
// caller's.
template <class Call>
void measure_on(benchmark::State& state, Game* game, Call&& call)
{
    if (!game) {
        state.SkipWithError("the build has not written the sample campaign");
        return;
    }
    call(*game); // the first call sizes the kept work storage
    const long long before = allocations.load();
    for (auto _ : state) call(*game);
    state.counters["allocs_per_call"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
    state.SetLabel(map_label(state.range(0)));
}

template <class Call>
void measure_on(benchmark::State& state, std::unique_ptr<Game> game, Call&& call)
{
    measure_on(state, game.get(), call);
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
