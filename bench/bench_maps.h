// What the map benchmarks share: a generated 256 x 128 map of continents, islands and seas, the sample
// campaign "Europe 1939" when the build has written it into build/data, and the heap allocations of one call
// (allocs_per_call), counted by the replaced global operator new of the program. Include it in one file of a
// benchmark program.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "../tests/fixtures/small_campaign.h"
#include "platform/file_system.h"
#include "rules/game.h"
#include "support/storage.h"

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

// A repeatable random sequence for the map's shape.
struct Lcg {
    uint32_t state = 12345u;
    float next() { return float((state = state * 1664525u + 1013904223u) >> 8) / float(1u << 24); }
};

// Land where smooth value noise over a coarse grid rises above the sea level: a few continents, many
// islands, inland seas. About 45 % land. Land next to water is coast; coasts carry shape flags; owners are
// bands of majors and minors, some land neutral.
std::shared_ptr<Campaign> generated_campaign(int width, int height)
{
    auto campaign = fixtures::small_campaign();
    Campaign& c = *campaign;
    auto size = [&](auto& layer) { layer = std::decay_t<decltype(layer)>(width, height); };
    size(c.tile_map), size(c.river_map), size(c.terrain_map), size(c.rail_map), size(c.road_map);
    size(c.resource_map), size(c.arrow_map), size(c.unit_map), size(c.naval_map), size(c.raider_map);
    size(c.intelligence_map), size(c.text_map), size(c.weather_map), size(c.control_map);
    size(c.fog_of_war_map), size(c.resource_fog_of_war_map), size(c.ai_fog_of_war_map);
    size(c.ai_resource_fog_of_war_map), size(c.plan_map), size(c.waypoint_map);

    constexpr int grid = 16;
    const int gw = width / grid + 2, gh = height / grid + 2;
    std::vector<float> coarse(size_t(gw * gh));
    Lcg random;
    for (float& value : coarse) value = random.next();
    auto noise = [&](int x, int y) {
        const float fx = float(x) / grid, fy = float(y) / grid;
        const int ix = int(fx), iy = int(fy);
        const float tx = fx - float(ix), ty = fy - float(iy);
        auto at = [&](int i, int j) { return coarse[size_t(j * gw + i)]; };
        const float top = at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx;
        const float bottom = at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx;
        return top * (1 - ty) + bottom * ty + 0.15f * (random.next() - 0.5f);
    };
    std::vector<bool> land(size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) land[size_t(y * width + x)] = noise(x, y) > 0.52f;

    const int shapes[] = {10240, 32770, 33410, 10260, (1 << 2) | (1 << 9), (1 << 10) | (1 << 12), 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto tile = std::make_shared<Tile>();
            const bool is_land = land[size_t(y * width + x)];
            bool coast = false;
            if (is_land)
                walk_neighbours(x, y, width, height, NeighbourBounds::whole_map, adjacency_walk,
                                [&](int nx, int ny, int) { coast = coast || !land[size_t(ny * width + nx)]; });
            tile->type_id = !is_land ? Kind::water : coast ? Kind::land_and_water : Kind::land;
            const int band = x * 12 / width;
            const int owner = band < 6 ? band + 1 : C::first_minor + band;
            tile->country_id = is_land ? owner : C::sea;
            tile->control_id = is_land && (y * 7 + x) % 53 == 0 ? C::neutral : tile->country_id;
            if (coast) tile->edge_id = shapes[(x * 31 + y * 17) % 8];
            tile->movement_cost = 1;
            c.tile_map.put(tile, x, y);
        }
    }
    for (int id = 0; id <= C::highest_id; ++id) c.country_array.item(id)->activation = Country::at_war;
    c.country_array.item(C::first_minor + 8)->activation = 50;
    return campaign;
}

std::shared_ptr<Campaign> sample_campaign()
{
    const auto data = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
    return std::dynamic_pointer_cast<Campaign>(
        retrieve_stored_object(file_system::game_path(data / "Campaigns" / "Europe 1939.cgn")));
}

std::unique_ptr<Game> game_on(int which)
{
    auto campaign = which == 0 ? generated_campaign(256, 128) : sample_campaign();
    if (!campaign) return nullptr;
    return Game::load_sprite_data_files(campaign, std::make_shared<Options>(), "/nonexistent-qvk-folder/");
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

// The same on the map the argument names.
template <class Call>
void measure(benchmark::State& state, Call&& call)
{
    measure_on(state, game_on(int(state.range(0))), call);
}

} // namespace
} // namespace qvk
