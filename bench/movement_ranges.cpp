// The movement range of the land unit with the most action points of the sample campaign "Europe 1939", on
// that campaign and, for the same allowance, from the middle of the largest land area of a generated 256 x 128
// map, plain (0) and with tile costs, terrain, roads, rivers, resources and units (2); the same unit's range
// as the computer of the other side estimates it; the computer's naval range of the ship with the most action
// points (on the generated maps a destroyer with that allowance on the water nearest the middle); and the land
// and naval ranges of the plain generated map once more by a flood without rules, what the flood's own work
// costs, with the rules' range's time over it (rules_ratio). With
// the heap allocations per call and the time per cell taken. Every game plays with the fog of war and the
// weather of the sample data folder's own settings file, as a player's game starts there. The range's storage is kept from call to call, as
// the computer player keeps it, and so is each map's game: the benchmark library's repeated runs measure calls
// on the same game, as the computer player makes them.
#include "bench_maps.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/build_folders.h"
#include "rules/engine/cell_grid.h"
#include "rules/engine/map_neighbours.h"
#include "support/political_alignments.h"
#include "support/settings_text.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

// The kept game of the map the argument names, with the fog of war and the weather switched as the sample data
// folder's settings file switches them (a new game takes them from there).
Game* played_game(int which)
{
    static std::array<bool, 3> taken{};
    Game* game = kept_game(which);
    if (game && !taken[size_t(which)]) {
        taken[size_t(which)] = true;
        ApplicationSettingsText settings;
        const std::string file = std::string(fixtures::build_folder()) + "/data/qvk.ini";
        if (!settings.verify_settings_file(file)) throw std::runtime_error(settings.last_settings_text_error_string);
        settings.load_settings(file);
        game->options->set_fog_of_war(int(settings.setting_value("#FOG_OF_WAR=")) == 1);
        game->options->set_weather(int(settings.setting_value("#WEATHER=")) == 1);
    }
    return game;
}

struct Mover {
    std::shared_ptr<Unit> unit;
    MapPosition at;
};

bool moves_at_sea(const Unit& unit) { return unit.type_id == TypeIdConstants::water; }

bool moves_on_the_ground(const Unit& unit)
{
    return unit.type_id == TypeIdConstants::land && unit.id != UnitIdConstants::air_fleet &&
           unit.id != UnitIdConstants::tactical_bombers && unit.id != UnitIdConstants::strategic_bombers;
}

// The first of the units that `moves` admits with the most action points, column by column.
Mover strongest_unit(const Game& game, bool (*moves)(const Unit&))
{
    Mover best;
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y) {
            const auto& unit = game.campaign->unit_map.item(x, y);
            if (unit && moves(*unit) && (!best.unit || unit->action_points > best.unit->action_points))
                best = {unit, MapPosition(x, y)};
        }
    return best;
}
Mover strongest_ground_unit(const Game& game) { return strongest_unit(game, moves_on_the_ground); }

int sample_allowance(bool (*moves)(const Unit&))
{
    const Game* game = played_game(1);
    if (!game) return 10;
    const Mover mover = strongest_unit(*game, moves);
    return mover.unit ? mover.unit->action_points : 10;
}

// A corps of the cell's owner on the cell of the largest land area nearest the middle of the map.
Mover corps_in_the_middle(Game& game, int action_points)
{
    const int largest = largest_land_area(game);
    MapPosition best;
    int best_distance = 1 << 30;
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y) {
            const int distance = std::abs(x - game.map_width / 2) + std::abs(y - game.map_height / 2);
            if (game.land_connection_map.item(x, y) == largest && distance < best_distance) {
                best = MapPosition(x, y);
                best_distance = distance;
            }
        }
    const int owner = game.tile_at(best).country_id;
    auto unit = fixtures::unit(*game.campaign->country_array.item(owner), UnitIdConstants::corps, "Corps");
    unit->control_id = owner;
    unit->action_points = action_points;
    game.add_unit(unit, best);
    game.campaign->axis_turn = game.campaign->country_array.item(owner)->alignment == PoliticalAlignmentConstants::axis;
    return {unit, best};
}

// A destroyer of the corps' country on the water cell nearest the middle of the map, off the unit map (the
// land ranges stay as they were).
Mover destroyer_in_the_middle(Game& game, const Mover& corps, int action_points)
{
    MapPosition best;
    int best_distance = 1 << 30;
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y) {
            const int distance = std::abs(x - game.map_width / 2) + std::abs(y - game.map_height / 2);
            if (game.tile_at(x, y).type_id == TypeIdConstants::water && !game.has_unit(MapPosition(x, y)) &&
                distance < best_distance) {
                best = MapPosition(x, y);
                best_distance = distance;
            }
        }
    auto unit = fixtures::unit(*game.campaign->country_array.item(corps.unit->country_id), UnitIdConstants::destroyer,
                               "Destroyer");
    unit->control_id = corps.unit->control_id;
    unit->action_points = action_points;
    return {unit, best};
}

