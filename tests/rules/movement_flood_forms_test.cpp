// The movement ranges and the path searches step between cells of a bordered grid and work each cell's facts
// out once; on generated maps full of costs, roads, rivers, weather, resources, units, ships and hidden units
// they answer as the same floods made step by step through the rules' public tile tests, entry by entry, and
// a game that made many of them before answers as a fresh one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <queue>
#include <string>
#include <variant>
#include <vector>

#include "fixtures/generated_campaign.h"
#include "fixtures/rules_game.h"
#include "model/weather.h"
#include "rules/paths/step_key_queue.h"
#include "support/country_ids.h"
#include "support/months_and_seasons.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace movement_flood_forms_test {

using C = CountryIdConstants;
using Kind = TypeIdConstants;
using U = UnitIdConstants;

// One taking of a flood or search: the cell it came from, the cell taken and the points used up to
// it. The defaulted equality compares the weights exactly, which holds up here because the step
// forms sum their costs as integers and turn them into floats only at the end.
struct Edge {
    MapPosition from, to;
    float weight;
    bool operator==(const Edge&) const = default;
};
using Edges = std::vector<Edge>;

// GoogleTest finds this by argument-dependent lookup when a comparison of edges fails, so it has
// to stay in the namespace of Edge. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Edge& edge, std::ostream* out)
{
    *out << "(" << edge.from.x << ", " << edge.from.y << ") to (" << edge.to.x << ", " << edge.to.y << ") at "
         << edge.weight;
}

// The entries are copied in the order the range holds them, so a comparison of two results checks
// the order of the takings as well as the cells and weights. The copy also lets a caller fill the
// same range again afterwards.
Edges edges_of(const MovementRange& range)
{
    Edges edges;
    for (const MovementRange::Entry& entry : range.entries()) edges.push_back({entry.from, entry.to, entry.weight});
    return edges;
}

// The edge number is read as a set of flags, one bit for each direction: with 4 (binary 100), bit
// 2 is set and bits 0 and 1 are not.
bool has_bit(int32_t edge_id, int bit) { return (edge_id >> bit) & 1; }

// ---------------------------------------------------------------------------------------------- the maps

// What the movement rules read besides the generated features: the whole movement cost list (some entries
// free), weather zones of every ground, sky and sea (one of frozen climate) over blocks of the map, ships on
// the seas, and hidden units under the fog of war.
void add_movement_features(Campaign& c, uint32_t seed, Options& options)
{
    // The seed is worked out in unsigned arithmetic, which wraps round on overflow. One map seed
    // therefore gives the same draws in every run, and a failing case can be repeated from the
    // seed in its message.
    fixtures::Lcg random{seed * 40503u + 7u};
    // Gives a whole number from 0 to n - 1. The remainder folds a product that is rounded up to n
    // back to 0, so that a country or a choice beyond the last one is not drawn.
    auto roll = [&](int n) { return int(random.next() * float(n)) % n; };
    c.movement_cost_list = LinkedList<int>();
    // Entries 5, 10 and 15 are free and the others cost 1 to 3: entry 1 costs 2, entry 2 costs 3
    // and entry 3 costs 1. The free ones matter because a charge of 0 is passed over in favour of
    // the next that applies.
    for (int entry = 1; entry <= 18; ++entry) c.movement_cost_list.extend(entry % 5 == 0 ? 0 : 1 + entry % 3);
    c.weather_zone_list = LinkedList<std::shared_ptr<Weather>>();
    // The list is read from 1 by i_th, so the zone made at index 4, the one of frozen climate, is
    // number 5 on the weather map.
    for (int zone = 0; zone < 6; ++zone) {
        auto weather = std::make_shared<Weather>();
        weather->primary = GroundState(zone % 3);
        weather->secondary = Sky(zone); // clear, rain or fog, snow, sandstorms, and two skies no rule charges
        weather->sea = SeaState(zone % 2);
        weather->zone = zone == 4 ? Climate::frozen : Climate::temperate;
        c.weather_zone_list.extend(weather);
    }
    c.season = SeasonConstants::winter;
    // Both switches have to be on, or the weather zones laid below and the hidden units would have
    // no effect: weather_on and zone_of_control look at the options before they read the layers.
    options.weather = true;
    options.fog_of_war = true;
    const int width = c.tile_map.width(), height = c.tile_map.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Blocks are five columns wide and four rows high, by integer division. The cell (12,
            // 9) lies in block 2 * 3 + 2 = 8, and 8 % 7 gives it zone 1. The remainder keeps the
            // numbers within 0 to 6, which are no zone and the six zones of the list.
            const int block = (x / 5) * 3 + y / 4;
            c.weather_map.put(block % 7, x, y); // 0: no zone
            Tile& tile = *c.tile_map.write(x, y);
            // The draw is made only for water cells, because the type is tested first. Changing
            // the order of these conditions, or adding a draw anywhere in the loop, shifts all
            // later draws and so gives another map for the same seed.
            if (tile.type_id == Kind::water && roll(25) == 0) {
                const int owner = 1 + roll(6);
                auto ship = fixtures::unit(*c.country_array.item(owner), roll(2) == 0 ? U::destroyer : U::sub, "Ship");
                c.unit_map.put(ship, x, y);
            }
            // This comes after the ship is put down, so that a ship just placed can be hidden as
            // well as the units the generated map already had. About one unit in three is hidden.
            if (c.unit_map.item(x, y) && roll(3) == 0) c.fog_of_war_map.put(Fog::hidden, x, y);
        }
    }
}

// A larger stride means fewer starts: a map of 256 by 128 has 32768 cells, so a stride of 997
// samples at most 33 of one kind, besides those on the frame.
struct MapCase {
    int width, height;
    uint32_t seed;
    int stride; // how sparsely the starts are sampled
};
// The order matters, since later tests pick cases by index: the first for floods of more than 1500
// takings, the last for the changes made between floods.
constexpr std::array<MapCase, 4> map_cases = {
    {{256, 128, 12345u, 997}, {38, 22, 7u, 13}, {37, 23, 31u, 11}, {64, 40, 99u, 101}}};

// The game is made before the movement features because these switch the game's own options. The
// campaign is shared with the game, so what is laid on it afterwards is seen by the rules too.
std::unique_ptr<Game> movement_game(const MapCase& m)
{
    auto campaign = fixtures::generated_campaign(m.width, m.height, m.seed);
    fixtures::add_generated_features(*campaign, m.seed);
    campaign->country_array.item(C::first_minor + 3)->activation = 0;
    auto game = fixtures::game_of(campaign);
    add_movement_features(*campaign, m.seed, *game->options);
    return game;
}

