// The computer's transports: troops going aboard by a port, transports sailing their routes, and landings on
// a coast or in a port, on little drawn seas.
#include <gtest/gtest.h>

#include <functional>

#include "ai/passes/transport.h"
#include "ai/transport_fixture.h"
#include "events/loop_event.h"
#include "model/engineers.h"
#include "model/paratroops.h"
#include "model/research.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/weather.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace transport_passes_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using Plan = PlanIdConstants;
using testing::place_resource;
using testing::tile;

// A British coast in columns 0 to 2 (land, then coast) and the sea in columns 3 to 5, with a port at (2, 1);
// the goal of the plans is a city over the sea, off the map's edge for the troops: its land tile (0, 3) and
// the sea tile (4, 2) off it.
class LoadingCoast : public testing::TransportFixture {
public:
    // Sets up both kinds of plan on one coast, with their goals in opposite order. The amphibious
    // plan runs from the land tile (0, 3) to the sea tile (4, 2), the transport plan from the sea
    // tile to the land tile. The amphibious pass looks for the sea in the last goal and the sea
    // transport pass in the first, so swapping the order would stop the boardings.
    LoadingCoast()
    {
        set_map({"LLCWWW", "LLCWWW", "LLCWWW", "LLCWWW"});
        for (int y = 0; y < 4; ++y) tile(*campaign, 2, y).type_id = TypeIdConstants::land_and_water;
        // Strength 5 is just enough for boarding: the case "a port too weak" lowers it to 4 and
        // the corps stays ashore.
        place_resource(*campaign, 2, 1, R::port, TypeIdConstants::land_and_water, 5);
        amphibious = plan(Plan::amphibious, {{0, 3}, {4, 2}});
        transport = plan(Plan::transport, {{4, 2}, {0, 3}});
    }
    // A British corps (or unit of the type) at (1, 1), next to the port, serving the plan, listed for the pass.
    std::shared_ptr<LandUnit> corps(std::shared_ptr<PlanEvent> serves, int type = U::corps)
    {
        auto unit = std::static_pointer_cast<LandUnit>(british(1, 1, type, std::move(serves)));
        // The list holds positions, not units, so the unit has to stand on (1, 1) when the pass
        // runs. A unit put on the map but not listed here would leave the passes nothing to load.
        game().sorted_offensive_land_unit_list.extend(MapPosition(1, 1));
        return unit;
    }
    // The transport the corps boarded, wherever it went aboard; none when it stayed ashore.
    Transport* boarded(const std::shared_ptr<LandUnit>& unit)
    {
        // Searches the whole 6 by 4 map, because the transport may start in the port or on a tile
        // beside it. The cargo is compared by pointer, so only a transport carrying this very unit
        // counts, not one with a similar corps aboard.
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 4; ++y)
                if (auto* t = dynamic_cast<Transport*>(at(x, y)); t && t->unit == unit) {
                    // Written only when the transport is found. After a null result it still holds
                    // the earlier value, (-1, -1) at first, so read it only after a successful
                    // call.
                    boarded_at = {x, y};
                    return t;
                }
        return nullptr;
    }
    std::shared_ptr<PlanEvent> amphibious, transport;
    MapPosition boarded_at{-1, -1};
};

// LoadingCoast is kept apart from the GoogleTest base class, which is abstract, so that a test can
// also create further coasts as plain local objects. The case table and the fog test do so to
// start from a fresh map.
class TransportLoading : public ::testing::Test, public LoadingCoast {};

// Follows one boarding through all it changes: the corps leaves (1, 1), an amphibious transport
// holding it appears at (2, 1), and the plan moves from the old tile to the new one. The ship's
// route is filled from the plan's goals.
TEST_F(TransportLoading, ALandUnitBoardsAnAmphibiousTransportInAFreePortAndTakesItsPlanAlong)
{
    auto unit = corps(amphibious);
    animate_amphibious_transport(window->game, window->pass_context, *window);
    Transport* ship = boarded(unit);
    ASSERT_TRUE(ship);
    EXPECT_EQ(boarded_at, MapPosition(2, 1)) << "a free port takes the transport, before the sea beside it";
    EXPECT_EQ(ship->id, U::amphibious_transport);
    EXPECT_FALSE(at(1, 1));
    EXPECT_EQ(plan_at(2, 1), amphibious);
    EXPECT_FALSE(plan_at(1, 1));
    EXPECT_EQ(route_at(2, 1), (std::vector<std::pair<int, int>>{{0, 3}, {4, 2}}));
    // Compares pointers, not coordinates. Passing a waypoint removes it from the ship's route, and
    // a plan can be served by several units, so the two lists must not share their points.
    EXPECT_NE(campaign->waypoint_map.item(2, 1)->first(), amphibious->goal_position_list.first())
        << "the route is the transport's own copy of the goals";
    EXPECT_EQ(window->lines.front(), "Thinking...");
    EXPECT_TRUE(drew("Transport(1): Unit -> "));
    // The country still has its opening sum of 100 plus its id. The price of the voyage decides
    // whether the unit may board, but this pass does not deduct it.
    EXPECT_EQ(country(C::uk).mpp, 100 + C::uk) << "boarding is not paid for here";
}