// The mover of the map the argument names, chosen once.
const Mover& mover_of(int which, int allowance)
{
    static std::array<Mover, 3> movers;
    Mover& mover = movers[size_t(which)];
    if (!mover.unit && played_game(which))
        mover = which == 1 ? strongest_ground_unit(*played_game(which))
                           : corps_in_the_middle(*played_game(which), allowance);
    return mover;
}

// Times the range `flood` makes of the mover on the map the argument names, in storage kept for that map
// (one storage for each flood).
template <class Flood>
void measure_range(benchmark::State& state, const Mover& mover, int allowance, Flood&& flood)
{
    const int which = int(state.range(0));
    static std::array<MovementRange, 3> ranges;
    MovementRange& range = ranges[size_t(which)];
    size_t cells = 0;
    measure_on(state, played_game(which), [&](Game& game) {
        flood(game, mover, range);
        cells = range.entries().size();
    });
    state.counters["action_points"] = double(allowance);
    report_time_per_cell(state, cells);
}

void BM_LandUnitMovementRange(benchmark::State& state)
{
    static const int allowance = sample_allowance(moves_on_the_ground);
    measure_range(state, mover_of(int(state.range(0)), allowance), allowance,
                  [](Game& game, const Mover& mover, MovementRange& range) {
                      game.unit_movement_range(*mover.unit, mover.at, {}, range);
                  });
}
BENCHMARK(BM_LandUnitMovementRange)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_EnemyUnitMovementRange(benchmark::State& state)
{
    static const int allowance = sample_allowance(moves_on_the_ground);
    measure_range(state, mover_of(int(state.range(0)), allowance), allowance,
                  [](Game& game, const Mover& mover, MovementRange& range) {
                      game.unit_movement_range_for_ai_enemy_units(*mover.unit, mover.at, {}, range);
                  });
}
BENCHMARK(BM_EnemyUnitMovementRange)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same range of the generated map by a flood without a single rule: each cell's step cost is laid out
// beforehand (the tile's cost on the mover's surface, land or water, closed elsewhere), the cells are taken in
// the same order, queued again on a strictly cheaper route, and the range gets the same records. Only the
// flood's own work is left: the rules' floods above are read against it. Its range is checked against the rules'
// own before it is timed.
class FloodWithoutRules {
public:
    FloodWithoutRules(const Game& game, TypeId surface)
        : grid_(CellGrid::of(game.map_width, game.map_height)), cost_(grid_.count, closed), at_(grid_.count),
          from_(grid_.count), best_(grid_.count, INT64_MAX), queue_(1024)
    {
        for (int32_t y = 0; y < game.map_height; ++y)
            for (int32_t x = 0; x < game.map_width; ++x) {
                const int32_t q = grid_.cell(x, y);
                at_[size_t(q)] = {x, y};
                const Tile& tile = game.tile_at(x, y);
                if (in_playable_area(x, y, game.map_width, game.map_height) && tile.type_id == surface)
                    cost_[size_t(q)] = uint8_t(std::clamp(tile.movement_cost, 0, int(closed)));
            }
    }

    void run(const MapPosition& start, int32_t allowance, MovementRange& range)
    {
        range.reset(grid_.width, grid_.height);
        base_ -= int64_t(1) << 32; // every point kept by an earlier flood now reads as above any of this one
        const int64_t base = base_, most = base + allowance;
        int64_t* const best = best_.data();
        int32_t* queue = queue_.data();
        const int32_t first = grid_.cell(start.x, start.y);
        best[first] = base;
        from_[size_t(first)] = first;
        size_t tail = 0;
        queue[tail++] = first;
        for (size_t head = 0; head != tail; ++head) {
            const int32_t p = queue[head];
            const int64_t key = best[p];
            const MovementRange::Cell at = at_[size_t(p)];
            range.add_on_map(at_[size_t(from_[size_t(p)])], at, float(key - base),
                             size_t(at.y) * size_t(grid_.width) + size_t(at.x));
            walk_grid_neighbours<adjacency_walk>(grid_, p, [&](int32_t q, int) {
                const int64_t reached = key + cost_[size_t(q)];
                if (reached > most || reached >= best[q]) return;
                best[q] = reached;
                from_[size_t(q)] = p;
                if (tail == queue_.size()) [[unlikely]] {
                    queue_.resize(tail * 2);
                    queue = queue_.data();
                }
                queue[tail++] = q;
            });
        }
    }

private:
    static constexpr uint8_t closed = 255;
    CellGrid grid_;
    std::vector<uint8_t> cost_;           // by cell of the grid
    std::vector<MovementRange::Cell> at_; // where each cell of the grid lies on the map
    std::vector<int32_t> from_;           // the cell each was queued from last
    std::vector<int64_t> best_;           // base + the points of its cheapest route so far
    std::vector<int32_t> queue_;
    int64_t base_ = int64_t(1) << 62;
};