// Every `stride`-th cell of a kind, column by column, and cells on the frame of the map, where the floods
// walk with the map's own bounds.
std::vector<MapPosition> starts_of(const Game& game, TypeId kind, int stride)
{
    // The count goes up only at cells of the wanted kind, as the type is tested before it. With a
    // stride of 13, the cells of that kind numbered 0, 13, 26 and so on are taken, wherever they
    // lie.
    std::vector<MapPosition> cells;
    int count = 0;
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y)
            if (game.tile_at(x, y).type_id == kind && count++ % stride == 0) cells.emplace_back(x, y);
    // The left and right columns are sampled at a step of at least 5, which also keeps the loop
    // moving on a very low map. A height of 22 gives a step of 7 and the rows 0, 7, 14 and 21. A
    // frame cell that the stride took already is listed twice, which only repeats a start.
    for (int y = 0; y < game.map_height; y += std::max(5, game.map_height / 3)) {
        if (game.tile_at(0, y).type_id == kind) cells.emplace_back(0, y);
        if (game.tile_at(game.map_width - 1, y).type_id == kind) cells.emplace_back(game.map_width - 1, y);
    }
    // The bottom row is sampled in the same way: a width of 38 gives a step of 9 and the columns
    // 0, 9, 18, 27 and 36.
    for (int x = 0; x < game.map_width; x += std::max(7, game.map_width / 4))
        if (game.tile_at(x, game.map_height - 1).type_id == kind) cells.emplace_back(x, game.map_height - 1);
    return cells;
}

// ---------------------------------------------------------------------------------------------- the step forms

int32_t entry(const Game& game, int number) { return game.campaign->movement_cost_list.i_th(number); }

// Two hostile units of the mover's surface next to the cell, both of countries at war, unless one unit of
// that surface next to it is hidden.
int32_t zone_of_control(const Game& game, const Unit& unit, const MapPosition& q, bool count_enemy_units)
{
    // The mover's own country is asked first: unless it is at war, no unit around the cell costs
    // it anything.
    if (game.campaign->country_array.item(unit.country_id)->activation != Country::at_war) return 0;
    if (!game.adjacent_units(2, q, unit.type_id, unit.type_id, count_enemy_units, true)) return 0;
    if (game.options->fog_of_war && game.adjacent_hidden_unit(q, unit.type_id, unit.type_id, Fog::hidden)) return 0;
    return entry(game, MovementCostEntry::zone_of_control);
}

// Gives the weather a unit is charged for on the cell, or null when there is none to charge: the
// option is off, the cell has no zone, there is no mover, or the mover has exactly one action
// point. Zone 0 has to be turned away before the list is read, as its entries count from 1. The
// pointer is borrowed from the campaign's list.
const Weather* weather_on(const Game& game, const MapPosition& q, const Unit* unit)
{
    const int32_t zone = game.campaign->weather_map.item(q.x, q.y);
    if (!game.options->weather || zone == 0 || !unit || unit->action_points == 1) return nullptr;
    return game.campaign->weather_zone_list.i_th(zone).get();
}

// A river counts as open when the weather is off or the cell has no zone, and as closed when its
// ground or its climate is frozen. Unlike weather_on this does not ask about the unit, so a frozen
// river is free also in the range of the side not to move and for a unit with one action point.
bool river_runs_open(const Game& game, const MapPosition& at)
{
    const int32_t zone = game.campaign->weather_map.item(at.x, at.y);
    if (!game.options->weather || zone == 0) return true;
    const Weather& weather = *game.campaign->weather_zone_list.i_th(zone);
    return !(weather.primary == GroundState::frozen || weather.zone == Climate::frozen);
}

// The step of a unit's own movement range, or of the range of the side not to move (no weather).
int32_t range_step_cost(const Game& game, const Unit& unit, bool own, const MapPosition& p, const MapPosition& q,
                        int direction)
{
    const Campaign& c = *game.campaign;
    const Tile& tile = game.tile_at(q);
    const int back = opposite_direction(direction);
    // The cost is kept in two parts: the base is paid on every step, while the cancellable part
    // falls away when the unit comes in along a road.
    int32_t base = tile.movement_cost, cancellable = 0;
    const Terrain* terrain = c.terrain_map.item(q.x, q.y).get();
    // Terrain that costs something shuts out the weather, so the two are never added up. Terrain
    // of cost 0 is treated as if there were none, and the weather is looked at instead.
    if (terrain && terrain->movement_cost != 0) {
        cancellable = terrain->movement_cost;
    } else if (const Weather* weather = own ? weather_on(game, q, &unit) : nullptr) {
        const bool land = unit.type_id == Kind::land;
        const std::array<std::pair<bool, int>, 6> cases = {{
            {land && weather->primary == GroundState::mud, MovementCostEntry::mud},
            {land && weather->primary == GroundState::frozen, MovementCostEntry::frozen_ground},
            {land && weather->secondary == Sky::rain_fog, MovementCostEntry::rain_or_fog},
            {land && weather->secondary == Sky::snow, MovementCostEntry::snow},
            {land && weather->secondary == Sky::sandstorms, MovementCostEntry::sandstorms},
            {unit.type_id == Kind::water && weather->sea == SeaState::storms, MovementCostEntry::storms},
        }};
        // Only the first case that holds and has a cost is charged. A free entry is skipped rather
        // than ending the loop: if frozen ground is free and snow costs 2, a land unit on frozen
        // ground in snow pays 2. Storms go to the base, so no road can cancel them.
        for (const auto& [holds, number] : cases) {
            if (!holds || entry(game, number) == 0) continue;
            (number == MovementCostEntry::storms ? base : cancellable) += entry(game, number);
            break;
        }
    }
    // The road counts only if the entered cell's own road has an edge back towards the cell left;
    // the road on the cell left is not asked. With a base of 1, terrain of 3 and a zone of control
    // of 2, the step costs 6 across country and 3 by road, since the zone of control is still
    // paid.
    const Terrain* road = c.road_map.item(q.x, q.y).get();
    int32_t cost =
        base + zone_of_control(game, unit, q, own) + (road && has_bit(road->edge_id, back) ? 0 : cancellable);
    // A river costs only on the given edge of its cell, while it runs open and where the tile does
    // not match the unit's alignment. The tile tested is the one the river lies on, which is not
    // always the one entered.
    auto river_costs = [&](const MapPosition& at, int bit) {
        const Terrain* river = c.river_map.item(at.x, at.y).get();
        return river && !game.unit_tile_alignment_match(unit, game.tile_at(at)) && river_runs_open(game, at) &&
               has_bit(river->edge_id, bit);
    };
    // The shared edge is looked at from both sides, as the back direction on the entered cell and
    // as the forward direction on the cell left. Where both cells carry a river on it, the step
    // pays the river entry twice.
    if (river_costs(q, back)) cost += entry(game, MovementCostEntry::river);
    if (river_costs(p, direction)) cost += entry(game, MovementCostEntry::river);
    return cost;
}

