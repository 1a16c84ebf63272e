// The computer's ships under way: warships of fleet plans sailing to their staging waters and their goals,
// amphibious transports sailing their routes, and transports putting their troops ashore in a port or on a
// coast, on little drawn seas.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ai/passes/fleet.h"
#include "ai/passes/transport.h"
#include "ai/transport_fixture.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/weather.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace transport_voyages_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using Plan = PlanIdConstants;
using testing::place_resource;
using testing::tile;

bool starts_with(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

// An open sea of 10 by 6 tiles (or the sea drawn).
class OpenSeaSetUp : public testing::TransportFixture {
public:
    explicit OpenSeaSetUp(const std::vector<std::string>& rows = std::vector<std::string>(6, "WWWWWWWWWW"))
    {
        set_map(rows);
        window->texts["#CRUISER="] = "Cruiser";
    }
    bool drew_starting(const std::string& start) const
    {
        return std::any_of(window->lines.begin(), window->lines.end(),
                           [&](const std::string& line) { return starts_with(line, start); });
    }
    bool surprised() const { return !window->contacts.empty(); }
};

class OpenSea : public ::testing::Test, public OpenSeaSetUp {};

TEST_F(OpenSea, AStagingShipPassesItsWaypointOnlyOnceTheBuildUpIsOver)
{
    struct Case {
        int build_length, turns_passed;
        bool passes;
    };
    const Case cases[] = {{0, 0, true}, {3, 0, false}, {3, 1, false}, {3, 2, true}, {2, 1, true}};
    for (const Case& c : cases) {
        auto staging = plan(Plan::build_up_fleet, {{9, 2}});
        staging->build_length = c.build_length;
        staging->turns_passed = c.turns_passed;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 6; ++y)
                if (at(x, y)) game().remove_unit({x, y});
        auto cruiser = british(1, 2, U::cruiser, staging);
        give_route(1, 2, {{1, 2}, {4, 2}, {9, 2}});
        animate_fleet_staging(window->game, window->pass_context, *window);
        const std::optional<MapPosition> now = where(cruiser.get());
        ASSERT_TRUE(now);
        ASSERT_NE(*now, MapPosition(1, 2)) << c.build_length << "/" << c.turns_passed;
        EXPECT_EQ(plan_at(now->x, now->y), staging);
        EXPECT_EQ(route_at(now->x, now->y).size(), c.passes ? 2u : 3u) << c.build_length << "/" << c.turns_passed;
        campaign->plan_map.put(nullptr, now->x, now->y);
        campaign->waypoint_map.put(nullptr, now->x, now->y);
    }
    EXPECT_TRUE(drew_starting("Naval(1): Unit -> "));
}

TEST_F(OpenSea, AStagingShipOnItsWaypointPassesItOnlyOnceTheBuildUpIsOverByItsLength)
{
    struct Case {
        int length, turns_passed;
        bool passes;
    };
    const Case cases[] = {{0, 0, true}, {3, 1, false}, {3, 2, true}};
    for (const Case& c : cases) {
        auto staging = plan(Plan::build_up_fleet, {{9, 2}});
        staging->length = c.length;
        staging->build_length = 3; // the move's test would keep the waypoint
        staging->turns_passed = c.turns_passed;
        if (at(4, 2)) game().remove_unit({4, 2});
        auto cruiser = british(4, 2, U::cruiser, staging);
        give_route(4, 2, {{1, 2}, {4, 2}, {9, 2}});
        animate_fleet_staging(window->game, window->pass_context, *window);
        EXPECT_EQ(where(cruiser.get()), MapPosition(4, 2)) << "it stands on its waypoint";
        EXPECT_EQ(route_at(4, 2).size(), c.passes ? 2u : 3u) << c.length << "/" << c.turns_passed;
    }
}

