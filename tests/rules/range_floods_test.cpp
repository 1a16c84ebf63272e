// The range floods and the strike ranges on small drawn maps.
#include <gtest/gtest.h>

#include "fixtures/generated_campaign.h"
#include "rules/paths/range_flood.h"
#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"
#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace qvk::testing {
namespace range_floods_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using Cells = std::vector<std::pair<int, int>>;

Cells pairs(const PositionValueList& list)
{
    Cells out;
    for (const MapPosition& p : list) out.emplace_back(p.x, p.y);
    return out;
}

bool holds(const Cells& cells, int x, int y)
{
    return std::find(cells.begin(), cells.end(), std::pair{x, y}) != cells.end();
}

// The edge flags that close the land sides north, north east and east of a tile.
constexpr int closed_north_east = (1 << 7) | (1 << 13);

TEST(RangeFloods, TheStartIsNeverListedAndTheNeighboursComeInTheAdjacencyOrder)
{
    SupplyMap map{std::vector<std::string>(5, std::string(9, 'L'))};
    auto game = map.game();
    EXPECT_EQ(pairs(game->calculate_range_list_from_position(MapPosition(4, 2), 1, TypeId::land, true)),
              (Cells{{5, 1}, {5, 2}, {3, 2}, {3, 1}, {4, 1}, {6, 2}, {4, 3}, {2, 2}}));
    EXPECT_EQ(pairs(game->calculate_range_list_from_position(MapPosition(4, 2), 0, TypeId::land, true)), Cells{});
    // A budget below every neighbour's cost.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 5; ++y) tile(*map.campaign, x, y).movement_cost = 2;
    EXPECT_EQ(pairs(map.game()->calculate_range_list_from_position(MapPosition(4, 2), 1, TypeId::land, true)), Cells{});
}

TEST(RangeFloods, TerrainCostsUnlessIgnoredButImpassableTerrainNeverOpens)
{
    SupplyMap map{std::vector<std::string>(5, std::string(9, 'L'))};
    map.forest(5, 1, 3);
    map.forest(5, 2, -1);
    auto game = map.game();
    const Cells ignoring = pairs(game->calculate_range_list_from_position(MapPosition(4, 2), 1, TypeId::land, true));
    EXPECT_TRUE(holds(ignoring, 5, 1));
    EXPECT_FALSE(holds(ignoring, 5, 2));
    const Cells counting = pairs(game->calculate_range_list_from_position(MapPosition(4, 2), 1, TypeId::land, false));
    EXPECT_FALSE(holds(counting, 5, 1));
    EXPECT_FALSE(holds(counting, 5, 2));
    EXPECT_TRUE(holds(counting, 3, 2));
}

TEST(RangeFloods, AWaterFloodEntersWaterAndCoastButNeverLand)
{
    SupplyMap map{{"LLLLLLL", "LLLCLLL", "WWWWWWW", "WWWWWWW", "LLLLLLL"}};
    auto game = map.game();
    const Cells reached = pairs(game->calculate_range_list_from_position(MapPosition(3, 1), 3, TypeId::water, true));
    EXPECT_FALSE(reached.empty());
    for (auto [x, y] : reached) EXPECT_NE(tile(*map.campaign, x, y).type_id, TypeIdConstants::land) << x << "," << y;
}

TEST(RangeFloods, AClosedLandSideStopsALandStepButNotAStepOntoACoast)
{
    SupplyMap map{std::vector<std::string>(5, std::string(9, 'L'))};
    tile(*map.campaign, 4, 2).edge_id = closed_north_east;
    EXPECT_FALSE(
        holds(pairs(map.game()->calculate_range_list_from_position(MapPosition(4, 2), 1, TypeId::land, true)), 5, 1));
    tile(*map.campaign, 5, 1).type_id = TypeIdConstants::land_and_water;
    EXPECT_TRUE(
        holds(pairs(map.game()->calculate_range_list_from_position(MapPosition(4, 2), 1, TypeId::land, true)), 5, 1));
}