// A value for each cell of the game's map.
template <class T>
struct CellsOf {
    // The values start out value-initialized, so a cell not written yet reads as T's default. T
    // cannot be bool, because at() returns a plain reference, which a vector of bool does not
    // give.
    explicit CellsOf(const Game& game) : width(game.map_width), values(size_t(game.map_width * game.map_height)) {}
    // Cells lie row by row: with a width of 38, the cell (3, 2) is at 2 * 38 + 3 = 79. The checked
    // read throws past the end of the vector, but an x beyond the row would land in the next row
    // unnoticed.
    T& at(const MapPosition& p) { return values.at(size_t(p.y * width + p.x)); }
    int width;
    std::vector<T> values;
};

// Breadth-first from the start, a cell queued again by a strictly cheaper route, every taking listed (the
// movers here are ground units and ships, whose every taking counts).
template <class StepCost, class Queueable>
Edges range_by_step_tests(const Game& game, const MapPosition& start, const std::vector<MapPosition>& pre_marked,
                          StepCost&& step_cost, Queueable&& queueable)
{
    // The work maps are local, so each run of the step form starts with nothing kept from an
    // earlier one. That makes it a fair measure for floods that do carry work over.
    FloodWork work;
    work.reset(game.map_width, game.map_height);
    CellsOf<MapPosition> from(game);
    // Marked cells go in before the walk and count as visited from the start. The start itself is
    // queued without any test, so it is taken even when it is one of them.
    for (const MapPosition& marked : pre_marked) work.visited_map.put(1, marked);
    // The start is its own origin, so the first edge listed runs from the start to itself.
    from.at(start) = start;
    work.queue.push(start);
    Edges edges;
    while (!work.queue.empty()) {
        const MapPosition p = work.queue.pop();
        work.visited_map.put(1, p);
        // Points and origin are read when the cell is taken, not when it was queued. A cell queued
        // twice before its first taking is therefore listed twice with the later, cheaper route,
        // and the floods compared with this have to do the same.
        const int32_t points = work.distance_map.item(p);
        edges.push_back({from.at(p), p, float(points)});
        // The order in which the neighbours are walked decides the order of the queue, and with it
        // the order of the edges. Another walk would reach the same cells but fail the comparison.
        walk_neighbours(p.x, p.y, game.map_width, game.map_height, NeighbourBounds::playable, adjacency_walk,
                        [&](int nx, int ny, int direction) {
                            const MapPosition q(nx, ny);
                            // The cost is worked out for every neighbour, also for those the test
                            // then turns down, because the test needs it as an argument.
                            const int32_t cost = step_cost(p, q, direction);
                            // The test comes before the writes below, since it needs the points
                            // and marks of earlier routes to judge the new one. The points are
                            // passed before the visited map here, while the path searches pass
                            // them the other way round; both have the same type, so a swap would
                            // still compile.
                            if (!queueable(cost, p, q, work.distance_map.map(), work.visited_map.map())) return;
                            work.visited_map.put(1, q);
                            work.queue.push(q);
                            work.distance_map.put(points + cost, q);
                            from.at(q) = p;
                        });
    }
    return edges;
}

// The greedy best-first search through the public tile tests: the open list by the single step's cost, of
// equal costs the one queued first; the fallback list first listed, first taken.
template <class StepCost, class QueueTest, class ListTest, class Records>
Edges search_by_step_tests(const Game& game, NeighbourBounds bounds, const MapPosition& start,
                           const MapPosition& target, StepCost&& step_cost, QueueTest&& queue_test,
                           ListTest&& list_test, Records&& records)
{
    // With std::greater the priority queue gives the smallest key first. The heap alone does not
    // keep equal keys in order, so a running number breaks ties: keys 2, 1, 1 queued in that order
    // come out as the second, the third and then the first.
    struct Open {
        float key;
        uint64_t order;
        MapPosition at;
        bool operator>(const Open& other) const { return key > other.key || (key == other.key && order > other.order); }
    };
    std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
    WorkMap visited, cost_map, marks;
    visited.reset(game.map_width, game.map_height);
    cost_map.reset(game.map_width, game.map_height);
    marks.reset(game.map_width, game.map_height);
    Map<float> target_distance(game.map_width, game.map_height);
    CellsOf<MapPosition> from(game);
    // Taken cells stay in the list and only the head moves on, so the list is empty when the head
    // has reached its size.
    std::vector<MapPosition> fallback;
    size_t head = 0;
    uint64_t order = 0;
    // The queue test is handed this map, so the start's own distance has to stand in it before the
    // first neighbours are tested.
    target_distance.put(game.calculate_distance_between_positions(start, target), start.x, start.y);
    from.at(start) = start;
    open.push({0.0f, order++, start});
    Edges edges;
    while (!open.empty() || head != fallback.size()) {
        MapPosition c;
        // The fallback list is used only while the open list is empty. As soon as a cell taken
        // from it queues a neighbour, the open list goes first again.
        if (!open.empty()) {
            c = open.top().at;
            open.pop();
        } else {
            c = fallback[head++];
            // Clearing the mark lets the cell be listed again, should a later step reach it anew.
            marks.put(0, c);
        }
        visited.put(1, c);
        const MapPosition before = from.at(c);
        // A taking that is not recorded still has its neighbours walked, so the search goes on
        // through such a cell and only the edge is left out.
        if (records(c, before)) edges.push_back({before, c, float(cost_map.item(c))});
        // The search ends here, after the target's taking could be recorded. The test lies outside
        // that condition, so it also ends when the target's edge was left out.
        if (c == target) break;
        walk_neighbours(c.x, c.y, game.map_width, game.map_height, bounds, adjacency_walk,
                        [&](int nx, int ny, int direction) {
                            const MapPosition n(nx, ny);
                            const int32_t cost = step_cost(c, n, direction);
                            // The list test is asked only when the queue test has failed, so a
                            // cell goes to one of the two lists at most in a step. When both fail,
                            // nothing about the neighbour is written.
                            const bool queue = queue_test(cost, c, n, visited.map(), cost_map.map(), target_distance);
                            if (!queue) {
                                if (!list_test(cost, c, n, visited.map(), cost_map.map())) return;
                                // The mark keeps a cell from standing in the fallback list twice.
                                // A cell already listed is not added again, yet the writes below
                                // still give it the new cost and origin, and these are what its
                                // later taking reads.
                                if (marks.item(n) == 0) {
                                    fallback.push_back(n);
                                    marks.put(1, n);
                                }
                            }
                            visited.put(1, n);
                            // The map holds the cost of the whole route, which is what the edges
                            // report, while the open list below is keyed by this one step alone.
                            // After a route that cost 7, a step of 2 writes 9 here and is queued
                            // under 2.
                            cost_map.put(cost_map.item(c) + cost, n);
                            target_distance.put(game.calculate_distance_between_positions(n, target), nx, ny);
                            from.at(n) = c;
                            if (queue) open.push({float(cost), order++, n});
                        });
    }
    return edges;
}

