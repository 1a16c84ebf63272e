// Where the computer's transports land their cargo and where land units wait for a transport, on a drawn
// map of British land over a coast (row 3) and the sea below it. The Allies are to move.
#include <gtest/gtest.h>

#include <functional>

#include "ai/range_list_fixture.h"
#include "events/plan_event.h"
#include "model/weather.h"
#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace landing_positions_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;

struct CoastMap : SupplyMap {
    CoastMap()
        : SupplyMap({
              "LLLLLLLLL",
              "LLLLLLLLL",
              "LLLLLLLLL",
              "CCCCCCCCC",
              "WWWWWWWWW",
              "WWWWWWWWW",
              "WWWWWWWWW",
          })
    {}
    std::shared_ptr<Unit> spent(int x, int y, int type, int country_id = C::uk)
    {
        auto placed = unit(x, y, type, country_id);
        placed->action_points = 0;
        return placed;
    }
    // A weather zone over the cell with the sea state and the sky.
    void zone(int x, int y, SeaState sea, Sky secondary)
    {
        auto weather = std::make_shared<Weather>();
        weather->sea = sea;
        weather->secondary = secondary;
        campaign->weather_zone_list.extend(weather);
        campaign->weather_map.put(campaign->weather_zone_list.count(), x, y);
    }
};

Cells cells(const std::shared_ptr<MapEdge>& edge)
{
    if (!edge) return {};
    return {{edge->node1->x, edge->node1->y}, {edge->node2->x, edge->node2->y}};
}
using testing::cells;

const MapPosition afloat(4, 4); // beside the coast tiles (5, 3), (3, 3) and (4, 3)
const MapPosition goal(4, 1);   // two from (4, 3), three from the other two

TEST(LandingPositions, AnAmphibiousTransportLandsItsCargoNearestTheGoal)
{
    struct Case {
        const char* what;
        std::function<void(CoastMap&)> set_up;
        bool weather;
        Cells expected;
    } cases[] = {
        {"on open sea", [](CoastMap&) {}, false, {{4, 3}}},
        {"the nearest taken, the first of the next", [](CoastMap& m) { m.unit(4, 3, U::corps); }, false, {{5, 3}}},
        {"from a tile with a city the gate is shut", [](CoastMap& m) { m.city(4, 4, 5); }, false, {}},
        {"from a port with room it is open", [](CoastMap& m) { m.port(4, 4, 5); }, false, {{4, 3}}},
        {"but not an ice-bound port",
         [](CoastMap& m) {
             m.port(4, 4, 5);
             m.zone(4, 4, SeaState::ice, Sky::clear);
         },
         true,
         {}},
        {"ice counts only with the weather on",
         [](CoastMap& m) {
             m.port(4, 4, 5);
             m.zone(4, 4, SeaState::ice, Sky::clear);
         },
         false,
         {{4, 3}}},
        {"never into the goal's other land",
         [](CoastMap& m) {
             for (int x = 0; x < 9; ++x) m.campaign->tile_map.write(x, 2)->type_id = TypeIdConstants::water;
         },
         false,
         {}},
    };
    for (const Case& c : cases) {
        CoastMap map;
        map.weather = c.weather;
        map.unit(afloat.x, afloat.y, U::amphibious_transport);
        c.set_up(map);
        EXPECT_EQ(cells(map.game()->calculate_best_amphibious_unload_position(afloat, goal)), c.expected) << c.what;
    }
}