TEST(RangeFloods, TheOuterColumnsAndTheLastRowStayOutButAStartOnTheEdgeRunsAlongIt)
{
    SupplyMap map{std::vector<std::string>(6, std::string(10, 'L'))};
    auto game = map.game();
    for (auto [x, y] : pairs(game->calculate_range_list_from_position(MapPosition(4, 2), 8, TypeId::land, true))) {
        EXPECT_TRUE(x > 0 && x < 9 && y < 5) << x << "," << y;
        if (x % 2 == 0) {
            EXPECT_GT(y, 0) << x;
        }
    }
    // From the bottom row only the steps along it stay there; from column 0 the column up and down.
    const Cells bottom = pairs(game->calculate_range_list_from_position(MapPosition(4, 5), 1, TypeId::land, true));
    EXPECT_TRUE(holds(bottom, 6, 5));
    EXPECT_TRUE(holds(bottom, 2, 5));
    const Cells west = pairs(game->calculate_range_list_from_position(MapPosition(0, 2), 1, TypeId::land, true));
    EXPECT_TRUE(holds(west, 0, 1));
    EXPECT_TRUE(holds(west, 0, 3));
}

TEST(RangeFloods, ACheaperLongerWayDoesNotLowerACostOnceQueued)
{
    // The start's first neighbour (5, 1) costs 5; (7, 1) beyond it is queued from it at 6 before the cheap
    // way round through (5, 2) and (7, 2) comes to it, so (9, 1), 4 away by that way, stays out of a budget of 6.
    SupplyMap map{{"WWWWWWWWWWW", "WWWWWLWLWLW", "WWWWLLWLWWW", "WWWWWWWWWWW", "WWWWWWWWWWW"}};
    tile(*map.campaign, 5, 1).movement_cost = 5;
    EXPECT_EQ(pairs(map.game()->calculate_range_list_from_position(MapPosition(4, 2), 6, TypeId::land, true)),
              (Cells{{5, 1}, {5, 2}, {7, 1}, {7, 2}}));
}

TEST(RangeFloods, APositionWithinRangeOfAnother)
{
    SupplyMap map{{"LLLLLLL", "LLLCLLL", "WWWWWWW", "WWWWWWW", "LLLLLLL"}};
    map.forest(5, 1, 2);
    auto game = map.game();
    constexpr TypeId L = TypeId::land, W = TypeId::water;
    struct Case {
        MapPosition from, to;
        int range;
        TypeId kind;
        bool within;
    } cases[] = {
        {{3, 1}, {3, 1}, 0, W, true},                                 // the start itself, even of the wrong kind
        {{1, 1}, {1, 1}, 0, W, true},  {{3, 1}, {3, 3}, 2, W, true},  // by sea from the coast
        {{3, 1}, {3, 3}, 1, W, false}, {{1, 0}, {3, 3}, 5, W, false}, // an inland start goes nowhere at sea
        {{1, 1}, {3, 3}, 5, W, true},                                 // a start beside the sea does
        {{3, 1}, {5, 1}, 2, L, false},                                // the forest costs 3 to enter
        {{3, 1}, {5, 1}, 3, L, true},  {{3, 1}, {3, 4}, 9, L, false}, // no land way over the strait
    };
    for (const Case& c : cases)
        EXPECT_EQ(game->position_within_range_of_other_position(c.from, c.to, c.range, c.kind), c.within)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y << " range " << c.range;
}

struct ReachMap : SupplyMap {
    ReachMap() : SupplyMap(std::vector<std::string>(9, std::string(13, 'L'))) {}
    std::shared_ptr<Unit> striker(int x, int y, int type, int range)
    {
        auto placed = unit(x, y, type);
        placed->combat_target_info->sr = range;
        return placed;
    }
    void bad_weather(Sky secondary, SeaState sea = SeaState::calm)
    {
        auto zone = std::make_shared<Weather>();
        zone->secondary = secondary;
        zone->sea = sea;
        campaign->weather_zone_list.extend(zone);
        for (int& cell : campaign->weather_map.write_cells()) cell = campaign->weather_zone_list.count();
        weather = true;
    }
};