TEST_F(OpenSea, WithoutAWaypointAStagingShipWaitsAndAFleetMakesForItsGoal)
{
    auto staging = plan(Plan::build_up_fleet, {{9, 2}});
    auto waiting = british(1, 1, U::cruiser, staging);
    give_route(1, 1, {{1, 1}});
    auto fleet = plan(Plan::fleet, {{9, 4}});
    auto sailing = british(1, 4, U::cruiser, fleet);
    give_route(1, 4, {{1, 4}});
    animate_fleet_staging(window->game, window->pass_context, *window);
    EXPECT_EQ(where(waiting.get()), MapPosition(1, 1));
    EXPECT_EQ(where(sailing.get()), MapPosition(1, 4)) << "not a ship of a build-up";
    const float before = game().calculate_distance_between_positions({1, 4}, {9, 4});
    animate_fleet_movement(window->game, window->pass_context, *window);
    EXPECT_EQ(where(waiting.get()), MapPosition(1, 1)) << "not a ship of a fleet";
    const std::optional<MapPosition> now = where(sailing.get());
    ASSERT_TRUE(now);
    EXPECT_LT(game().calculate_distance_between_positions(*now, {9, 4}), before);
    EXPECT_EQ(route_at(now->x, now->y), (std::vector<std::pair<int, int>>{{1, 4}})) << "its route went along";
}

TEST_F(OpenSea, AFleetsLineNamesAnUnnamedShipByItsKindAndAGoalWithoutAResourceByItsCell)
{
    auto fleet = plan(Plan::fleet, {{9, 4}});
    british(1, 4, U::cruiser, fleet)->name = "";
    animate_fleet_movement(window->game, window->pass_context, *window);
    EXPECT_TRUE(drew("Naval(2): Cruiser -> 9,4"));
}

TEST_F(OpenSea, DestroyersSubmarinesAndEveryShipWithoutTheFogTakeTheSafestRangeOthersOftenNot)
{
    struct Case {
        const SailingForm& form;
        int ship;
        bool fog;
        std::set<int> kinds; // the range kinds drawn over many ships
    };
    const Case cases[] = {
        {fleet_movement, U::destroyer, true, {1}},
        {fleet_movement, U::sub, true, {1}},
        {fleet_staging, U::battleship, false, {1}},
        {fleet_movement, U::cruiser, true, {0, 1, 2}},
        {fleet_staging, U::carrier, true, {0, 1, 2}},
        {amphibious_sailing, U::amphibious_transport, false, {1}},
        {amphibious_sailing, U::amphibious_transport, true, {1, 2}},
        {sea_sailing, U::transport, true, {1, 2}},
    };
    for (const Case& c : cases) {
        window->game.options->fog_of_war = c.fog;
        auto ship = british(4, 2, c.ship);
        std::set<int> kinds;
        for (int draw = 0; draw < 200; ++draw)
            kinds.insert(choose_naval_movement_list(window->game, window->pass_context, c.form, *ship, {4, 2}));
        EXPECT_EQ(kinds, c.kinds) << "ship " << c.ship << (c.fog ? " under the fog of war" : "");
        EXPECT_GT(window->unit_movement_list.count(), 0) << "ship " << c.ship;
    }
}

TEST_F(OpenSea, AnAmphibiousTransportSailsForItsPlansLastGoalAndIsDoneForTheTurn)
{
    auto landing = plan(Plan::amphibious, {{9, 0}, {6, 3}});
    auto ship = std::static_pointer_cast<Transport>(british(1, 3, U::amphibious_transport, landing));
    ship->unit = fixtures::unit(country(C::uk), U::corps, "1st Corps");
    give_route(1, 3, {{1, 3}, {6, 3}});
    animate_amphibious_transport_move(window->game, window->pass_context, *window);
    const std::optional<MapPosition> now = where(ship.get());
    ASSERT_TRUE(now);
    EXPECT_NE(*now, MapPosition(1, 3));
    EXPECT_LT(game().calculate_distance_between_positions(*now, {6, 3}),
              game().calculate_distance_between_positions({1, 3}, {6, 3}));
    EXPECT_EQ(ship->action_points, 0);
    EXPECT_EQ(ship->strikes, 0);
    EXPECT_EQ(plan_at(now->x, now->y), landing);
    EXPECT_TRUE(drew_starting("Transport(4): Unit -> "));
}

// A strait one tile wide with an enemy battleship in it at (4, 0). On this grid a tile's neighbours in a
// single row are the tiles one and two columns away, so the battleship guards (2, 0), (3, 0), (5, 0) and
// (6, 0).
class Strait : public ::testing::Test, public OpenSeaSetUp {
protected:
    Strait() : OpenSeaSetUp({"WWWWWWWWWW"})
    {
        // The warship's country is at war, the transport's not, so the warship shows itself and does not fire.
        country(C::uk).activation = 0;
        put(4, 0, C::germany, U::battleship);
    }
    std::shared_ptr<Transport> transport_at(int x, const std::shared_ptr<PlanEvent>& serves)
    {
        auto ship = std::static_pointer_cast<Transport>(british(x, 0, U::amphibious_transport, serves));
        ship->unit = fixtures::unit(country(C::uk), U::corps, "1st Corps");
        return ship;
    }
};

