// The computer keeps its ships out of harm and brings its transports in: which ships sail for a port and
// which stay, the port they head for, the warship that makes way in it, and the troops a transport lands
// there. A sea below a strip of British coast with Portsmouth at (13, 1); the Allies move, the computer plays
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ai/passes/protective_movement.h"
#include "ai/reorganization_map.h"
#include "model/hq.h"
#include "model/resource.h"
#include "model/transport.h"
#include "model/weather.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk::testing {
namespace naval_protection_test {

using C = CountryIdConstants;
using P = PlanIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using T = TypeIdConstants;

// Rows are y and characters are x. Row 0 is land, row 1 coast and rows 2 to 7 water, each 16 tiles
// wide, so a port at y = 1 has land above it and open sea below.
const std::vector<std::string> coast_and_sea = {
    "LLLLLLLLLLLLLLLL", "CCCCCCCCCCCCCCCC", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW",
    "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW",
};

struct Harbour : Reorganization {
    const MapPosition portsmouth{13, 1};

    Harbour() : Reorganization(drawn_campaign(coast_and_sea))
    {
        // Ports are part of what ships can reach, so port() calculates this map again after each
        // one it places. A test that needs another port should add it through port().
        window.game.calculate_naval_connection_map(true);
        port(portsmouth, "Portsmouth");
        // These words open the lines that move_lines() returns, and the tests compare those lines
        // whole.
        window.texts = {{"#THINKING=", "Thinking"},   {"#PROTECTIVE_MOVEMENT=", "Protective"},
                        {"#UNLOAD=", "Unload"},       {"#COMBAT=", "Combat"},
                        {"#TRANSPORT=", "Transport"}, {"#PORT=", "Port"}};
    }
    void port(const MapPosition& p, const std::string& name)
    {
        place_resource(*campaign, p.x, p.y, R::port, T::land_and_water, 5)->name = name;
        window.game.calculate_naval_connection_map(true);
    }
    // Calls the pass directly, so a case must have its units, plans, threats and weather in place
    // beforehand. The tests run it once on a fresh Harbour.
    void run() { animate_protective_movement_of_naval_units(window.game, window.pass_context, window); }
    Game& rules() { return window.game; }
    // A transport of the side at the position with a British corps aboard.
    std::shared_ptr<Transport> loaded(int x, int y, int kind = U::transport)
    {
        // The cast is not checked at run time: `kind` must be one that is built as a Transport,
        // such as transport or amphibious_transport.
        auto transport = std::static_pointer_cast<Transport>(ours(x, y, kind));
        // The corps exists only inside the transport and stands on no tile, which is how ashore()
        // tells that it has not landed.
        transport->unit = fixtures::unit(uk(), U::corps, "1st Corps");
        transport->unit->control_id = C::uk;
        return transport;
    }
    // Where the transport's troops stand, none while they are aboard.
    std::optional<MapPosition> ashore(const std::shared_ptr<Transport>& transport) const
    {
        // A negative x means that the unit is on no tile. After a landing this still asks for
        // transport->unit, so the helper depends on the transport object keeping its pointer to
        // the troops it put ashore.
        const MapPosition p = where(transport->unit);
        return p.x < 0 ? std::nullopt : std::optional<MapPosition>(p);
    }
    // The land tiles beside the port where troops could come ashore.
    std::vector<MapPosition> quay() const
    {
        // The list is of empty tiles, so it has to be taken before units are placed around the
        // port and before the pass lands anybody there.
        std::vector<MapPosition> tiles;
        for (const auto& p : window.game.adjacent_empty_tile_list(portsmouth, T::water, T::land, false))
            tiles.push_back(*p);
        return tiles;
    }
};

TEST(NavalProtection, ShipsAtSeaWhereTheEnemyIsMoreThanTwiceAsStrongSailForPort)
{
    struct Case {
        const char* what;
        int kind;
        float naval_threat, air_threat; // against a defence of 1 each
        // Each threat is weighed against its own defence, and one of them is enough: 2.5 in the
        // air sails with no naval threat at all. With a defence of 1 the limit is 2, and it must
        // be exceeded, so 2.1 sails and 2.0 stays. Submarines ignore the rule even at 3.0.
        bool sails;
    } cases[] = {
        {"a battleship under a naval threat", U::battleship, 2.1f, 0.0f, true},
        {"a naval threat of exactly twice the defence", U::battleship, 2.0f, 0.0f, false},
        {"an air threat alone", U::cruiser, 0.0f, 2.5f, true},
        {"no threat", U::cruiser, 1.0f, 1.0f, false},
        {"a sub", U::sub, 3.0f, 3.0f, false},
    };
    for (const Case& c : cases) {
        Harbour map;
        const MapPosition start(9, 5);
        auto ship = map.ours(start.x, start.y, c.kind);
        auto plan = map.plan(P::fleet, {{2, 6}});
        plan->size = 1;
        map.assign(plan, start.x, start.y);
        // Only the starting tile is filled, by hand, so the outcome depends on these four values
        // and not on units elsewhere on the map.
        map.rules().tactical_naval_threat_map.put(c.naval_threat, start.x, start.y);
        map.rules().tactical_naval_defence_map.put(1.0f, start.x, start.y);
        map.rules().tactical_air_threat_map.put(c.air_threat, start.x, start.y);
        map.rules().tactical_air_defence_map.put(1.0f, start.x, start.y);

        map.run();

        const MapPosition end = map.where(ship);
        EXPECT_EQ(end == start, !c.sails) << c.what;
        if (c.sails) {
            // The ship need not arrive within the turn, so it is enough that it ends nearer to the
            // port than it began.
            EXPECT_LT(map.distance(end, map.portsmouth), map.distance(start, map.portsmouth)) << c.what;
        }
        // The whole list is compared, so a second move or a move by another rule fails the case as
        // well.
        EXPECT_EQ(map.move_lines(),
                  c.sails ? std::vector<std::string>{"Protective(7): Ours -> Portsmouth"} : std::vector<std::string>{})
            << c.what;
        // The ship that sailed has left its plan.
        EXPECT_EQ(map.campaign->plan_map.item(start.x, start.y) == nullptr, c.sails) << c.what;
    }
}

TEST(NavalProtection, DamagedShipsAtSeaSailForPortAndKeepTheirPlan)
{
    struct Case {
        const char* what;
        int strength;
        MapPosition start;
        // Strength 5 is the last that counts as damaged and 6 the first that does not. A ship of
        // strength 3 already in port has no reason to sail.
        bool sails;
    } cases[] = {
        {"strength 5 at sea", 5, {9, 6}, true},
        {"strength 6 at sea", 6, {9, 6}, false},
        {"strength 3 in port already", 3, {13, 1}, false},
    };
    for (const Case& c : cases) {
        Harbour map;
        auto ship = map.ours(c.start.x, c.start.y, U::battleship);
        ship->strength = c.strength;
        auto plan = map.plan(P::offensive, {{2, 6}});
        plan->size = 1;
        map.assign(plan, c.start.x, c.start.y);

        map.run();

        const MapPosition end = map.where(ship);
        EXPECT_EQ(end == c.start, !c.sails) << c.what;
        EXPECT_EQ(map.move_lines(),
                  c.sails ? std::vector<std::string>{"Protective(6): Ours -> Portsmouth"} : std::vector<std::string>{})
            << c.what;
        // The plan is looked up on the starting tile even for the ship that sailed: unlike a
        // flight from a threat, this move leaves the entry there and the plan's size unchanged.
        EXPECT_EQ(map.campaign->plan_map.item(c.start.x, c.start.y), plan) << c.what;
        EXPECT_EQ(plan->size, 1) << c.what;
    }
}

TEST(NavalProtection, ADamagedShipEntersAFreePortInReachAndAHealthyWarshipThereMakesWay)
{
    struct Case {
        const char* what;
        int kind, in_port; // the kind and strength of a ship in port, 0: none
        // A cruiser makes way from strength 8, while one of 7 keeps its berth. A transport keeps
        // it even at strength 10, so the kind matters as well as the strength.
        bool enters, ship_in_port_leaves;
    } cases[] = {
        {"an empty port", U::cruiser, 0, true, false},
        {"a cruiser of strength 8 in port", U::cruiser, 8, true, true},
        {"a cruiser of strength 7 in port", U::cruiser, 7, false, false},
        {"a transport of strength 10 in port", U::transport, 10, false, false},
    };
    for (const Case& c : cases) {
        Harbour map;
        // Two rows below the port, near enough to enter it this turn. Strength 4 puts the ship
        // under the damage rule.
        const MapPosition start(12, 3);
        auto ship = map.ours(start.x, start.y, U::battleship);
        ship->strength = 4;
        // Holds whichever ship is in port, the transport of the last case included, and stays null
        // for the empty port.
        std::shared_ptr<Unit> cruiser;
        if (c.in_port) {
            cruiser = place_unit(*map.campaign, map.portsmouth.x, map.portsmouth.y, C::uk, c.kind);
            cruiser->strength = c.in_port;
        }

        map.run();

        EXPECT_EQ(map.where(ship) == map.portsmouth, c.enters) << c.what;
        // The ship sets out even when the port stays occupied; it just ends somewhere other than
        // the port.
        EXPECT_NE(map.where(ship), start) << c.what;
        if (cruiser) {
            EXPECT_EQ(map.where(cruiser) != map.portsmouth, c.ship_in_port_leaves) << c.what;
        }
    }
}

TEST(NavalProtection, ShipsInAPortThatEnemyTroopsStandBesideSailForAnotherPort)
{
    struct Case {
        const char* what;
        int kind;
        int enemy_activation; // of the German corps beside the port, 0: none there
        // The rule needs an enemy at war: activation 100 counts and 90 does not. Submarines obey
        // it too, though they ignore the threat rule.
        bool sails;
    } cases[] = {
        {"a battleship, the enemy at war", U::battleship, 100, true},
        {"a sub, the enemy at war", U::sub, 100, true},
        {"no enemy beside the port", U::battleship, 0, false},
        {"the enemy not at war", U::battleship, 90, false},
    };
    for (const Case& c : cases) {
        Harbour map;
        // Gives the ships somewhere to go, far to the west of the threatened port.
        map.port({3, 1}, "Plymouth");
        auto ship = map.ours(map.portsmouth.x, map.portsmouth.y, c.kind);
        if (c.enemy_activation) {
            // The land tile directly above Portsmouth, so that the corps touches the port.
            place_unit(*map.campaign, map.portsmouth.x, 0, C::germany, U::corps);
            map.campaign->country_array.item(C::germany)->activation = c.enemy_activation;
        }

        map.run();

        EXPECT_EQ(map.where(ship) != map.portsmouth, c.sails) << c.what;
        EXPECT_EQ(map.move_lines(),
                  c.sails ? std::vector<std::string>{"Protective(8): Ours -> Plymouth"} : std::vector<std::string>{})
            << c.what;
    }
}

TEST(NavalProtection, ALoadedTransportInPortLandsItsTroopsBesideIt)
{
    struct Case {
        const char* what;
        std::function<void(Harbour&)> set_up;
        bool lands;
    } cases[] = {
        {"a free quay", [](Harbour&) {}, true},
        {"the quay's land belongs to an ally at war",
         [](Harbour& m) {
             // quay() is evaluated once, before the first tile changes hands, so the new owner
             // cannot alter the list being walked.
             for (const MapPosition& p : m.quay()) tile(*m.campaign, p.x, p.y).country_id = C::france;
         },
         true},
        {"the quay's land belongs to a country not at war",
         [](Harbour& m) {
             for (const MapPosition& p : m.quay()) tile(*m.campaign, p.x, p.y).country_id = C::france;
             m.campaign->country_array.item(C::france)->activation = 50;
         },
         false},
        {"the port is iced",
         [](Harbour& m) {
             m.window.game.options->weather = true;
             auto zone = std::make_shared<Weather>();
             zone->sea = SeaState::ice;
             m.campaign->weather_zone_list.extend(zone);
             // The map stores a zone's number, not the zone. Right after the extend, count() is
             // the number of the zone just added, so the two lines must stay in this order.
             m.campaign->weather_map.put(m.campaign->weather_zone_list.count(), m.portsmouth.x, m.portsmouth.y);
         },
         false},
        {"the transport serves a plan",
         [](Harbour& m) {
             m.assign(m.plan(P::transport, {{2, 0}}), m.portsmouth.x, m.portsmouth.y);
         },
         false},
    };
    for (const Case& c : cases) {
        Harbour map;
        auto transport = map.loaded(map.portsmouth.x, map.portsmouth.y);
        // Runs after the transport is placed, since the plan case assigns the plan to the tile it
        // stands on.
        c.set_up(map);
        const std::vector<MapPosition> quay = map.quay();

        map.run();

        const std::optional<MapPosition> landed = map.ashore(transport);
        EXPECT_EQ(landed.has_value(), c.lands) << c.what;
        if (landed) {
            EXPECT_NE(std::find(quay.begin(), quay.end(), *landed), quay.end()) << c.what;
        }
        // For a transport already in port the unloading is listed first, and the second line names
        // the port rather than the tile where the troops land.
        const std::vector<std::string> landing_lines = {"Unload: Ours", "Protective(5): Ours -> Portsmouth"};
        EXPECT_EQ(map.move_lines(), c.lands ? landing_lines : std::vector<std::string>{}) << c.what;
    }
}

// Own units on every land tile beside the port: the first in the order of the neighbours that may go
// elsewhere steps aside (an air fleet only where it may rebase under a clear sky), and the troops come ashore
// on the tile it freed.
TEST(NavalProtection, TroopsAroundTheQuayMakeRoomForALanding)
{
    struct Case {
        const char* what;
        int first_kind;
        bool rebasing;
        Sky sky;
        // An index into both `quay` and `ring`, which share one order. Under snow the air fleet at
        // 0 stays, the corps at 1 moves off, and the troops land on quay[1].
        size_t steps_aside; // which unit of the ring makes room
    } cases[] = {
        {"a corps", U::corps, false, Sky::clear, 0},
        {"an air fleet that may rebase", U::air_fleet, true, Sky::clear, 0},
        {"an air fleet without rebasing", U::air_fleet, false, Sky::clear, 1},
        {"an air fleet under snow", U::air_fleet, true, Sky::snow, 1},
    };
    for (const Case& c : cases) {
        Harbour map;
        const std::vector<MapPosition> quay = map.quay();
        // Two cases expect the second unit to move, so a quay of one tile could not show them.
        ASSERT_GE(quay.size(), 2u);
        std::vector<std::shared_ptr<Unit>> ring;
        // The ring is empty only for the first tile, so the kind under test stands there and corps
        // fill the rest.
        for (const MapPosition& p : quay)
            ring.push_back(place_unit(*map.campaign, p.x, p.y, C::uk, ring.empty() ? c.first_kind : U::corps));
        map.campaign->rebasing = c.rebasing;
        map.window.game.options->weather = true;
        auto zone = std::make_shared<Weather>();
        zone->secondary = c.sky;
        map.campaign->weather_zone_list.extend(zone);
        // The zone covers only the first tile, so the sky concerns the unit under test and not the
        // corps beside it.
        map.campaign->weather_map.put(map.campaign->weather_zone_list.count(), quay.front().x, quay.front().y);
        auto transport = map.loaded(map.portsmouth.x, map.portsmouth.y);
        // An HQ inland leads the ring.
        auto hq = std::static_pointer_cast<Hq>(place_unit(*map.campaign, 2, 0, C::uk, U::hq));
        for (const MapPosition& p : quay) hq->attached_unit_list.extend(std::make_shared<MapPosition>(p));

        map.run();

        // Exactly one unit may have left the quay; the others must still be on it.
        for (size_t i = 0; i < ring.size(); ++i) {
            const bool on_quay = std::find(quay.begin(), quay.end(), map.where(ring[i])) != quay.end();
            EXPECT_EQ(on_quay, i != c.steps_aside) << c.what << " " << i;
        }
        const std::optional<MapPosition> landed = map.ashore(transport);
        ASSERT_TRUE(landed) << c.what;
        EXPECT_EQ(*landed, quay[c.steps_aside]) << c.what;
        // The HQ does not hear of the step aside: its list keeps the tile the unit left.
        std::vector<MapPosition> led;
        for (const auto& p : hq->attached_unit_list) led.push_back(*p);
        EXPECT_EQ(led, quay) << c.what;
    }
}

TEST(NavalProtection, AnAmphibiousTransportInPortLandsOnTheFirstTileOfItsUnloadList)
{
    Harbour map;
    auto transport = map.loaded(map.portsmouth.x, map.portsmouth.y, U::amphibious_transport);
    // Taken before the pass runs, while the tiles around the port are as the pass will find them.
    const PositionValueList unload = map.rules().calculate_unit_unload_list(map.portsmouth, C::uk, true, false);
    ASSERT_FALSE(unload.is_empty());

    map.run();

    const std::optional<MapPosition> landed = map.ashore(transport);
    ASSERT_TRUE(landed);
    EXPECT_EQ(*landed, unload.first());
}

TEST(NavalProtection, ALoadedTransportWithoutAPlanSailsIntoPortAndLandsItsTroops)
{
    Harbour map;
    auto transport = map.loaded(12, 3);
    // Enough to reach the port and still unload in the same run, which the two expected lines show
    // in that order.
    transport->action_points = 6;
    const std::vector<MapPosition> quay = map.quay();

    map.run();

    const std::optional<MapPosition> landed = map.ashore(transport);
    ASSERT_TRUE(landed);
    EXPECT_NE(std::find(quay.begin(), quay.end(), *landed), quay.end());
    EXPECT_EQ(map.move_lines(), (std::vector<std::string>{"Protective(6): Ours -> Portsmouth", "Unload: Ours"}));
}

} // namespace naval_protection_test
} // namespace qvk::testing