// The cells within `steps` of the centre of a uniform map, as the flood counts them.
size_t cells_within(Game& game, const MapPosition& centre, int steps)
{
    return size_t(game.calculate_range_list_from_position(centre, steps, TypeId::land, true).count());
}

TEST(RangeFloods, AirFleetAndAntiAirListsHoldEveryCellInRangeOnceUnlessTheWeatherGrounds)
{
    ReachMap map;
    map.striker(6, 4, U::air_fleet, 2);
    auto game = map.game();
    const EdgeList edges = game->calculate_air_fleet_range_list(MapPosition(6, 4), false);
    EXPECT_EQ(size_t(edges.count()), cells_within(*game, MapPosition(6, 4), 2));
    for (const auto& edge : edges) {
        EXPECT_FALSE(*edge->node2 == MapPosition(6, 4));
        EXPECT_EQ(edge->weight, game->calculate_distance_between_positions(*edge->node2, MapPosition(6, 4)));
    }
    // A step of two comes from a cell of the first step, the same object.
    const auto& last = edges.last();
    EXPECT_EQ(last->weight, 2.0f);
    bool predecessor_listed = false;
    for (const auto& edge : edges) predecessor_listed = predecessor_listed || edge->node2 == last->node1;
    EXPECT_TRUE(predecessor_listed);

    map.bad_weather(Sky::snow);
    map.striker(3, 4, U::anti_air, 1);
    auto grounded = map.game();
    EXPECT_EQ(grounded->calculate_air_fleet_range_list(MapPosition(6, 4), false).count(), 0);
    EXPECT_EQ(size_t(grounded->calculate_air_fleet_range_list(MapPosition(6, 4), true).count()),
              cells_within(*grounded, MapPosition(6, 4), 2));
    EXPECT_EQ(grounded->calculate_anti_air_range_list(MapPosition(3, 4)).count(), 8);
}

TEST(RangeFloods, AFloodAskedAboutACellWithoutAUnitFailsWithAClearText)
{
    ReachMap map;
    auto game = map.game();
    for (auto query : {+[](Game& g) { g.calculate_air_fleet_range_list(MapPosition(3, 3), false); },
                       +[](Game& g) { g.calculate_anti_air_range_list(MapPosition(3, 3)); },
                       +[](Game& g) { g.calculate_unit_strike_range_list(MapPosition(3, 3)); },
                       +[](Game& g) { g.calculate_worst_case_air_unit_strike_range_list(MapPosition(3, 3)); },
                       +[](Game& g) {
                           g.calculate_best_attack_unit_strike_range_list(MapPosition(3, 3), nullptr, nullptr, false);
                       }}) {
        try {
            query(*game);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find("no unit stands"), std::string::npos) << failure.what();
        }
    }
}