// A longer strait, with a hidden German submarine at (4, 0) where the sea of the test above has its battleship.
class HiddenSubmarine : public ::testing::Test, public OpenSeaSetUp {
protected:
    HiddenSubmarine() : OpenSeaSetUp({"WWWWWWWWWWWW"})
    {
        window->texts["#DESTROYER="] = "Destroyer";
        window->game.options->fog_of_war = true;
        country(C::germany).activation = 0; // not at war: the enemy only shows itself
    }
};

TEST_F(HiddenSubmarine, AHiddenEnemyMetEndsTheFleetPass)
{
    for (const bool hidden : {true, false}) {
        for (int x = 0; x < 12; ++x)
            if (at(x, 0)) game().remove_unit({x, 0});
        auto fleet = plan(Plan::fleet, {{11, 0}});
        // The computer's naval range keeps off the submarine's side, so the first destroyer takes the plain
        // range, on which the submarine cannot be seen.
        auto first = british(1, 0, U::destroyer, fleet);
        first->action_points = 2;
        auto second = british(7, 0, U::destroyer, fleet);
        if (hidden) {
            put(4, 0, C::germany, U::sub);
            campaign->fog_of_war_map.put(Fog::hidden, 4, 0); // unseen by the Allies
        }
        window->contacts.clear();
        animate_fleet_movement(window->game, window->pass_context, *window);
        EXPECT_EQ(surprised(), hidden);
        if (hidden) {
            EXPECT_EQ(where(first.get()), MapPosition(3, 0)) << "it stopped where it met the submarine";
            EXPECT_EQ(where(second.get()), MapPosition(7, 0)) << "the pass ended with the contact";
        } else {
            const std::optional<MapPosition> now = where(second.get());
            ASSERT_TRUE(now);
            EXPECT_GT(now->x, 7) << "without a contact the pass goes on";
        }
    }
}

TEST_F(Strait, AnAmphibiousTransportThatEndsBesideAnEnemyWarshipMeetsIt)
{
    auto landing = plan(Plan::amphibious, {{9, 0}});
    // The computer's naval range keeps off the warship's side and gets no nearer the goal; the plain range
    // does, and every tile of it on the way lies beside the warship.
    auto blocked = transport_at(1, landing);
    blocked->action_points = 2;
    animate_amphibious_transport_move(window->game, window->pass_context, *window);
    const std::optional<MapPosition> now = where(blocked.get());
    ASSERT_TRUE(now);
    EXPECT_NE(*now, MapPosition(1, 0));
    EXPECT_TRUE(game().adjacent_capital_ship_position(*now, TypeIdConstants::water, true, true));
    EXPECT_TRUE(surprised());
    EXPECT_EQ(blocked->action_points, 0);
    EXPECT_EQ(plan_at(now->x, now->y), landing);
}

// A British coast in columns 0 to 2 (land, then coast) and the sea in columns 3 to 5, with a port at (2, 1).
class Harbour : public ::testing::Test, public testing::TransportFixture {
protected:
    Harbour()
    {
        set_map({"LLCWWW", "LLCWWW", "LLCWWW", "LLCWWW"});
        for (int y = 0; y < 4; ++y) tile(*campaign, 2, y).type_id = TypeIdConstants::land_and_water;
        place_resource(*campaign, 2, 1, R::port, TypeIdConstants::land_and_water, 5);
    }
    // A British transport of the kind at (x, y) with a corps aboard, serving the plan.
    std::shared_ptr<Transport> loaded(int x, int y, int kind, const std::shared_ptr<PlanEvent>& serves)
    {
        auto ship = std::static_pointer_cast<Transport>(british(x, y, kind, serves));
        cargo = std::static_pointer_cast<LandUnit>(fixtures::unit(country(C::uk), U::corps, "1st Corps"));
        cargo->control_id = C::uk;
        ship->unit = cargo;
        return ship;
    }
    bool drew_combat() const
    {
        return std::any_of(window->lines.begin(), window->lines.end(),
                           [](const std::string& line) { return starts_with(line, "Combat("); });
    }
    std::shared_ptr<LandUnit> cargo;
};