// Runs both passes over the same corps. The amphibious pass must leave it untouched, or the second
// pass would find nobody at (1, 1). The number in the working line tells the passes apart: 1 for
// amphibious boarding, 2 for sea transport.
TEST_F(TransportLoading, TheSeaTransportPassTakesTransportPlansOnTheSeaOfTheirFirstGoal)
{
    auto unit = corps(transport);
    animate_amphibious_transport(window->game, window->pass_context, *window);
    EXPECT_FALSE(boarded(unit)) << "not a plan of amphibious transports";
    animate_sea_transport(window->game, window->pass_context, *window);
    Transport* ship = boarded(unit);
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->id, U::transport);
    EXPECT_TRUE(drew("Transport(2): Unit -> "));
}

// A refusal must leave no half-made boarding. The corps and its plan stay on (1, 1), and the port
// tile gets neither plan nor route, since both maps are keyed by position and would otherwise
// describe a ship that is not there.
TEST_F(TransportLoading, ABoardingTheReplayRefusesLeavesTheUnitAshoreWithItsPlan)
{
    auto unit = corps(amphibious);
    window->game.unit_sprite_data_list = nullptr; // no transport to make it from
    animate_amphibious_transport(window->game, window->pass_context, *window);
    EXPECT_EQ(at(1, 1), unit.get());
    EXPECT_EQ(plan_at(1, 1), amphibious);
    EXPECT_FALSE(plan_at(2, 1));
    EXPECT_FALSE(campaign->waypoint_map.item(2, 1));
}