// Keeping off its own units, a search records no taking of or from a cell with a unit but the enemy's.
auto records_keeping_off(const Game& game, const MapPosition& start, bool keep_off)
{
    // The start is copied, but the game is held by reference, so the returned test must not
    // outlive the game.
    return [&game, start, keep_off](const MapPosition& c, const MapPosition& before) {
        auto clear = [&](const MapPosition& at) {
            const Unit* standing = game.campaign->unit_map.item(at.x, at.y).get();
            // The start counts as clear whoever stands on it, as the mover may well be there
            // itself. An enemy unit leaves a cell clear too, so only units that are not the
            // enemy's keep a taking out.
            return at == start || !standing || game.enemy_unit(*standing);
        };
        return !keep_off || (clear(c) && clear(before));
    };
}

// A unit's own movement range, or the range of the side not to move, through the public step tests.
Edges movement_range_by_step_tests(const Game& game, const Unit& unit, const MapPosition& start,
                                   const std::vector<MapPosition>& pre_marked, bool own)
{
    // The one switch has to pick the step cost and the tile test together. When it is off, the
    // cost leaves out the weather and counts the units next to a cell for the other side.
    return range_by_step_tests(
        game, start, pre_marked,
        [&](const MapPosition& p, const MapPosition& q, int direction) {
            return range_step_cost(game, unit, own, p, q, direction);
        },
        [&](int32_t cost, const MapPosition& p, const MapPosition& q, const Map<int32_t>& points,
            const Map<int32_t>& visited) {
            return own ? game.queueable_unit_movement_tile(unit, cost, p, q, points, visited)
                       : game.queueable_unit_movement_tile_for_ai_enemy_units(unit, cost, p, q, points, visited);
        });
}

// The computer's naval range through the public tile test: tile costs and zones of control only.
Edges naval_range_by_step_tests(const Game& game, const Unit& unit, const MapPosition& start,
                                bool avoid_enemy_resources, bool avoid_enemy_ships)
{
    // Neither the cell left nor the direction is used, because terrain, weather and rivers are not
    // charged in this form. No cells are marked beforehand.
    return range_by_step_tests(
        game, start, {},
        [&](const MapPosition&, const MapPosition& q, int) {
            return game.tile_at(q).movement_cost + zone_of_control(game, unit, q, true);
        },
        [&](int32_t cost, const MapPosition& p, const MapPosition& q, const Map<int32_t>& points,
            const Map<int32_t>& visited) {
            return game.queueable_unit_movement_tile_for_naval_units(unit, cost, p, q, points, visited,
                                                                     avoid_enemy_resources, avoid_enemy_ships);
        });
}

// The land path search through the public tile tests and step cost.
Edges land_path_by_step_tests(const Game& game, const MapPosition& start, const MapPosition& target, const Unit* mover,
                              const PathAndRangeCalculations::LandPathSwitches& with)
{
    // The switch to avoid friendly units goes to three places: the queue test, the list test and
    // the recording of takings. All three must be given the same value the search under test gets,
    // or the edges would differ without any difference in the rules.
    return search_by_step_tests(
        game, NeighbourBounds::playable, start, target,
        [&](const MapPosition& c, const MapPosition& n, int direction) {
            return game.land_path_step_cost(c, n, direction, mover, with);
        },
        [&](int32_t cost, const MapPosition& c, const MapPosition& n, const Map<int32_t>& visited,
            const Map<int32_t>& costs, const Map<float>& distances) {
            return game.queueable_land_path_tile(cost, c, n, target, visited, costs, distances,
                                                 with.avoid_friendly_units, with.allow_neutral_tiles);
        },
        [&](int32_t cost, const MapPosition& c, const MapPosition& n, const Map<int32_t>& visited,
            const Map<int32_t>& costs) {
            return game.listable_land_path_tile(cost, c, n, visited, costs, with.avoid_friendly_units,
                                                with.allow_neutral_tiles);
        },
        records_keeping_off(game, start, with.avoid_friendly_units));
}

// A mover of the cell's owner (or of a country at war, on the sea) with the action points given.
std::shared_ptr<Unit> mover_on(Game& game, const MapPosition& at, int type, int action_points)
{
    // Sea tiles belong to no country that could own a unit, so a ship there is made German. The
    // unit is not put on the map; the floods are told the start separately.
    const Tile& tile = game.tile_at(at);
    const int owner = tile.country_id == C::sea ? C::germany : tile.country_id;
    auto unit = fixtures::unit(*game.campaign->country_array.item(owner), type, "Mover");
    unit->action_points = action_points;
    return unit;
}

// ---------------------------------------------------------------------------------------------- the tests

TEST(MovementFloodForms, MovementRangesAreThoseOfTheStepTests)
{
    for (const MapCase& m : map_cases) {
        auto game = movement_game(m);
        int ranges = 0;
        for (const TypeId kind : {Kind::land, Kind::water}) {
            const std::vector<MapPosition> starts = starts_of(*game, kind, m.stride);
            for (size_t s = 0; s < starts.size(); ++s) {
                const MapPosition start = starts[s];
                // The side to move alternates from start to start, so that movers are met both in
                // their own turn and in the other side's.
                game->campaign->axis_turn = s % 2 == 0;
                const bool ship = kind == Kind::water;
                // Action points run from 4 to 10. On land, start 9 gets a tank group, as 9 % 3 is
                // 0, with 4 + 9 % 7 = 6 points.
                auto unit = mover_on(*game, start, ship ? U::destroyer : (s % 3 == 0 ? U::tank_group : U::corps),
                                     4 + int(s % 7));
                // Every fourth start has two cells marked beforehand: the next start in the list,
                // going round to the first at the end, and the cell in row 1 of its own column.
                const std::vector<MapPosition> pre_marked =
                    s % 4 == 0 ? std::vector<MapPosition>{starts[(s + 1) % starts.size()], MapPosition(start.x, 1)}
                               : std::vector<MapPosition>{};
                for (const bool own : {true, false}) {
                    MovementRange fast;
                    if (own)
                        game->unit_movement_range(*unit, start, pre_marked, fast);
                    else
                        game->unit_movement_range_for_ai_enemy_units(*unit, start, pre_marked, fast);
                    const Edges expected = movement_range_by_step_tests(*game, *unit, start, pre_marked, own);
                    ASSERT_EQ(edges_of(fast), expected)
                        << "seed " << m.seed << ", from (" << start.x << ", " << start.y << "), own " << own;
                    ++ranges;
                }
                if (!ship) continue;
                // The two switches are always opposite here, one on and the other off. The
                // settings with both on and both off come up in the test of the changes between
                // floods.
                for (const bool avoid : {false, true}) {
                    MovementRange fast;
                    game->unit_movement_range_for_ai_naval_units(*unit, start, avoid, !avoid, fast);
                    const Edges expected = naval_range_by_step_tests(*game, *unit, start, avoid, !avoid);
                    ASSERT_EQ(edges_of(fast), expected) << "seed " << m.seed << ", ship from (" << start.x << ", "
                                                        << start.y << "), avoiding resources " << avoid;
                }
            }
        }
        // Each start adds two ranges to this count, so at least four starts are needed. Without
        // the check, a map with hardly any cells to sample would pass unnoticed.
        EXPECT_GE(ranges, 8) << "seed " << m.seed;
    }
}