TEST(LandingPositions, TheAmphibiousLandingPicksTheSeaTileAndTheLandingTile)
{
    const MapPosition transport(4, 5);
    const Cells moves = {{4, 5}, {4, 4}, {3, 4}, {5, 4}};
    struct Case {
        const char* what;
        std::function<void(CoastMap&)> set_up;
        bool rebasing;
        Cells expected;
    } cases[] = {
        {"from the approach, beside the goal's coast", [](CoastMap&) {}, false, {{4, 4}, {4, 3}}},
        {"a friendly unit that can step aside leaves its tile to the landing",
         [](CoastMap& m) { m.unit(4, 3, U::corps); },
         false,
         {{4, 4}, {4, 3}}},
        {"one with no action points blocks it", [](CoastMap& m) { m.spent(4, 3, U::corps); }, false, {{4, 4}, {5, 3}}},
        {"an air fleet blocks it without rebasing",
         [](CoastMap& m) { m.unit(4, 3, U::air_fleet); },
         false,
         {{4, 4}, {5, 3}}},
        {"an air fleet makes room with rebasing",
         [](CoastMap& m) { m.unit(4, 3, U::air_fleet); },
         true,
         {{4, 4}, {4, 3}}},
        {"an enemy unit blocks it", [](CoastMap& m) { m.unit(4, 3, U::corps, C::germany); }, false, {{4, 4}, {5, 3}}},
        {"the sea tile must be free of units that cannot move: the next round the approach",
         [](CoastMap& m) { m.spent(4, 4, U::destroyer); },
         false,
         {{5, 4}, {5, 3}}},
    };
    for (const Case& c : cases) {
        CoastMap map;
        map.campaign->rebasing = c.rebasing;
        map.unit(transport.x, transport.y, U::amphibious_transport);
        c.set_up(map);
        EXPECT_EQ(
            cells(map.game()->calculate_best_amphibious_disembark_position(transport, goal, afloat, range_of(moves))),
            c.expected)
            << c.what;
    }
    // A transport that can only stay on open water, with no coast beside it, has nothing to land from.
    CoastMap map;
    map.unit(transport.x, transport.y, U::amphibious_transport);
    EXPECT_EQ(
        cells(map.game()->calculate_best_amphibious_disembark_position(transport, goal, afloat, range_of({{4, 5}}))),
        Cells{});
}

TEST(LandingPositions, ASeaTransportUnloadsOnlyInAnOpenPort)
{
    struct Case {
        const char* what;
        std::function<void(CoastMap&)> set_up;
        bool weather;
        Cells expected;
    } cases[] = {
        {"at sea beside free coast", [](CoastMap&) {}, false, {}},
        {"in a port", [](CoastMap& m) { m.port(4, 4, 5); }, false, {{5, 3}}},
        {"in an ice-bound port",
         [](CoastMap& m) {
             m.port(4, 4, 5);
             m.zone(4, 4, SeaState::ice, Sky::clear);
         },
         true,
         {}},
        {"in a port without free land",
         [](CoastMap& m) {
             m.port(4, 4, 5);
             for (auto [x, y] : Cells{{5, 3}, {3, 3}, {4, 3}}) m.unit(x, y, U::corps);
         },
         false,
         {}},
    };
    for (const Case& c : cases) {
        CoastMap map;
        map.weather = c.weather;
        map.unit(afloat.x, afloat.y, U::transport);
        c.set_up(map);
        EXPECT_EQ(cells(map.game()->calculate_best_transport_unload_position(afloat)), c.expected) << c.what;
    }
}

TEST(LandingPositions, ATransportPutsInAtItsGoalPortWhenItCanEnterIt)
{
    // The goal port on the coast above the transport.
    const MapPosition port(4, 3);
    CoastMap map;
    map.unit(afloat.x, afloat.y, U::transport);
    map.port(port.x, port.y, 5);
    auto game = map.game();
    EXPECT_EQ(cells(game->calculate_best_transport_disembark_position(afloat, port, range_of({{4, 4}, {4, 3}}))),
              (Cells{{4, 3}}));
    // Out of reach this turn.
    EXPECT_EQ(cells(game->calculate_best_transport_disembark_position(afloat, port, range_of({{4, 4}}))), Cells{});
    // An enemy port is no goal to put in at.
    CoastMap enemy;
    enemy.unit(afloat.x, afloat.y, U::transport);
    enemy.control(port.x, port.y, C::germany);
    enemy.port(port.x, port.y, 5);
    EXPECT_EQ(
        cells(enemy.game()->calculate_best_transport_disembark_position(afloat, port, range_of({{4, 4}, {4, 3}}))),
        Cells{});
    // In the goal port already, with free land beside it.
    CoastMap in_port;
    in_port.unit(port.x, port.y, U::transport);
    in_port.port(port.x, port.y, 5);
    EXPECT_EQ(cells(in_port.game()->calculate_best_transport_disembark_position(port, port, range_of({{4, 3}}))),
              (Cells{{4, 3}}));
}