TEST_F(TransportLoading, UnitsThatMayNotBoardStayAshore)
{
    // Each case starts from a coast where the corps would board and changes one condition, given
    // as a function of the fixture and the unit. Cases that still expect a boarding mark the near
    // side of a limit, such as strength 6 against 5, or 20 points of money against 19.
    struct Case {
        const char* what;
        int type;
        std::function<void(LoadingCoast&, LandUnit&)> change;
        bool boards;
    };
    const auto none = [](LoadingCoast&, LandUnit&) {};
    const Case cases[] = {
        {"fit to go", U::corps, none, true},
        {"campaign without amphibious transports", U::corps,
         [](LoadingCoast& t, LandUnit&) { t.campaign->amphibious_transports = false; }, false},
        {"no plan", U::corps, [](LoadingCoast& t, LandUnit&) { t.campaign->plan_map.put(nullptr, 1, 1); }, false},
        {"a build-up plan", U::corps,
         [](LoadingCoast& t, LandUnit&) { t.amphibious->id = Plan::build_up_amphibious_minor; }, true},
        {"a plan of another kind", U::corps, [](LoadingCoast& t, LandUnit&) { t.amphibious->id = Plan::offensive; },
         false},
        {"strength 6", U::corps, [](LoadingCoast&, LandUnit& u) { u.strength = 6; }, true},
        {"strength 5", U::corps, [](LoadingCoast&, LandUnit& u) { u.strength = 5; }, false},
        {"no action points", U::corps, [](LoadingCoast&, LandUnit& u) { u.action_points = 0; }, false},
        {"just landed", U::corps, [](LoadingCoast&, LandUnit& u) { u.unloaded = true; }, false},
        {"an enemy unit", U::corps, [](LoadingCoast&, LandUnit& u) { u.control_id = u.country_id = C::germany; },
         false},
        {"the sea of the first goal only", U::corps,
         [](LoadingCoast& t, LandUnit&) { *t.amphibious->goal_position_list.last() = MapPosition(0, 0); }, false},
        {"a port too weak", U::corps,
         [](LoadingCoast& t, LandUnit&) { t.campaign->resource_map.item(2, 1)->strength = 4; }, false},
        {"the controller cannot pay", U::corps, [](LoadingCoast& t, LandUnit&) { t.country(C::uk).mpp = 19; }, false},
        {"the controller can just pay", U::corps, [](LoadingCoast& t, LandUnit&) { t.country(C::uk).mpp = 20; }, true},
        {"infrastructure makes it cheaper", U::corps,
         [](LoadingCoast& t, LandUnit&) {
             // One point short of the full price: 20 % of a cost of 100 is 20. The corps can board
             // only because infrastructure research brings the price down to 19 or less.
             t.country(C::uk).mpp = 19;
             t.country(C::uk).research->level_array.put(5, ResearchConstants::infrastructure);
             t.country(C::uk).research->increment_array.put(10, ResearchConstants::infrastructure);
         },
         true},
        {"iced sea, weather on", U::corps,
         [](LoadingCoast& t, LandUnit&) {
             // Ice counts only with the weather option on. The next case freezes the same sea
             // without setting the option, and the corps boards.
             t.game().options->weather = true;
             t.campaign->weather_zone_list.first()->sea = SeaState::ice;
         },
         false},
        {"iced sea, weather off", U::corps,
         [](LoadingCoast& t, LandUnit&) { t.campaign->weather_zone_list.first()->sea = SeaState::ice; }, true},
        {"partisans", U::partisans, none, true},
        {"an air fleet", U::air_fleet, none, false},
        {"engineers", U::engineers, none, true},
        {"engineers fortifying", U::engineers,
         [](LoadingCoast&, LandUnit& u) {
             // A start date that is set marks the engineers as busy fortifying; the case before,
             // with none set, lets them board.
             static_cast<Engineers&>(u).fortification_start_date = std::make_shared<Date>(1940, 1, 1);
         },
         false},
        {"paratroops", U::paratroops, none, true},
        {"paratroops ready to drop", U::paratroops,
         [](LoadingCoast&, LandUnit& u) { static_cast<Paratroops&>(u).prepared = true; }, false},
    };
    for (const Case& c : cases) {
        // A fresh coast for each case, so that a spent purse, a weakened port or a changed plan
        // cannot carry over to the next one.
        LoadingCoast t;
        auto unit = t.corps(t.amphibious, c.type);
        unit->cost = 100; // a voyage of 20
        // Puts all tiles in weather zone 1, so that icing the first zone of the list freezes the
        // sea the transport needs. This comes before the case's change, which may alter that zone.
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 4; ++y) t.campaign->weather_map.put(1, x, y);
        // The change comes after the corps is placed and listed but before the pass, so the pass
        // itself has to notice the condition.
        c.change(t, *unit);
        animate_amphibious_transport(t.window->game, t.window->pass_context, *t.window);
        EXPECT_EQ(t.boarded(unit) != nullptr, c.boards) << c.what;
    }
}

// The blocking ships have no action points, so none of them can be asked to make way. That leaves
// the coast tile (2, 2) as the only question, and its owner's state of war decides the answer.
TEST_F(TransportLoading, WithThePortTakenTheTransportStartsOnTheFirstTileBesideItThatWillTakeIt)
{
    auto unit = corps(amphibious);
    british(2, 1, U::destroyer)->action_points = 0; // in port, and not moving
    // The water beside the port is taken too, and the coast beside it is Norway's.
    for (MapPosition p : {MapPosition(3, 0), MapPosition(3, 1), MapPosition(4, 1)})
        british(p.x, p.y, U::cruiser)->action_points = 0;
    tile(*campaign, 2, 2).country_id = C::norway;
    animate_amphibious_transport(window->game, window->pass_context, *window);
    EXPECT_FALSE(boarded(unit)) << "a neutral coast takes no transport, and no ship can make way";

    country(C::norway).activation = Country::at_war;
    // The first pass left the corps ashore and still listed at (1, 1), so running the pass again
    // tries the same corps with only Norway's state changed.
    animate_amphibious_transport(window->game, window->pass_context, *window);
    ASSERT_TRUE(boarded(unit)) << "the coast of a country at war does, when the unit's is at war too";
    EXPECT_EQ(boarded_at, MapPosition(2, 2));
}