// Calls change(cell, n) for the cells up to six columns and three rows from the start (within the frame of the
// map), the start excepted, n counting them from 0.
template <class Change>
void for_cells_around(const Game& game, const MapPosition& start, Change&& change)
{
    // Numbers depend only on the start and the size of the map, so a change made again meets the
    // same cells under the same numbers. Well inside the map there are 13 * 7 - 1 = 90 cells,
    // numbered 0 to 89; near the frame there are fewer.
    int n = 0;
    for (int y = std::max(start.y - 3, 1); y <= std::min(start.y + 3, game.map_height - 2); ++y)
        for (int x = std::max(start.x - 6, 1); x <= std::min(start.x + 6, game.map_width - 2); ++x)
            if (!(x == start.x && y == start.y)) change(MapPosition(x, y), n++);
}

// The countries other than the mover's that own (or, with `controllers`, control) the cells around the start.
std::vector<Country*> countries_around(const Game& game, const MapPosition& start, const Unit& mover, bool controllers)
{
    // Each country is listed once however many cells it holds. The callers switch a property back
    // and forth, so a country listed twice would end up as it began.
    std::vector<Country*> countries;
    for_cells_around(game, start, [&](const MapPosition& at, int) {
        const int id = controllers ? game.tile_at(at).control_id : game.tile_at(at).country_id;
        Country* country = game.campaign->country_array.item(id).get();
        if (id != mover.country_id && id != C::sea &&
            std::find(countries.begin(), countries.end(), country) == countries.end())
            countries.push_back(country);
    });
    return countries;
}

// Anything but war turns to war first. A country that began with an activation of 0 goes to war
// and then to 40, so making the change twice does not bring back the first value, only the state
// of not being at war.
void make_peace_or_war(Country& country)
{
    country.activation = country.activation == Country::at_war ? 40 : Country::at_war;
}

// Every alignment but the axis turns into the axis, so one that is neither axis nor allied does
// not come back on the second change.
Alignment other_alignment(Alignment alignment)
{
    using A = PoliticalAlignmentConstants;
    return alignment == A::axis ? A::allied : A::axis;
}