// The strike range of unit kinds by their range, the weather and the worst case.
TEST(StrikeRanges, ByKindRangeWeatherAndWorstCase)
{
    struct Case {
        int type;
        int range;
        std::optional<Sky> sky; // none: no weather
        SeaState sea;
        size_t plain_steps; // the steps the plain list covers, -1 for none
        int worst_steps;
    } cases[] = {
        {U::corps, 0, std::nullopt, SeaState::calm, 0, 0},
        {U::artillery, 2, std::nullopt, SeaState::calm, 2, 2},
        {U::air_fleet, 5, Sky::clear, SeaState::calm, 5, 3}, // the worst case halves, rounded up
        {U::air_fleet, 1, Sky::clear, SeaState::calm, 1, 1},
        {U::strategic_bombers, 4, Sky::rain_fog, SeaState::calm, 0, 2},
        {U::tactical_bombers, 3, Sky::sandstorms, SeaState::calm, 0, 2},
        {U::air_fleet, 4, std::nullopt, SeaState::calm, 4, 4}, // no weather: both plain
        {U::carrier, 2, Sky::snow, SeaState::calm, 0, 0},      // a carrier is never halved
        {U::carrier, 2, Sky::clear, SeaState::storms, 0, 0},   // nor spared by storms
        {U::carrier, 2, Sky::clear, SeaState::calm, 2, 2},
        {U::rockets, 3, Sky::snow, SeaState::calm, 3, 3},
    };
    for (const Case& c : cases) {
        ReachMap map;
        map.striker(6, 4, c.type, c.range);
        if (c.sky) map.bad_weather(*c.sky, c.sea);
        auto game = map.game();
        const auto expected = [&](int steps) { return steps == 0 ? size_t(0) : cells_within(*game, {6, 4}, steps); };
        EXPECT_EQ(size_t(game->calculate_unit_strike_range_list(MapPosition(6, 4)).count()),
                  expected(int(c.plain_steps)))
            << "type " << c.type << " range " << c.range;
        EXPECT_EQ(size_t(game->calculate_worst_case_air_unit_strike_range_list(MapPosition(6, 4)).count()),
                  expected(c.worst_steps))
            << "worst case, type " << c.type << " range " << c.range;
    }
}

TEST(StrikeRanges, AUnitThatStrikesItsNeighboursOnlyDoesNotStrikeAcrossAClosedSide)
{
    struct Case {
        int type;
        int range;
        char neighbour; // the kind of the cell beyond the closed side
        bool listed;
    } cases[] = {
        {U::corps, 1, 'L', false},    {U::corps, 1, 'C', true}, {U::artillery, 1, 'L', true},
        {U::air_fleet, 1, 'L', true}, {U::corps, 2, 'L', true},
    };
    for (const Case& c : cases) {
        ReachMap map;
        tile(*map.campaign, 6, 4).edge_id = closed_north_east;
        if (c.neighbour == 'C') tile(*map.campaign, 7, 3).type_id = TypeIdConstants::land_and_water;
        map.striker(6, 4, c.type, c.range);
        EXPECT_EQ(holds(pairs(map.game()->calculate_unit_strike_range_list(MapPosition(6, 4))), 7, 3), c.listed)
            << "type " << c.type << " range " << c.range << " onto " << c.neighbour;
    }
}

TEST(StrikeRanges, AShipStrikesItsNeighboursAtSeaOnlyWhereTheCoastlineLetsIt)
{
    ReachMap map;
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 9; ++y) tile(*map.campaign, x, y).type_id = TypeIdConstants::water;
    map.striker(6, 4, U::battleship, 1);
    map.striker(3, 4, U::carrier, 1);
    // A coastline drawn into the water cell north east of the battleship bars the step.
    tile(*map.campaign, 7, 3).edge_id = (1 << 6) | (1 << 13);
    auto game = map.game();
    const Cells ship = pairs(game->calculate_unit_strike_range_list(MapPosition(6, 4)));
    EXPECT_FALSE(holds(ship, 7, 3));
    EXPECT_EQ(ship.size(), 7u);
    EXPECT_EQ(game->calculate_unit_strike_range_list(MapPosition(3, 4)).count(), 8);
}

TEST(StrikeRanges, TheBestAttackListKeepsCandidatesInRangeAndEachSharedObjectOnce)
{
    ReachMap map;
    map.striker(6, 4, U::artillery, 2);
    auto game = map.game();
    auto near = fixtures::position(7, 3);
    auto own = fixtures::position(6, 4);
    auto edge = fixtures::position(10, 4); // two steps: as far as the artillery strikes
    auto far = fixtures::position(12, 4);  // three steps
    auto twin = fixtures::position(7, 3);  // another object at the same cell
    PositionList first{near, far, edge, own};
    PositionList second{near, twin};
    const PositionList best =
        game->calculate_best_attack_unit_strike_range_list(MapPosition(6, 4), &first, &second, false);
    ASSERT_EQ(best.count(), 4);
    EXPECT_EQ(best.i_th(1), near);
    EXPECT_EQ(best.i_th(2), edge);
    EXPECT_EQ(best.i_th(3), own);
    EXPECT_EQ(best.i_th(4), twin);
    EXPECT_EQ(game->calculate_best_attack_unit_strike_range_list(MapPosition(6, 4), nullptr, &second, false).count(),
              2);
}