// Here the cruisers keep their action points, unlike in the test before, so one can sail off and
// free its tile. The destroyer in port cannot move and the Norwegian coast is barred, so a
// boarding proves that a cruiser moved.
TEST_F(TransportLoading, WithEveryTileByThePortTakenAnOwnShipMakesWayAndTakesItsPlanAndRouteAlong)
{
    auto unit = corps(amphibious);
    british(2, 1, U::destroyer)->action_points = 0;
    tile(*campaign, 2, 2).country_id = C::norway; // a coast the transport may not start on
    auto fleet = plan(Plan::fleet, {{5, 3}});
    const MapPosition taken[] = {{3, 0}, {3, 1}, {4, 1}};
    std::vector<std::shared_ptr<Unit>> cruisers;
    for (MapPosition p : taken) {
        cruisers.push_back(british(p.x, p.y, U::cruiser, fleet));
        // Each route begins on the cruiser's own tile and ends at (5, 3). The end point is what is
        // checked later, wherever the cruiser that makes way happens to go.
        give_route(p.x, p.y, {p, {5, 3}});
    }
    animate_amphibious_transport(window->game, window->pass_context, *window);
    ASSERT_TRUE(boarded(unit)) << "a cruiser made way";
    int moved = 0;
    for (const auto& cruiser : cruisers) {
        const std::optional<MapPosition> now = where(cruiser.get());
        ASSERT_TRUE(now);
        // A cruiser still on one of the three tiles did not make way. Which of them moves is left
        // open; only the number that moved and what went with it are fixed.
        if (std::find(std::begin(taken), std::end(taken), *now) != std::end(taken)) continue;
        ++moved;
        EXPECT_EQ(plan_at(now->x, now->y), fleet) << "its plan went with it";
        EXPECT_EQ(route_at(now->x, now->y).back(), std::make_pair(5, 3)) << "and its route";
        // The freed tile must lose the fleet's plan before the transport's own is set there, or
        // the landing force would sail under the cruiser's orders.
        EXPECT_FALSE(plan_at(boarded_at.x, boarded_at.y) == fleet);
    }
    EXPECT_EQ(moved, 1) << "one ship makes way, and the transport starts where it was";
    EXPECT_EQ(plan_at(boarded_at.x, boarded_at.y), amphibious);
}

// Calls the choice of ship directly, without a boarding. All other ships by the port are out of
// action points, so the answer is either the ship on (3, 1) or none.
TEST_F(TransportLoading, AShipMakesWayWhenItCanActAndTransportsOnlyWhenFreeOrStillGathering)
{
    tile(*campaign, 2, 2).country_id = C::norway;
    british(2, 1, U::destroyer)->action_points = 0;
    british(3, 0, U::cruiser)->action_points = 0;
    british(4, 1, U::cruiser)->action_points = 0;
    // A build-up plan with a build length above zero is still gathering; at zero the transports
    // are complete and should not be disturbed. The length alone is not enough: with a plan of
    // kind transport and length 2 the ship stays, and the build-up must also be of the ship's own
    // kind.
    auto gathering = [&](int id, int build_length) {
        auto p = plan(id, {{0, 3}});
        p->build_length = build_length;
        return p;
    };
    struct Case {
        const char* what;
        int country, type;
        std::shared_ptr<PlanEvent> serves;
        int action_points;
        bool makes_way;
    };
    const Case cases[] = {
        {"a destroyer", C::uk, U::destroyer, nullptr, 3, true},
        {"a destroyer of a fleet", C::uk, U::destroyer, plan(Plan::fleet, {{5, 3}}), 3, true},
        {"a destroyer that has done its moves", C::uk, U::destroyer, nullptr, 0, false},
        {"a German destroyer", C::germany, U::destroyer, nullptr, 3, false},
        {"a free transport", C::uk, U::transport, nullptr, 3, true},
        {"a transport gathering", C::uk, U::transport, gathering(Plan::build_up_transport, 2), 3, true},
        {"a transport gathered", C::uk, U::transport, gathering(Plan::build_up_transport, 0), 3, false},
        {"a transport under way", C::uk, U::transport, gathering(Plan::transport, 2), 3, false},
        {"an amphibious transport gathering", C::uk, U::amphibious_transport, gathering(Plan::build_up_amphibious, 1),
         3, true},
        {"an amphibious transport of a transport build-up", C::uk, U::amphibious_transport,
         gathering(Plan::build_up_transport, 1), 3, false},
    };
    for (const Case& c : cases) {
        // Placing a ship replaces the one of the case before but leaves the plan map alone. The
        // plan is therefore written each time, null included, so that no earlier plan lingers on
        // the tile.
        auto ship = put(3, 1, c.country, c.type);
        ship->action_points = c.action_points;
        campaign->plan_map.put(c.serves, 3, 1);
        EXPECT_EQ(ship_to_move_aside(window->game, {2, 1}),
                  c.makes_way ? std::optional(MapPosition(3, 1)) : std::nullopt)
            << c.what;
    }
}