// The range of a mover once more after a change around it: a flood takes up the plain cells an earlier flood
// met as it left them only while nothing those cells' facts depend on changed. Each change (made again, it
// changes the cells once more) is made between two floods of the same form, for the same mover and then for
// another of its country, and must reach some of the ranges; every range after it is that of the step tests.
TEST(MovementFloodForms, PlainCellsOfEarlierFloodsFollowEveryChange)
{
    // The changes are plain function pointers, so the lambdas in the list may not capture anything
    // and have to work from their arguments. The name goes into the failure messages.
    struct Change {
        const char* name;
        void (*make)(Game& game, const MapPosition& start, const Unit& mover);
    };
    const std::vector<Change> changes = {
        {"units put around or taken away",
         [](Game& game, const MapPosition& start, const Unit& mover) {
             for_cells_around(game, start, [&](const MapPosition& at, int n) {
                 // Every fifth cell is switched: a unit there goes, an empty cell gets one. Made
                 // again, the change takes away what it put, so the floods meet both directions of
                 // it. Units go through the game's own methods here, not straight into the map
                 // layer.
                 if (n % 5 != 0) return;
                 if (game.has_unit(at)) return game.remove_unit(at);
                 const int owner = mover.country_id == C::uk ? C::france : C::uk;
                 auto unit = fixtures::unit(*game.campaign->country_array.item(owner),
                                            game.tile_at(at).type_id == Kind::water ? U::destroyer : U::corps, "Other");
                 game.add_unit(unit, at);
             });
         }},
        {"tiles change hands",
         [](Game& game, const MapPosition& start, const Unit&) {
             for_cells_around(game, start, [&](const MapPosition& at, int n) {
                 // Every third land cell goes to one of two minor countries, and to the other one
                 // if the first holds it already. Cells with an even number are also controlled by
                 // the new owner; the odd ones come under neutral control.
                 if (n % 3 != 0 || game.tile_at(at).type_id == Kind::water) return;
                 const int other =
                     game.tile_at(at).country_id == C::first_minor + 8 ? C::first_minor : C::first_minor + 8;
                 game.campaign->write_tile_holders(at.x, at.y, other, n % 2 == 0 ? other : C::neutral);
             });
         }},
        {"the owners around make peace or go to war",
         [](Game& game, const MapPosition& start, const Unit& mover) {
             for (Country* owner : countries_around(game, start, mover, false)) make_peace_or_war(*owner);
         }},
        {"the mover's country makes peace or goes to war",
         [](Game& game, const MapPosition&, const Unit& mover) {
             make_peace_or_war(*game.campaign->country_array.item(mover.country_id));
         }},
        {"the controllers around change sides",
         [](Game& game, const MapPosition& start, const Unit& mover) {
             for (Country* controller : countries_around(game, start, mover, true))
                 controller->alignment = other_alignment(controller->alignment);
         }},
        {"the weather switched",
         [](Game& game, const MapPosition&, const Unit&) { game.options->weather = !game.options->weather; }},
        {"the weather zones redrawn",
         [](Game& game, const MapPosition& start, const Unit&) {
             // Cells of no zone come under zones that charge land units (3) and ships (2).
             for_cells_around(game, start, [&](const MapPosition& at, int n) {
                 // Even cells move on by two zones and odd ones by three, round through 0: zone 5
                 // becomes 0 on an even cell and 1 on an odd one. Cells thus also lose their zone,
                 // and the change made twice does not undo itself.
                 game.campaign->weather_map.put((game.campaign->weather_map.item(at.x, at.y) + 2 + n % 2) % 7, at.x,
                                                at.y);
             });
         }},
        {"resources put on the water and by it, or taken away",
         [](Game& game, const MapPosition& start, const Unit&) {
             for_cells_around(game, start, [&](const MapPosition& at, int n) {
                 // On every fourth cell a resource is taken away by putting the null pointer, or a
                 // new one is laid: a port where the number divides by 8, a city at the ones
                 // between.
                 if (n % 4 != 0) return;
                 std::shared_ptr<Resource> resource;
                 if (!game.campaign->resource_map.item(at.x, at.y)) {
                     resource = std::make_shared<Resource>();
                     resource->id = n % 8 == 0 ? ResourceIdConstants::port : ResourceIdConstants::city;
                     resource->strength = 5;
                 }
                 game.campaign->resource_map.put(resource, at.x, at.y);
             });
         }},
        {"terrain, roads and rivers laid or taken away",
         [](Game& game, const MapPosition& start, const Unit&) {
             for_cells_around(game, start, [&](const MapPosition& at, int n) {
                 Campaign& c = *game.campaign;
                 // Lays the feature where the layer has none and puts null where it has one. A
                 // feature that came with the map is taken away too, and the next round puts the
                 // test's own in its place.
                 auto toggle = [&](Map<std::shared_ptr<Terrain>>& layer, std::shared_ptr<Terrain> laid) {
                     layer.put(layer.item(at.x, at.y) ? nullptr : std::move(laid), at.x, at.y);
                 };
                 // Remainders 0 and 2 both work on the terrain layer but on different cells, so
                 // impassable and merely costly terrain can stand side by side. Roads and rivers
                 // are laid with 0xFF, bits 0 to 7 all set, so that they do not depend on the
                 // direction of the step.
                 if (n % 6 == 0) toggle(c.terrain_map, fixtures::feature(1, 0, impassable_terrain_cost));
                 if (n % 6 == 2) toggle(c.terrain_map, fixtures::feature(1, 0, 2));
                 if (n % 6 == 3) toggle(c.road_map, fixtures::feature(2, 0xFF, 0));
                 if (n % 6 == 4) toggle(c.river_map, fixtures::feature(3, 0xFF, 0));
             });
         }},
    };
    // The two naval forms have to stay last, as the code below asks for both of them with a
    // comparison against the first.
    enum class Form { own, exchanged, naval, naval_avoiding };
    for (const Change& change : changes) {
        // Each kind of change gets a new game, but within it the changes pile up over all starts
        // and forms. Later ranges are thus worked out on a map altered many times.
        auto game = movement_game(map_cases[3]);
        int reached = 0, ranges = 0;
        for (const TypeId kind : {Kind::land, Kind::water}) {
            const std::vector<MapPosition> starts = starts_of(*game, kind, 37);
            for (size_t s = 0; s < starts.size() && s < 6; ++s) {
                const MapPosition start = starts[s];
                const bool ship = kind == Kind::water;
                // Both movers are made before any change, so they belong to the country that owned
                // the tile then, and tiles that change hands later do not alter that. Their types
                // or action points differ, so the second flood cannot simply repeat the first.
                auto unit = mover_on(*game, start, ship ? U::destroyer : U::corps, 5);
                auto second = mover_on(*game, start, ship ? U::destroyer : U::tank_group, 6);
                game->campaign->axis_turn = game->campaign->country_array.item(unit->country_id)->alignment ==
                                            PoliticalAlignmentConstants::axis;
                for (const Form form : {Form::own, Form::exchanged, Form::naval, Form::naval_avoiding}) {
                    if (!ship && (form == Form::naval || form == Form::naval_avoiding)) continue;
                    // Runs the flood under test first and the step form second, on the same state
                    // of the game, and gives back the edges for the comparison before and after
                    // the change.
                    auto range_of = [&](const Unit& mover) {
                        MovementRange fast;
                        const bool avoiding = form == Form::naval_avoiding;
                        if (form == Form::own) game->unit_movement_range(mover, start, {}, fast);
                        if (form == Form::exchanged)
                            game->unit_movement_range_for_ai_enemy_units(mover, start, {}, fast);
                        if (form >= Form::naval)
                            game->unit_movement_range_for_ai_naval_units(mover, start, avoiding, avoiding, fast);
                        const Edges expected =
                            form >= Form::naval
                                ? naval_range_by_step_tests(*game, mover, start, avoiding, avoiding)
                                : movement_range_by_step_tests(*game, mover, start, {}, form == Form::own);
                        // An ASSERT would return without a value, which a lambda that gives back
                        // edges does not allow, so a mismatch is noted and the test goes on.
                        EXPECT_EQ(edges_of(fast), expected)
                            << change.name << ", form " << int(form) << ", from (" << start.x << ", " << start.y << ")";
                        return edges_of(fast);
                    };
                    // This first range is needed for more than the comparison: it lets the game
                    // meet the cells in their old state, so that anything kept too long would show
                    // in the range after the change.
                    const Edges before = range_of(*unit);
                    change.make(*game, start, *unit);
                    // Counts the ranges the change really altered. At 0 the comparisons would pass
                    // without having tested anything, which the check at the end rules out.
                    reached += range_of(*unit) != before;
                    range_of(*second);
                    ++ranges;
                }
            }
        }
        EXPECT_GT(reached, 0) << change.name << ": the change reaches none of the " << ranges << " ranges";
    }
}

// Ranges of thousands of takings, the first floods of a new game: more than the floods' queue holds at first.
TEST(MovementFloodForms, RangesOfThousandsOfTakingsAreThoseOfTheStepTests)
{
    auto game = movement_game(map_cases[0]);
    // Tries start after start, checking every range against its step form, and stops as soon as
    // one has more than 1500 takings. If none gets there, the longest found is given back and the
    // size checks below fail.
    auto longest = [&](TypeId kind, auto&& range_of) {
        Edges best;
        for (const MapPosition& start : starts_of(*game, kind, 61)) {
            Edges edges = range_of(start);
            if (edges.size() > best.size()) best = std::move(edges);
            if (best.size() > 1500) break;
        }
        return best;
    };
    const Edges land = longest(Kind::land, [&](const MapPosition& start) {
        auto unit = mover_on(*game, start, U::corps, 40);
        MovementRange fast;
        game->unit_movement_range(*unit, start, {}, fast);
        const Edges expected = movement_range_by_step_tests(*game, *unit, start, {}, true);
        EXPECT_EQ(edges_of(fast), expected) << "from (" << start.x << ", " << start.y << ")";
        return edges_of(fast);
    });
    EXPECT_GT(land.size(), 1500u);
    const Edges sea = longest(Kind::water, [&](const MapPosition& start) {
        auto unit = mover_on(*game, start, U::destroyer, 40);
        MovementRange fast;
        game->unit_movement_range_for_ai_naval_units(*unit, start, false, false, fast);
        const Edges expected = naval_range_by_step_tests(*game, *unit, start, false, false);
        EXPECT_EQ(edges_of(fast), expected) << "ship from (" << start.x << ", " << start.y << ")";
        return edges_of(fast);
    });
    EXPECT_GT(sea.size(), 1500u);
}