TEST_F(Harbour, ASeaTransportSailsIntoItsPortAndPutsItsTroopsAshoreWhoLeaveThePlan)
{
    auto voyage = plan(Plan::transport, {{2, 1}});
    voyage->initial_size = 4;
    voyage->size = 4;
    auto ship = loaded(4, 1, U::transport, voyage);
    animate_sea_transport_move_and_unload(window->game, window->pass_context, *window);
    EXPECT_FALSE(where(ship.get())) << "the transport is gone once unloaded";
    const std::optional<MapPosition> ashore = where(cargo.get());
    ASSERT_TRUE(ashore);
    EXPECT_NE(tile(*campaign, ashore->x, ashore->y).type_id, TypeIdConstants::water);
    EXPECT_EQ(voyage->initial_size, 3) << "a fighting unit landed";
    EXPECT_EQ(voyage->size, 3) << "and left its plan";
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_FALSE(plan_at(x, y)) << x << "," << y;
    EXPECT_TRUE(drew("Unload: Unit"));
}

TEST_F(Harbour, ASeaTransportWithWaypointsAheadOrMovedStaysAtSea)
{
    auto voyage = plan(Plan::transport, {{2, 1}});
    auto ship = loaded(4, 1, U::transport, voyage);
    give_route(4, 1, {{5, 1}, {2, 1}});
    animate_sea_transport_move_and_unload(window->game, window->pass_context, *window);
    EXPECT_EQ(where(ship.get()), MapPosition(4, 1)) << "two waypoints left";
    give_route(4, 1, {{2, 1}});
    ship->moved = true;
    animate_sea_transport_move_and_unload(window->game, window->pass_context, *window);
    EXPECT_EQ(where(ship.get()), MapPosition(4, 1)) << "moved this turn";
}

TEST_F(Harbour, WithNoLandTileFreeAnOwnUnitMakesRoomAndLeavesItsPlan)
{
    auto voyage = plan(Plan::transport, {{2, 1}});
    auto ship = loaded(2, 1, U::transport, voyage);
    // Every land tile beside the port is taken; only the corps at (1, 1) can move.
    auto garrison = plan(Plan::build_up_transport, {{0, 0}});
    garrison->size = 5;
    std::shared_ptr<Unit> mover;
    for (const std::shared_ptr<MapPosition>& p :
         game().adjacent_tile_type_list({2, 1}, TypeIdConstants::water, TypeIdConstants::land, false)) {
        auto unit = british(p->x, p->y, U::corps, garrison);
        if (*p == MapPosition(1, 1))
            mover = unit;
        else
            unit->action_points = 0;
    }
    ASSERT_TRUE(mover);
    animate_sea_transport_move_and_unload(window->game, window->pass_context, *window);
    EXPECT_NE(where(mover.get()), MapPosition(1, 1));
    EXPECT_EQ(garrison->size, 4) << "the unit that made room left its plan";
    EXPECT_EQ(where(cargo.get()), MapPosition(1, 1));
}