TEST(LandingPositions, AGoalPortWithoutRoomSendsTheTransportToAnotherPortNearIt)
{
    // Every land tile beside the goal port holds a unit that cannot make room; another port lies three
    // columns east.
    const MapPosition port(4, 3);
    const MapPosition other(7, 3);
    auto blocked = [&](CoastMap& map) {
        map.unit(afloat.x, afloat.y, U::transport);
        map.port(port.x, port.y, 5);
        map.port(other.x, other.y, 5);
        for (auto [x, y] : Cells{{5, 2}, {5, 3}, {3, 3}, {3, 2}, {4, 2}, {6, 3}, {2, 3}}) map.spent(x, y, U::corps);
    };
    CoastMap map;
    blocked(map);
    auto game = map.game();
    EXPECT_EQ(
        cells(game->calculate_best_transport_disembark_position(afloat, port, range_of({{4, 4}, {4, 3}, {7, 3}}))),
        (Cells{{7, 3}}));
    // Not when the other port is out of reach this turn.
    EXPECT_EQ(cells(game->calculate_best_transport_disembark_position(afloat, port, range_of({{4, 4}, {4, 3}}))),
              Cells{});
    // A unit beside the goal port that can step aside makes room there.
    CoastMap movable;
    blocked(movable);
    movable.campaign->unit_map.item(3, 3)->action_points = 3;
    EXPECT_EQ(cells(movable.game()->calculate_best_transport_disembark_position(afloat, port,
                                                                                range_of({{4, 4}, {4, 3}, {7, 3}}))),
              (Cells{{4, 3}}));
}

TEST(LandingPositions, TheUnloadTileIsACapturablePlanGoalFirst)
{
    CoastMap map;
    map.unit(4, 5, U::transport);
    auto plan = std::make_shared<PlanEvent>();
    plan->id = 8;
    plan->goal_position_list.extend(std::make_shared<MapPosition>(4, 3));
    map.campaign->plan_event_list.extend(plan);
    auto game = map.game();
    EXPECT_EQ(cells(game->calculate_best_unload_position({4, 5}, range_of({{4, 5}, {4, 4}, {4, 3}}))), (Cells{{4, 3}}));
    // With nothing to take and no enemy to strike there is none, and the unit map is as it was.
    EXPECT_EQ(cells(game->calculate_best_unload_position({4, 5}, range_of({{4, 5}, {4, 4}}))), Cells{});
    EXPECT_FALSE(game->has_unit({4, 4}));
    EXPECT_TRUE(game->has_unit({4, 5}));
}

TEST(SeaPassage, ALandUnitWaitsBesideAStrongPortOrGoesToTheNearestFreeTileBesideOne)
{
    struct Case {
        const char* what;
        int port_strength;
        bool connected;
        Cells expected;
    } cases[] = {
        {"a port of strength 5 beside it", 5, true, {{4, 2}}},
        {"one of strength 4 is not enough: the first nearest free land beside it", 4, true, {{5, 2}}},
        {"the same by straight distance", 4, false, {{5, 2}}},
    };
    for (const Case& c : cases) {
        CoastMap map;
        map.port(4, 3, c.port_strength);
        map.unit(4, 2, U::corps);
        EXPECT_EQ(cells(map.game()->calculate_nearest_transport_position({4, 2}, {4, 6}, c.connected, false)),
                  c.expected)
            << c.what;
    }
    // No port of the side, no tile.
    CoastMap none;
    none.control(4, 3, C::germany);
    none.port(4, 3, 5);
    EXPECT_EQ(cells(none.game()->calculate_nearest_transport_position({4, 2}, {4, 6}, true, false)), Cells{});
}

TEST(SeaPassage, AnAmphibiousTransportFindsTheCoastNearestIt)
{
    const MapPosition sea(4, 5);
    CoastMap map;
    map.unit(sea.x, sea.y, U::amphibious_transport);
    auto game = map.game();
    // It must move: its own tile is never the tile to land from.
    EXPECT_EQ(cells(game->calculate_nearest_coastal_position_from_sea_position(sea, 0, false)), Cells{});
    // One step on, the first sea tile met beside the coast, with the coast tile nearest the transport.
    EXPECT_EQ(cells(game->calculate_nearest_coastal_position_from_sea_position(sea, 1, false)),
              (Cells{{5, 4}, {5, 3}}));
    // No enemy coast in reach.
    EXPECT_EQ(cells(game->calculate_nearest_coastal_position_from_sea_position(sea, 3, true)), Cells{});

    CoastMap enemy_coast;
    enemy_coast.unit(sea.x, sea.y, U::amphibious_transport);
    enemy_coast.control(3, 3, C::germany);
    EXPECT_EQ(cells(enemy_coast.game()->calculate_nearest_coastal_position_from_sea_position(sea, 3, true)),
              (Cells{{3, 4}, {3, 3}}));
}

} // namespace landing_positions_test
} // namespace qvk::testing