TEST(MovementFloodForms, LandPathSearchesAreThoseOfTheStepTests)
{
    for (const MapCase& m : map_cases) {
        auto game = movement_game(m);
        const std::vector<MapPosition> starts = starts_of(*game, Kind::land, m.stride);
        for (size_t s = 0; s < starts.size(); ++s) {
            // The target may be the start itself: with 9 starts, case 1 gives (7 + 3) % 9 = 1.
            // Such a search ends with its first taking.
            const MapPosition start = starts[s], target = starts[(s * 7 + 3) % starts.size()];
            game->campaign->axis_turn = s % 2 == 1;
            auto unit = mover_on(*game, start, U::corps, 5);
            PathAndRangeCalculations::LandPathSwitches with;
            // The switches follow remainders by different divisors, so that they come up in many
            // combinations as the case number grows.
            with.river_crossing_costs = s % 2 == 0;
            with.terrain_costs = s % 3 != 0;
            with.zone_of_control_costs = s % 4 < 2;
            with.avoid_friendly_units = s % 5 < 2;
            with.allow_neutral_tiles = s % 3 == 1;
            // The search must also work with no mover. Those cases have numbers such as 5 and 11,
            // odd and with a remainder of 2 by 3, so they always run without river costs, with
            // terrain costs and without neutral tiles.
            const Unit* mover = s % 6 == 5 ? nullptr : unit.get();
            MovementRange fast;
            game->land_path_search(start, target, mover, with, fast);
            const Edges expected = land_path_by_step_tests(*game, start, target, mover, with);
            ASSERT_EQ(edges_of(fast), expected) << "seed " << m.seed << ", from (" << start.x << ", " << start.y
                                                << ") to (" << target.x << ", " << target.y << "), case " << s;
        }
    }
}

TEST(MovementFloodForms, NavalAndConvoyPathSearchesAreThoseOfTheStepTests)
{
    for (const MapCase& m : map_cases) {
        auto game = movement_game(m);
        const std::vector<MapPosition> starts = starts_of(*game, Kind::water, m.stride);
        for (size_t s = 0; s < starts.size(); ++s) {
            const MapPosition start = starts[s], target = starts[(s * 5 + 1) % starts.size()];
            game->campaign->axis_turn = s % 2 == 0;
            auto unit = mover_on(*game, start, s % 2 == 0 ? U::destroyer : U::amphibious_transport, 6);
            // Each pair of cells is searched twice. A convoy search has no mover, avoids nothing
            // and pays no zones of control, and it walks with the bounds of a convoy route in
            // place of the playable ones.
            for (const bool convoy : {false, true}) {
                PathAndRangeCalculations::NavalAvoidance avoid;
                avoid.enemy_resources = !convoy && s % 2 == 0;
                avoid.enemy_land_units = !convoy && s % 3 == 0;
                avoid.enemy_naval_units = !convoy && s % 4 < 2;
                avoid.friendly_units = !convoy && s % 5 < 2;
                const bool zone_of_control_costs = !convoy && s % 3 != 1;
                const Unit* mover = convoy || s % 7 == 6 ? nullptr : unit.get();
                MovementRange fast;
                game->naval_path_search(start, target, mover, zone_of_control_costs, avoid, convoy, fast);
                const Edges expected = search_by_step_tests(
                    *game, convoy ? NeighbourBounds::convoy_route : NeighbourBounds::playable, start, target,
                    [&](const MapPosition&, const MapPosition& n, int) {
                        int32_t cost = game->tile_at(n).movement_cost;
                        if (convoy) return cost;
                        // Without a mover this gives null, so the condition below reads the
                        // mover's type only when there is one.
                        const Weather* weather = weather_on(*game, n, mover);
                        const int32_t storms = entry(*game, MovementCostEntry::storms);
                        // An amphibious transport is let off storms that cost just 1 and pays the
                        // full entry from 2 upwards, while other ships pay any entry above 0.
                        if (weather && weather->sea == SeaState::storms && storms != 0 &&
                            (mover->id != U::amphibious_transport || storms > 1))
                            cost += storms;
                        // Which units count for the zone of control depends here on whether the
                        // mover is of the friendly side, and so on whose turn it is. The ranges
                        // fix that choice instead.
                        if (zone_of_control_costs && mover)
                            cost += zone_of_control(*game, *mover, n, game->friendly_unit(*mover));
                        return cost;
                    },
                    [&](int32_t cost, const MapPosition& c, const MapPosition& n, const Map<int32_t>& visited,
                        const Map<int32_t>& costs, const Map<float>& distances) {
                        // The four avoidance switches are all bools and go to both tile tests in
                        // the same order. A swap would compile and show up only as a mismatch of
                        // edges.
                        return game->queueable_naval_path_tile(cost, c, n, target, visited, costs, distances,
                                                               avoid.enemy_resources, avoid.enemy_land_units,
                                                               avoid.enemy_naval_units, avoid.friendly_units);
                    },
                    [&](int32_t cost, const MapPosition& c, const MapPosition& n, const Map<int32_t>& visited,
                        const Map<int32_t>& costs) {
                        return game->listable_naval_path_tile(cost, c, n, visited, costs, avoid.enemy_resources,
                                                              avoid.enemy_land_units, avoid.enemy_naval_units,
                                                              avoid.friendly_units);
                    },
                    records_keeping_off(*game, start, avoid.friendly_units));
                ASSERT_EQ(edges_of(fast), expected)
                    << "seed " << m.seed << ", from (" << start.x << ", " << start.y << ") to (" << target.x << ", "
                    << target.y << "), convoy " << convoy << ", case " << s;
            }
        }
    }
}