// Own units on every land tile beside the port, and around it: the first of them, in the order of the
// neighbours, that can go elsewhere steps aside, an aircraft only where it may rebase under a sky that lets it
// fly (it is put on its new tile, a few tiles off, having no path over the ground), and the troops come ashore
// on the tile it freed.
TEST_F(Harbour, TheFirstOwnUnitBesideAFullQuayThatCanGoElsewhereMakesRoomAnAircraftToo)
{
    using W = Sky;
    struct Case {
        int first_kind; // of the unit on the first tile beside the port; the others are corps
        bool rebasing;
        Sky sky;            // over the first tile
        size_t steps_aside; // the unit of the ring that makes room
        const char* what;
    } const cases[] = {
        {U::corps, false, W::clear, 0, "a corps"},
        {U::air_fleet, true, W::clear, 0, "an air fleet that may rebase"},
        {U::strategic_bombers, true, W::clear, 0, "strategic bombers that may rebase"},
        {U::air_fleet, false, W::clear, 1, "an air fleet without rebasing"},
        {U::air_fleet, true, W::rain_fog, 1, "an air fleet in rain or fog"},
        {U::tactical_bombers, true, W::snow, 1, "tactical bombers under snow"},
        {U::air_fleet, true, W::sandstorms, 1, "an air fleet in a sandstorm"},
    };
    // Land in columns 0 to 5, the coast in column 6 with the port at (6, 2), the sea beyond.
    set_map(std::vector<std::string>(6, "LLLLLLCWWW"));
    for (int y = 0; y < 6; ++y) tile(*campaign, 6, y).type_id = TypeIdConstants::land_and_water;
    const MapPosition port(6, 2);
    place_resource(*campaign, port.x, port.y, R::port, TypeIdConstants::land_and_water, 5);
    std::vector<MapPosition> quay;
    for (const std::shared_ptr<MapPosition>& p :
         game().adjacent_tile_type_list(port, TypeIdConstants::water, TypeIdConstants::land, false))
        quay.push_back(*p);
    ASSERT_GE(quay.size(), 2u);
    game().options->weather = true;
    auto zone = std::make_shared<Weather>();
    campaign->weather_zone_list.extend(zone);
    campaign->weather_map.put(campaign->weather_zone_list.count(), quay.front().x, quay.front().y);
    for (const Case& c : cases) {
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 6; ++y)
                if (at(x, y)) game().remove_unit({x, y});
        auto voyage = plan(Plan::transport, {port});
        loaded(port.x, port.y, U::transport, voyage);
        auto garrison = plan(Plan::build_up_transport, {{0, 0}});
        garrison->size = static_cast<int>(quay.size());
        std::vector<std::shared_ptr<Unit>> ring;
        for (const MapPosition& p : quay)
            ring.push_back(british(p.x, p.y, ring.empty() ? c.first_kind : U::corps, garrison));
        // The land near the port is full too, so the nearest free tile lies some way off.
        for (int x = 3; x <= 6; ++x)
            for (int y = 0; y < 6; ++y)
                if (!at(x, y) && tile(*campaign, x, y).type_id != TypeIdConstants::water)
                    british(x, y, U::corps)->action_points = 0;
        campaign->rebasing = c.rebasing;
        zone->secondary = c.sky;
        const int mpp = country(C::uk).mpp;

        animate_sea_transport_move_and_unload(window->game, window->pass_context, *window);

        for (size_t i = 0; i < ring.size(); ++i) {
            const std::optional<MapPosition> now = where(ring[i].get());
            ASSERT_TRUE(now) << c.what << " " << i;
            const bool on_quay = std::find(quay.begin(), quay.end(), *now) != quay.end();
            EXPECT_EQ(on_quay, i != c.steps_aside) << c.what << " " << i;
            if (i == c.steps_aside) {
                EXPECT_LE(now->x, 2) << c.what;
            }
        }
        EXPECT_EQ(where(cargo.get()), quay[c.steps_aside]) << c.what;
        EXPECT_EQ(garrison->size, static_cast<int>(quay.size()) - 1)
            << c.what << ": the unit that made room left its plan";
        EXPECT_EQ(country(C::uk).mpp, mpp) << c.what << ": making room costs nothing";
    }
}

TEST_F(Harbour, AtAPortWithoutRoomBesideItTheTransportWaitsLoadedWithItsPlan)
{
    auto voyage = plan(Plan::transport, {{2, 1}});
    voyage->initial_size = 4;
    auto ship = loaded(2, 1, U::transport, voyage);
    for (const std::shared_ptr<MapPosition>& p :
         game().adjacent_tile_type_list({2, 1}, TypeIdConstants::water, TypeIdConstants::land, false))
        british(p->x, p->y, U::corps)->action_points = 0;
    animate_sea_transport_move_and_unload(window->game, window->pass_context, *window);
    EXPECT_EQ(where(ship.get()), MapPosition(2, 1));
    EXPECT_EQ(ship->unit, cargo);
    EXPECT_EQ(plan_at(2, 1), voyage);
    EXPECT_EQ(voyage->initial_size, 4) << "nothing landed";
}

TEST_F(Harbour, AnOwnWarshipInThePortMakesWayForTheTransportAndLeavesItsPlan)
{
    auto voyage = plan(Plan::transport, {{2, 1}});
    auto ship = loaded(4, 1, U::transport, voyage);
    auto fleet = plan(Plan::fleet, {{5, 3}});
    fleet->size = 2;
    auto destroyer = british(2, 1, U::destroyer, fleet);
    animate_sea_transport_move_and_unload(window->game, window->pass_context, *window);
    EXPECT_NE(where(destroyer.get()), MapPosition(2, 1));
    EXPECT_EQ(fleet->size, 1) << "the destroyer left its plan";
    EXPECT_FALSE(where(ship.get())) << "the transport sailed in and unloaded";
    EXPECT_TRUE(where(cargo.get()));
}