// The strike ranges are kept by start, range and crossing rule: on a generated map, each unit kind's list asked
// again anywhere is the strike flood's own, and a tile whose sides change is struck as its new sides allow.
TEST(StrikeRanges, KeptListsAreThoseOfTheStrikeFlood)
{
    auto campaign = fixtures::generated_campaign(37, 23, 2024u);
    auto game = fixtures::game_of(campaign);
    auto flood = [&](const Unit& unit, const MapPosition& start, bool worst_case) {
        Cells cells;
        game->strike_flood(unit, start, worst_case, [&](const MapPosition& p) {
            if (!(p == start)) cells.emplace_back(p.x, p.y);
            return true;
        });
        return cells;
    };
    struct Kind {
        int type;
        TypeId tile_kind; // the kind of tile it is tried on (none: every one)
    };
    const Kind kinds[] = {{U::corps, TypeIdConstants::land},
                          {U::artillery, TypeIdConstants::land},
                          {U::battleship, TypeIdConstants::water},
                          {U::carrier, TypeIdConstants::water},
                          {U::air_fleet, TypeId::none}};
    // Range-1 lists of the kinds at the same cell: they differ where the crossing rules part them.
    std::map<std::pair<int, int>, std::set<Cells>> range_one_lists;
    auto unit_of = [&](int type) { return fixtures::unit(*campaign->country_array.item(C::uk), type, "Unit"); };
    for (const Kind& kind : kinds)
        for (const int range : {1, 2, 3}) {
            const std::shared_ptr<Unit> unit = unit_of(kind.type);
            unit->combat_target_info->sr = range;
            for (int x = 0; x < game->map_width; ++x)
                for (int y = 0; y < game->map_height; ++y) {
                    const TypeId tile_kind = game->tile_at(x, y).type_id;
                    if (kind.tile_kind != TypeId::none && tile_kind != kind.tile_kind &&
                        tile_kind != TypeIdConstants::land_and_water)
                        continue;
                    const MapPosition at(x, y);
                    if (game->campaign->unit_map.item(x, y)) continue;
                    game->add_unit(unit, at);
                    const Cells expected = flood(*unit, at, false);
                    for (int asked = 0; asked < 2; ++asked) {
                        EXPECT_EQ(pairs(game->calculate_unit_strike_range_list(at)), expected)
                            << "type " << kind.type << " range " << range << " at " << x << "," << y;
                        EXPECT_EQ(pairs(game->calculate_worst_case_air_unit_strike_range_list(at)),
                                  flood(*unit, at, true));
                    }
                    if (range == 1) range_one_lists[{x, y}].insert(expected);
                    game->remove_unit(at);
                }
        }
    EXPECT_TRUE(std::any_of(range_one_lists.begin(), range_one_lists.end(),
                            [](const auto& cell) { return cell.second.size() > 1; }));
    // A corps on a land tile whose eastern sides close strikes its land neighbours there no longer.
    for (int x = 2; x < game->map_width - 2; ++x)
        for (int y = 1; y < game->map_height - 1; ++y) {
            if (game->tile_at(x, y).type_id != TypeIdConstants::land ||
                game->tile_at(x + 1, y).type_id != TypeIdConstants::land || game->campaign->unit_map.item(x, y))
                continue;
            const MapPosition at(x, y);
            const std::shared_ptr<Unit> corps = unit_of(U::corps);
            corps->combat_target_info->sr = 1;
            game->add_unit(corps, at);
            const Cells before = pairs(game->calculate_unit_strike_range_list(at));
            tile(*campaign, x, y).edge_id = 10240; // closes north, north east, east, south east, south
            const Cells after = pairs(game->calculate_unit_strike_range_list(at));
            EXPECT_EQ(after, flood(*corps, at, false));
            EXPECT_NE(after, before);
            return;
        }
    ADD_FAILURE() << "no land tile with a land neighbour";
}