// Covers three ways of telling the same boarding: in fog the line gives the kind of transport in
// place of the unit's name, with both tiles hidden there is no transport line, and without fog the
// unit's name appears.
TEST_F(TransportLoading, UnderTheFogOfWarTheLineNamesTheTransportAndIsLeftOutWhereTheEnemySeesNothing)
{
    window->game.options->fog_of_war = true;
    auto unit = corps(amphibious);
    unit->name = "1st Corps";
    animate_amphibious_transport(window->game, window->pass_context, *window);
    EXPECT_TRUE(drew("Transport(1): Amphibious Transport -> "));

    LoadingCoast hidden;
    hidden.window->game.options->fog_of_war = true;
    auto second = hidden.corps(hidden.transport);
    // Both ends of the move are hidden, the corps' tile and the port. The boarding itself must
    // still happen; only the line about it is dropped.
    hidden.campaign->ai_fog_of_war_map.put(Fog::hidden, 1, 1);
    hidden.campaign->ai_fog_of_war_map.put(Fog::hidden, 2, 1);
    animate_sea_transport(hidden.window->game, hidden.window->pass_context, *hidden.window);
    EXPECT_TRUE(hidden.boarded(second));
    for (const std::string& line : hidden.window->lines) EXPECT_EQ(line.find("Transport"), std::string::npos) << line;

    LoadingCoast named;
    auto third = named.corps(named.transport);
    third->name = "1st Corps";
    animate_sea_transport(named.window->game, named.window->pass_context, *named.window);
    EXPECT_TRUE(named.drew("Transport(2): 1st Corps -> "));
}

// Land with a British corps just landed at (2, 1), and room for an enemy beside it at (3, 1).
class Landing : public ::testing::Test, public testing::TransportFixture {
protected:
    // Columns 3 to 5 become German, so an enemy placed on (3, 1) stands on its own ground next to
    // the landed corps. The corps has one action point, which is enough to go on, and carries the
    // mark of a unit that has just landed.
    Landing()
    {
        set_map(std::vector<std::string>(4, "LLLLLL"));
        for (int y = 0; y < 4; ++y)
            for (int x = 3; x < 6; ++x)
                tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::germany;
        landed = std::static_pointer_cast<LandUnit>(british(2, 1, U::corps));
        landed->action_points = 1;
        landed->unloaded = true;
    }
    // The goal defaults to (0, 3), away from the landing tile, so that callers who leave it out do
    // not meet the rule about landing on the goal.
    bool may_go_on(const LandingForm& form, MapPosition goal = {0, 3})
    {
        return landed_unit_may_go_on(window->game, form, landed.get(), {2, 1}, goal);
    }
    std::shared_ptr<LandUnit> landed;
};

// Two things together hold the unit: a city or fortress under it, and a near enemy able to take
// the place. A port or mine does not hold it even with an army or tank group near, and enemy
// artillery beside a city does not either.
TEST_F(Landing, AUnitLandedOnATownTheEnemyCanReachHoldsItElseItGoesOn)
{
    struct Case {
        const char* what;
        int resource; // -1 none
        int enemy;    // -1 none
        bool goes_on;
    };
    const Case cases[] = {
        {"open country, enemy near", -1, U::corps, true},
        {"a port, enemy near", R::port, U::army, true},
        {"a mine, enemy near", R::mine, U::tank_group, true},
        {"a village, no enemy", R::village, -1, true},
        {"a city, enemy corps near", R::city, U::corps, false},
        {"a fortress, enemy partisans near", R::fortress, U::partisans, false},
        {"a city, enemy artillery near", R::city, U::artillery, true},
    };
    for (const Case& c : cases) {
        // Clears the resource and the enemy of the case before. Without this, a case marked -1
        // would inherit them and no longer mean none.
        campaign->resource_map.put(nullptr, 2, 1);
        if (game().has_unit({3, 1})) game().remove_unit({3, 1});
        if (c.resource >= 0) place_resource(*campaign, 2, 1, c.resource);
        if (c.enemy >= 0) put(3, 1, C::germany, c.enemy);
        EXPECT_EQ(may_go_on(goal_landing), c.goes_on) << c.what;
    }
}