TEST_F(Harbour, AnAmphibiousTransportStillUnderWayLandsOnTheNearestOwnCoastWithoutALine)
{
    auto landing = plan(Plan::amphibious, {{0, 3}, {4, 3}});
    auto ship = loaded(4, 2, U::amphibious_transport, landing);
    give_route(4, 2, {{5, 0}, {4, 3}, {4, 3}});
    game().sorted_amphibious_transport_list = std::make_shared<PositionValueList>();
    game().sorted_amphibious_transport_list->extend(MapPosition(4, 2));
    animate_amphibious_transport_move_and_unload(window->game, window->pass_context, *window);
    EXPECT_FALSE(where(ship.get()));
    const std::optional<MapPosition> ashore = where(cargo.get());
    ASSERT_TRUE(ashore);
    EXPECT_NE(tile(*campaign, ashore->x, ashore->y).type_id, TypeIdConstants::water);
    for (const std::string& line : window->lines)
        EXPECT_FALSE(starts_with(line, "Transport(3a)")) << "no line without the fog of war";
}

// A German shore in columns 0 and 1, a British town on the beach at (2, 1) and the sea beyond.
class Beach : public ::testing::Test, public testing::TransportFixture {
protected:
    Beach()
    {
        set_map({"LLLWWW", "LLLWWW", "LLLWWW", "LLLWWW"});
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 4; ++y)
                tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::germany;
        place_resource(*campaign, 2, 1, R::city);
        while (campaign->combat_list.count() < 40) campaign->combat_list.extend(1.0f); // every combat value read
        ship = std::static_pointer_cast<Transport>(british(3, 1, U::amphibious_transport));
        cargo = std::static_pointer_cast<LandUnit>(fixtures::unit(country(C::uk), U::corps, "1st Corps"));
        cargo->control_id = C::uk;
        cargo->combat_target_info->sr = 1;
        ship->unit = cargo;
    }
    bool drew_combat() const
    {
        return std::any_of(window->lines.begin(), window->lines.end(),
                           [](const std::string& line) { return starts_with(line, "Combat("); });
    }
    std::shared_ptr<Transport> ship;
    std::shared_ptr<LandUnit> cargo;
};

TEST_F(Beach, TroopsLandedOnATownAnEnemyCorpsCanReachHoldItAndStrikeIt)
{
    put(1, 1, C::germany, U::corps);
    // Armed to hurt the German: a strike that would cost him nothing is never made.
    CombatTargetStruct& arms = *cargo->combat_target_info;
    for (float* attack : {&arms.sa, &arms.ta, &arms.aa, &arms.ba, &arms.na, &arms.ca, &arms.ua, &arms.ra})
        *attack = 3.0f;
    land_troops(window->game, window->pass_context, *window, coast_landing, {3, 1}, MapPosition(2, 1), {2, 1});
    EXPECT_FALSE(where(ship.get())) << "the transport is gone once unloaded";
    EXPECT_EQ(where(cargo.get()), MapPosition(2, 1)) << "it holds the town";
    EXPECT_TRUE(drew_combat());
    EXPECT_EQ(cargo->action_points, 0);
    EXPECT_EQ(cargo->strikes, 0);
}

TEST_F(Beach, WithNoTileToLandOnTheTransportKeepsItsTroopsAndLeavesItsPlan)
{
    auto landing = plan(Plan::amphibious, {{2, 1}});
    landing->initial_size = 3;
    landing->size = 3;
    campaign->plan_map.put(landing, 3, 1);
    land_troops(window->game, window->pass_context, *window, goal_landing, {3, 1}, std::nullopt, {2, 1});
    EXPECT_EQ(where(ship.get()), MapPosition(3, 1));
    EXPECT_EQ(ship->unit, cargo);
    EXPECT_FALSE(where(cargo.get()));
    EXPECT_FALSE(plan_at(3, 1)) << "the transport left its plan";
    EXPECT_EQ(landing->size, 2);
    EXPECT_EQ(landing->initial_size, 3) << "nothing landed";
}

} // namespace transport_voyages_test
} // namespace qvk