// The range floods' orders are kept by start and terms: on a generated map, every cell's order by steps of 1
// and by the tiles' costs (with and without terrain), over land and over water, is the flood's own, asked
// once and again; a tile whose cost changes is flooded as it now stands.
TEST(RangeFloods, KeptOrdersAreThoseOfTheFlood)
{
    auto campaign = fixtures::generated_campaign(37, 23, 7u);
    auto game = fixtures::game_of(campaign);
    enum Costs { unit_steps, tile_costs, without_terrain };
    auto flood = [&](const MapPosition& start, int range, TypeId kind, Costs costs) {
        FloodWork work;
        Cells cells;
        range_flood_frame(
            work, game->map_width, game->map_height, start,
            [&](const MapPosition& p, const MapPosition& n) -> std::optional<int32_t> {
                int32_t step = 1;
                if (costs != unit_steps) {
                    step = game->tile_at(n).movement_cost;
                    const Terrain* terrain = campaign->terrain_map.item(n.x, n.y).get();
                    if (terrain && costs == tile_costs) step += terrain->movement_cost;
                }
                if (!game->queueable_range_tile(range, kind, step, p, n, work.visited_map.map(),
                                                work.distance_map.map()))
                    return std::nullopt;
                return step;
            },
            [&](const MapPosition& p) {
                cells.emplace_back(p.x, p.y);
                return true;
            });
        return cells;
    };
    auto kept = [&](const MapPosition& start, int range, TypeId kind, Costs costs) {
        FloodWork work;
        const auto order = costs == unit_steps
                               ? game->unit_step_flood_order(work, start, range, kind)
                               : game->tile_cost_flood_order(work, start, range, kind, costs == without_terrain);
        Cells cells;
        for (const MapPosition& p : *order) cells.emplace_back(p.x, p.y);
        return cells;
    };
    size_t longest = 0;
    for (int x = 0; x < game->map_width; ++x)
        for (int y = 0; y < game->map_height; ++y)
            for (const int range : {0, 2, 5})
                for (const TypeId kind : {TypeIdConstants::land, TypeIdConstants::water})
                    for (const Costs costs : {unit_steps, tile_costs, without_terrain}) {
                        const MapPosition start(x, y);
                        const Cells expected = flood(start, range, kind, costs);
                        longest = std::max(longest, expected.size());
                        for (int asked = 0; asked < 2; ++asked)
                            EXPECT_EQ(kept(start, range, kind, costs), expected)
                                << x << "," << y << " range " << range << " kind " << type_id_index(kind) << " costs "
                                << costs;
                    }
    EXPECT_GT(longest, 20u);
    // A land cell's neighbour made dear to enter: the order from the cell follows.
    for (int x = 2; x < game->map_width - 2; ++x)
        for (int y = 1; y < game->map_height - 1; ++y) {
            const MapPosition start(x, y), beside(x + 1, y);
            if (game->tile_at(x, y).type_id != TypeIdConstants::land ||
                game->tile_at(x + 1, y).type_id != TypeIdConstants::land)
                continue;
            const Cells before = kept(start, 3, TypeIdConstants::land, without_terrain);
            if (std::find(before.begin(), before.end(), std::pair{beside.x, beside.y}) == before.end()) continue;
            tile(*campaign, beside.x, beside.y).movement_cost = 9;
            const Cells after = kept(start, 3, TypeIdConstants::land, without_terrain);
            EXPECT_EQ(after, flood(start, 3, TypeIdConstants::land, without_terrain));
            EXPECT_NE(after, before);
            return;
        }
    ADD_FAILURE() << "no land cell whose land neighbour a flood takes";
}

} // namespace range_floods_test
} // namespace qvk::testing