bool same_takings(const MovementRange& a, const MovementRange& b)
{
    return std::equal(a.entries().begin(), a.entries().end(), b.entries().begin(), b.entries().end(),
                      [](const MovementRange::Entry& x, const MovementRange::Entry& y) {
                          return x.from == y.from && x.to == y.to && x.weight == y.weight;
                      });
}

// Times the flood without rules from the mover over its surface on the generated plain map, once it takes the
// same cells as `by_rules` (the rules' range of that mover); the counter "rules_ratio" is the rules' range's
// time over the flood's, the two timed in turns in the same run.
template <class Range>
void measure_without_rules(benchmark::State& state, const Mover& mover, TypeId surface, int allowance, Range&& by_rules)
{
    Game* game = played_game(0);
    if (!game || !mover.unit) return state.SkipWithError("no generated map");
    MovementRange ruled, range;
    by_rules(*game, mover, ruled);
    FloodWithoutRules flood(*game, surface);
    flood.run(mover.at, mover.unit->action_points, range);
    if (!same_takings(range, ruled))
        return state.SkipWithError("the flood without rules takes other cells than the rules' range");
    measure_on(state, game, [&](Game&) { flood.run(mover.at, mover.unit->action_points, range); });
    // The same calls in turns, a thousand at a time: the machine's load weighs on both alike.
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    for (int round = 0; round < 15; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < 1000; ++i) by_rules(*game, mover, ruled);
        const auto middle = Clock::now();
        for (int i = 0; i < 1000; ++i) flood.run(mover.at, mover.unit->action_points, range);
        const auto end = Clock::now();
        ratios.push_back(std::chrono::duration<double>(middle - start).count() /
                         std::chrono::duration<double>(end - middle).count());
    }
    std::nth_element(ratios.begin(), ratios.begin() + 7, ratios.end());
    state.counters["rules_ratio"] = ratios[7];
    state.counters["action_points"] = double(allowance);
    report_time_per_cell(state, range.entries().size());
}

void BM_LandRangeWithoutRules(benchmark::State& state)
{
    static const int allowance = sample_allowance(moves_on_the_ground);
    measure_without_rules(state, mover_of(0, allowance), TypeIdConstants::land, allowance,
                          [](Game& game, const Mover& mover, MovementRange& range) {
                              game.unit_movement_range(*mover.unit, mover.at, {}, range);
                          });
}
BENCHMARK(BM_LandRangeWithoutRules)->Arg(0)->Unit(benchmark::kMicrosecond);

// The ship of the map the argument names, chosen once (after the map's land mover).
const Mover& ship_of(int which)
{
    static const int ground_allowance = sample_allowance(moves_on_the_ground);
    static const int allowance = sample_allowance(moves_at_sea);
    static std::array<Mover, 3> ships;
    Mover& ship = ships[size_t(which)];
    if (!ship.unit && played_game(which))
        ship = which == 1 ? strongest_unit(*played_game(which), moves_at_sea)
                          : destroyer_in_the_middle(*played_game(which), mover_of(which, ground_allowance), allowance);
    return ship;
}

void BM_NavalUnitMovementRange(benchmark::State& state)
{
    static const int allowance = sample_allowance(moves_at_sea);
    measure_range(state, ship_of(int(state.range(0))), allowance,
                  [](Game& game, const Mover& ship, MovementRange& range) {
                      game.unit_movement_range_for_ai_naval_units(*ship.unit, ship.at, true, false, range);
                  });
}
BENCHMARK(BM_NavalUnitMovementRange)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_NavalRangeWithoutRules(benchmark::State& state)
{
    static const int allowance = sample_allowance(moves_at_sea);
    measure_without_rules(state, ship_of(0), TypeIdConstants::water, allowance,
                          [](Game& game, const Mover& ship, MovementRange& range) {
                              game.unit_movement_range_for_ai_naval_units(*ship.unit, ship.at, true, false, range);
                          });
}
BENCHMARK(BM_NavalRangeWithoutRules)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qvk