TEST_F(Landing, AUnitThatCannotActOrLandedOnItsGoalStays)
{
    EXPECT_TRUE(may_go_on(goal_landing));
    // Only this form of landing stops on the goal tile. The port and coast forms let the unit go
    // on from the same place, as the next two lines show.
    EXPECT_FALSE(may_go_on(goal_landing, {2, 1})) << "landed on the goal";
    EXPECT_TRUE(may_go_on(port_landing, {2, 1})) << "unloaded in port beside the goal";
    EXPECT_TRUE(may_go_on(coast_landing, {2, 1}));
    landed->action_points = 0;
    EXPECT_FALSE(may_go_on(port_landing));
    // A missing unit is an accepted input and gives false, so a caller need not check for it
    // first.
    EXPECT_FALSE(landed_unit_may_go_on(window->game, port_landing, nullptr, {2, 1}, {0, 3}));
}

// The minor plan has to match the form of landing: amphibious_minor for a landing at the goal,
// transport_minor for one in port. With the other form's minor plan the stricter count applies, so
// anti-tank or anti-air units are then left out.
TEST(LandingCount, EveryUnitOfAMinorPlanCountsAgainstItsSizeElseOnlyFightingUnits)
{
    struct Case {
        const LandingForm& form;
        int plan, unit;
        bool counts;
    };
    const Case cases[] = {
        {goal_landing, Plan::amphibious, U::corps, true},
        {goal_landing, Plan::amphibious, U::artillery, false},
        {goal_landing, Plan::amphibious, U::hq, false},
        {goal_landing, Plan::amphibious_minor, U::artillery, true},
        {goal_landing, Plan::transport_minor, U::anti_tank, false},
        {port_landing, Plan::transport, U::rockets, false},
        {port_landing, Plan::transport, U::tank_group, true},
        {port_landing, Plan::transport_minor, U::anti_air, true},
        {port_landing, Plan::amphibious_minor, U::anti_air, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(landing_counts_against_plan(c.form, c.plan, c.unit), c.counts)
            << "plan " << c.plan << " unit " << c.unit;
}

TEST(GatheringQuota, HalfThePlansTransportsGatherAHalfRoundedUp)
{
    // Odd numbers show the rounding: 3 transports give 2 and 5 give 3, where plain integer
    // division would give 1 and 2. A single transport gives 1 and none gives 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
    for (auto [transports, quota] : cases) EXPECT_EQ(gathering_quota(transports), quota) << transports << " transports";
}

class PlanList : public ::testing::Test, public testing::TransportFixture {
protected:
    PlanList() { set_map({"WWW"}); }
};

TEST_F(PlanList, APlanIsListedByItsCountryKindAndFirstGoalAndFoundByItsPlace)
{
    EXPECT_FALSE(plan_list_has_plan(window->pass_context.transport_plans, *plan(Plan::amphibious, {{0, 0}})))
        << "an empty list";
    // Each call makes a new plan object, and so do the cases below, so a match can come only from
    // comparing country, kind and first goal, never from the same pointer.
    window->pass_context.transport_plans.plan_list.extend(plan(Plan::amphibious, {{0, 0}, {1, 0}}));
    window->pass_context.transport_plans.plan_list.extend(plan(Plan::amphibious_minor, {{0, 0}}));
    window->pass_context.transport_plans.plan_list.extend(plan(Plan::amphibious, {{2, 0}}));
    // Shares its kind and first goal with the third listed plan, so that the country alone keeps
    // it from matching.
    auto german = plan(Plan::amphibious, {{2, 0}});
    german->country_id = C::germany;
    struct Case {
        const char* what;
        std::shared_ptr<PlanEvent> plan;
        bool listed;
        int index;
    };
    const Case cases[] = {
        {"the same first goal, other later goals", plan(Plan::amphibious, {{0, 0}, {2, 0}}), true, 1},
        {"another kind", plan(Plan::amphibious_minor, {{0, 0}}), true, 2},
        {"another first goal", plan(Plan::amphibious, {{2, 0}}), true, 3},
        {"another country", german, false, 3},
        {"no goal", plan(Plan::amphibious, {}), false, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plan_list_has_plan(window->pass_context.transport_plans, *c.plan), c.listed) << c.what;
        // Places count from 1. A plan that is not listed also gives 3 here, the same as the last
        // entry, so the index alone does not say whether a plan was found; plan_list_has_plan has
        // to answer that.
        EXPECT_EQ(plan_list_index(window->pass_context.transport_plans, *c.plan), c.index) << c.what;
    }
}

// An open sea of 10 by 6 tiles with a British loop route starting at (5, 0) and (7, 0).
class Routes : public ::testing::Test, public testing::TransportFixture {
protected:
    Routes()
    {
        set_map(std::vector<std::string>(6, "WWWWWWWWWW"));
        auto loop = std::make_shared<LoopEvent>();
        loop->country_id = C::uk;
        loop->list.extend(std::make_shared<MapPosition>(5, 0));
        loop->list.extend(std::make_shared<MapPosition>(7, 0));
        campaign->loop_event_list.extend(loop);
    }
};

// The ships placed here stay for the later checks, so their order matters: first the waypoint (5,
// 0) is taken, then its loop neighbour (7, 0) as well. With both taken the answer falls back to
// the waypoint itself, occupied or not.
TEST_F(Routes, AShipMakesForAFreeLoopTileBesideItsWaypointWhenTheWaypointIsTaken)
{
    EXPECT_EQ(waypoint_target(window->game, {5, 0}, C::uk), MapPosition(5, 0)) << "free: the waypoint itself";
    british(5, 0, U::destroyer);
    EXPECT_EQ(waypoint_target(window->game, {5, 0}, C::uk), MapPosition(7, 0)) << "taken: the loop tile beside it";
    EXPECT_EQ(waypoint_target(window->game, {5, 0}, C::germany), MapPosition(5, 0)) << "another country's loop";
    british(7, 0, U::destroyer);
    EXPECT_EQ(waypoint_target(window->game, {5, 0}, C::uk), MapPosition(5, 0)) << "no free loop tile beside it";
    british(3, 3, U::cruiser);
    EXPECT_EQ(waypoint_target(window->game, {3, 3}, C::uk), MapPosition(3, 3)) << "a taken tile that is no loop tile";
}

TEST_F(Routes, AWaypointIsReachedOnItOrWithinThreeBySeaAndALoopTileOnlyFromALoopTile)
{
    struct Case {
        MapPosition waypoint, at;
        bool reached;
    };
    // Distance is not the plain difference of coordinates: (8, 2) is six columns from (2, 2) and
    // counts as near, while (2, 5) is three rows away and does not. The loop waypoint (5, 0) is
    // stricter, being reached from the loop tile (7, 0) but not from (5, 2).
    const Case cases[] = {
        {{2, 2}, {2, 2}, true},  {{2, 2}, {2, 4}, true}, {{2, 2}, {8, 2}, true},  {{2, 2}, {2, 5}, false},
        {{2, 2}, {9, 2}, false}, {{5, 0}, {5, 0}, true}, {{5, 0}, {5, 2}, false}, {{5, 0}, {7, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(waypoint_reached(window->game, c.waypoint, c.at, C::uk), c.reached)
            << c.waypoint.x << "," << c.waypoint.y << " from " << c.at.x << "," << c.at.y;
    // Puts land between (2, 2) and (2, 4), a pair that counted as reached in the table above. The
    // way round by water is now longer than three, which shows that the distance follows the sea.
    for (int x = 1; x <= 3; ++x) tile(*campaign, x, 3).type_id = TypeIdConstants::land;
    EXPECT_FALSE(waypoint_reached(window->game, {2, 2}, {2, 4}, C::uk)) << "land between: farther by sea";
}

// A British sea transport at (1, 2) with its corps aboard, serving a transport plan for (9, 2).
class SeaRoutes : public Routes {
protected:
    SeaRoutes()
    {
        voyage = plan(Plan::transport, {{9, 2}});
        ship = std::static_pointer_cast<Transport>(british(1, 2, U::transport, voyage));
        // The cargo has a name of its own, unlike the ship, which is called "Unit". The working
        // line of the move shows the ship's name.
        ship->unit = fixtures::unit(country(C::uk), U::corps, "1st Corps");
    }
    std::shared_ptr<PlanEvent> voyage;
    std::shared_ptr<Transport> ship;
};

// The first point of the route is where the voyage began, so the second, (4, 2), is the next to
// make for. Coming within reach of it is enough to strike it out, and (1, 2) and (9, 2) remain.
// The ship need not stop on the waypoint itself.
TEST_F(SeaRoutes, ATransportMakesForItsNextWaypointAndLosesItOnceThere)
{
    give_route(1, 2, {{1, 2}, {4, 2}, {9, 2}});
    animate_sea_transport_move(window->game, window->pass_context, *window);
    const std::optional<MapPosition> now = where(ship.get());
    ASSERT_TRUE(now);
    ASSERT_NE(*now, MapPosition(1, 2));
    EXPECT_TRUE(waypoint_reached(window->game, {4, 2}, *now, C::uk));
    EXPECT_EQ(route_at(now->x, now->y), (std::vector<std::pair<int, int>>{{1, 2}, {9, 2}})) << "the route went along";
    EXPECT_EQ(plan_at(now->x, now->y), voyage);
    EXPECT_FALSE(plan_at(1, 2));
    EXPECT_FALSE(campaign->waypoint_map.item(1, 2));
    EXPECT_EQ(window->lines.front(), "Thinking...");
    EXPECT_TRUE(drew("Thinking."));
    EXPECT_TRUE(std::any_of(window->lines.begin(), window->lines.end(),
                            [](const std::string& line) { return line.rfind("Transport(6): Unit -> ", 0) == 0; }));
}

// With two points left, the start and the end, there is no waypoint between them to pass. The ship
// steers by the plan's goal and the route stays as it was. The test asks only that the distance
// shrinks, because the exact tile depends on how far the ship can sail.
TEST_F(SeaRoutes, WithItsRouteDoneATransportMakesForItsPlansFirstGoal)
{
    give_route(1, 2, {{1, 2}, {9, 2}});
    const float before = window->game.calculate_distance_between_positions({1, 2}, {9, 2});
    animate_sea_transport_move(window->game, window->pass_context, *window);
    const std::optional<MapPosition> now = where(ship.get());
    ASSERT_TRUE(now);
    EXPECT_LT(window->game.calculate_distance_between_positions(*now, {9, 2}), before);
    EXPECT_EQ(route_at(now->x, now->y), (std::vector<std::pair<int, int>>{{1, 2}, {9, 2}})) << "nothing to pass";
}

TEST_F(SeaRoutes, ATransportOnItsWaypointPassesItWithoutMoving)
{
    voyage->goal_position_list.wipe_out();
    voyage->goal_position_list.extend(std::make_shared<MapPosition>(1, 2));
    // The ship already stands on the middle point, and the plan's goal is moved there too, so it
    // has nowhere to go. Three points are needed: a route of two has nothing to strike out, and
    // the waypoint could not be seen to pass.
    give_route(1, 2, {{0, 2}, {1, 2}, {1, 2}});
    animate_sea_transport_move(window->game, window->pass_context, *window);
    EXPECT_EQ(where(ship.get()), MapPosition(1, 2));
    EXPECT_EQ(route_at(1, 2), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
}

TEST_F(SeaRoutes, TransportsThatMovedHaveNoPlanOfTheirsOrCannotActStay)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"moved this turn", [&] { ship->moved = true; }},
        {"no action points", [&] { ship->action_points = 0; }},
        {"no plan", [&] { campaign->plan_map.put(nullptr, 1, 2); }},
        {"an amphibious plan",
         [&] {
             campaign->plan_map.put(plan(Plan::amphibious, {{9, 2}}), 1, 2);
         }},
    };
    // Read before any case runs, since one of them sets the points to zero and the loop needs the
    // full number to restore.
    const int32_t action_points = ship->action_points;
    for (const Case& c : cases) {
        // Restores ship, plan and route before each change, so that only the condition named in
        // the case can hold the ship back.
        ship->moved = false;
        ship->action_points = action_points;
        campaign->plan_map.put(voyage, 1, 2);
        give_route(1, 2, {{1, 2}, {4, 2}, {9, 2}});
        c.spoil();
        animate_sea_transport_move(window->game, window->pass_context, *window);
        EXPECT_EQ(where(ship.get()), MapPosition(1, 2)) << c.what;
        // A ship that stays must not pass its waypoint either: all three points have to remain.
        EXPECT_EQ(route_at(1, 2).size(), 3u) << c.what;
    }
}

} // namespace transport_passes_test
} // namespace qvk