// The layer read as a map one column wider or narrower than the map: its rows shift, so a read by the map's
// index would find other cells than the layer's own reads.
template <class T>
void reshape(Map<T>& layer, int extra)
{
    // The cells are moved over as one run, not row by row. From a width of 38 to 39, the cell (0,
    // 1) at index 38 becomes (38, 0), and each further row shifts by one more.
    Map<T> shaped(layer.width() + extra, layer.height());
    std::vector<T>& cells = layer.write_cells();
    // A wider layer takes all the old cells and keeps its fresh ones at the end; a narrower one
    // holds fewer, so the last old cells are dropped. Taking the smaller size keeps the move
    // within both.
    std::move(cells.begin(), cells.begin() + ptrdiff_t(std::min(cells.size(), shaped.cells().size())),
              shaped.write_cells().begin());
    layer = std::move(shaped);
}

// The edges a flood gives, or the failure it ends with.
template <class Flood>
std::variant<Edges, std::string> edges_or_failure(Flood&& flood)
{
    // A failure becomes its message, so two floods that fail alike compare as equal, while edges
    // never equal a failure. Exceptions not derived from std::exception still pass through and end
    // the test.
    try {
        return flood();
    } catch (const std::exception& failure) {
        return std::string(failure.what());
    }
}

// Layers of another size than the map are read through their own checked reads: the ranges and searches from
// inside the frame answer as the step tests do, and a range from the last column, which reads there what a
// narrower layer lacks, fails clearly. (A narrower unit layer is left out: the zones of control read it around
// each cell, and the step tests, which work out the cost of every neighbour, fail at cells the floods never
// enter.)
TEST(MovementFloodForms, LayersOfAnotherSizeAreReadAsTheStepTestsReadThem)
{
    // The order counts: the part on the last column runs only for the layers up to the rivers, and
    // the last name serves as the number of layers.
    enum class Layer { terrain, roads, rivers, units, resources, weather, fog, count };
    for (int layer = 0; layer < int(Layer::count); ++layer) {
        for (const int extra : {1, -1}) {
            if (Layer(layer) == Layer::units && extra < 0) continue;
            SCOPED_TRACE(::testing::Message() << "layer " << layer << ", " << extra << " column");
            // Reshaping spoils the layer for good, so each combination works on a new game.
            auto game = movement_game({38, 22, 7u, 13});
            Campaign& c = *game->campaign;
            switch (Layer(layer)) {
            case Layer::terrain: reshape(c.terrain_map, extra); break;
            case Layer::roads: reshape(c.road_map, extra); break;
            case Layer::rivers: reshape(c.river_map, extra); break;
            case Layer::units: reshape(c.unit_map, extra); break;
            case Layer::resources: reshape(c.resource_map, extra); break;
            case Layer::weather: reshape(c.weather_map, extra); break;
            case Layer::fog: reshape(c.fog_of_war_map, extra); break;
            case Layer::count: break;
            }
            std::vector<MapPosition> starts;
            for (const MapPosition& p : starts_of(*game, Kind::land, 17))
                if (p.x > 0 && p.x < game->map_width - 1 && p.y < game->map_height - 1) starts.push_back(p);
            // With the cells distinct and at least three of them, the next start in the list is
            // always another cell, so no path search here is trivial.
            ASSERT_GE(starts.size(), 3u);
            PathAndRangeCalculations::LandPathSwitches with;
            with.river_crossing_costs = with.terrain_costs = with.zone_of_control_costs = true;
            // One range object serves all the floods of this game, so each of them has to replace
            // what the one before left in it.
            MovementRange fast;
            for (size_t s = 0; s < starts.size(); ++s) {
                const MapPosition& start = starts[s];
                const MapPosition& target = starts[(s + 1) % starts.size()];
                auto unit = mover_on(*game, start, U::corps, 6);
                // Either both sides give the same edges in the same order, or both fail with the
                // same message.
                EXPECT_EQ(
                    edges_or_failure([&] {
                        game->unit_movement_range(*unit, start, {}, fast);
                        return edges_of(fast);
                    }),
                    edges_or_failure([&] { return movement_range_by_step_tests(*game, *unit, start, {}, true); }));
                EXPECT_EQ(
                    edges_or_failure([&] {
                        game->land_path_search(start, target, unit.get(), with, fast);
                        return edges_of(fast);
                    }),
                    edges_or_failure([&] { return land_path_by_step_tests(*game, start, target, unit.get(), with); }));
            }
            if (extra > 0 || Layer(layer) > Layer::rivers) continue;
            const MapPosition corner(game->map_width - 1, 3);
            // The cell may be water on the generated map, so it is made land before a land unit
            // starts there.
            c.tile_map.write(corner.x, corner.y)->type_id = Kind::land;
            auto unit = mover_on(*game, corner, U::corps, 6);
            const auto failure = edges_or_failure([&] {
                game->unit_movement_range(*unit, corner, {}, fast);
                return edges_of(fast);
            });
            // The failure itself is required, not just agreement with the step form, and its
            // message has to say that a map column was the trouble.
            ASSERT_TRUE(std::holds_alternative<std::string>(failure));
            EXPECT_NE(std::get<std::string>(failure).find("map column"), std::string::npos);
        }
    }
}

TEST(MovementFloodForms, StepKeysComeSmallestFirstAndInQueueOrder)
{
    StepKeyQueue queue;
    // Keys below the first one, far above it, repeated, and a queue emptied and filled again.
    const std::vector<std::pair<int32_t, int32_t>> pushes = {{3, 1}, {1, 2}, {3, 3}, {-2, 4}, {40, 5}, {1, 6}, {-2, 7}};
    // The second round repeats the first on a queue that has been emptied and cleared, so anything
    // left over from earlier keys would change the order.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [key, cell] : pushes) queue.push(key, cell);
        std::vector<int32_t> taken;
        taken.push_back(queue.pop());
        taken.push_back(queue.pop());
        queue.push(-2, 8); // below the front taken so far comes first again
        while (!queue.empty()) taken.push_back(queue.pop());
        // Key -2 gives cells 4 and 7, then 8, which was pushed after those two were taken. Key 1
        // follows with 2 and 6, key 3 with 1 and 3, and key 40 with 5. Cells of one key come out
        // in the order they were pushed.
        EXPECT_EQ(taken, (std::vector<int32_t>{4, 7, 8, 2, 6, 1, 3, 5})) << "round " << round;
        if (round == 0) {
            // An entry is left in the queue on purpose, so that clear() has something to drop; a
            // leftover 9 would turn up in the second round.
            queue.push(9, 9);
            queue.clear();
            EXPECT_TRUE(queue.empty());
        }
    }
    // The queue is empty by now, so the key is refused for its size and not for its distance from
    // entries still waiting.
    EXPECT_THROW(queue.push(StepKeyQueue::max_span + 5, 1), Failure);
}

} // namespace movement_flood_forms_test
} // namespace qvk
