// The computer's reorganisation after its attacks: which land and air units it moves, where it sends them
// (plan goals, the nearest enemy, the nearest friendly town), paratroops readied for a drop, and aircraft that
// rebase only where they get nearer. On open British land; the Allies move, the computer plays them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ai/passes/reorganization.h"
#include "ai/reorganization_map.h"
#include "events/plan_event.h"
#include "model/combat_target_struct.h"
#include "model/country.h"
#include "model/engineers.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "model/resource.h"
#include "model/weather.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace reorganization_test {

using C = CountryIdConstants;
using P = PlanIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::place_unit;
using testing::Reorganization;

// ---- the land pass ----

TEST(LandReorganization, OnlyLandUnitsFreeToMoveAreMoved)
{
    // set_up runs once the unit of the given type stands on (2, 4) and before the pass starts.
    // Some of the functions cast that unit without a check, so a case that touches engineers or
    // paratroops must also name that type.
    struct Case {
        const char* what;
        std::function<void(Reorganization&, const std::shared_ptr<Unit>&)> set_up;
        int type;
        bool moves;
    };
    const Case cases[] = {
        {"a strong corps without a plan", [](Reorganization&, const std::shared_ptr<Unit>&) {}, U::corps, true},
        {"a corps without action points", [](Reorganization&, const std::shared_ptr<Unit>& u) { u->action_points = 0; },
         U::corps, false},
        {"a corps of a Garrison plan",
         [](Reorganization& t, const std::shared_ptr<Unit>&) {
             // Plans belong to tiles in plan_map, not to units, so the plan has to be put on (2,
             // 4), the tile the unit stands on, to count as the unit's own.
             t.assign(t.plan(P::garrison, {{12, 4}}), 2, 4);
         },
         U::corps, false},
        {"a corps of a Fortify plan",
         [](Reorganization& t, const std::shared_ptr<Unit>&) {
             t.assign(t.plan(P::fortify, {{12, 4}}), 2, 4);
         },
         U::corps, false},
        {"an air fleet", [](Reorganization&, const std::shared_ptr<Unit>&) {}, U::air_fleet, false},
        {"engineers building a fortification",
         [](Reorganization& t, const std::shared_ptr<Unit>& u) {
             std::static_pointer_cast<Engineers>(u)->set_fortification_start_date(
                 std::make_shared<Date>(t.campaign->date));
         },
         U::engineers, false},
        {"idle engineers", [](Reorganization&, const std::shared_ptr<Unit>&) {}, U::engineers, true},
        {"prepared paratroops",
         [](Reorganization&, const std::shared_ptr<Unit>& u) {
             std::static_pointer_cast<Paratroops>(u)->prepared = true;
         },
         U::paratroops, false},
        {"a corps on a city the enemy threatens by land",
         [](Reorganization& t, const std::shared_ptr<Unit>&) {
             place_resource(*t.campaign, 2, 4, R::city);
             // This case and the oil field below list the same tile in the same threatened list
             // and differ only in the resource. Together they show that being listed does not hold
             // a unit by itself: the city keeps its corps, the oil field lets it go.
             t.window.game.sorted_threatened_city_by_land_list.extend(MapPosition(2, 4));
         },
         U::corps, false},
        {"a corps on an oil field the enemy threatens",
         [](Reorganization& t, const std::shared_ptr<Unit>&) {
             place_resource(*t.campaign, 2, 4, R::oil);
             t.window.game.sorted_threatened_city_by_land_list.extend(MapPosition(2, 4));
         },
         U::corps, true},
    };
    for (const Case& c : cases) {
        Reorganization t;
        // The enemy gives a strong corps without a plan somewhere to go. Without it a unit could
        // stay simply for want of a destination, and the cases that expect no move would prove
        // nothing.
        auto enemy = place_unit(*t.campaign, 12, 4, C::germany, U::corps);
        // ours() puts anything that is not a naval unit on the land list, so the air fleet lies on
        // the list this pass walks and the pass itself has to leave it out.
        auto unit = t.ours(2, 4, c.type);
        c.set_up(t, unit);
        // Read after set_up, because one case sets the points to 0. A unit that stays must keep
        // exactly this number, while one that moves ends with 0 however far it went.
        const int points = unit->action_points;

        handle_land_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        EXPECT_EQ(!(t.where(unit) == MapPosition(2, 4)), c.moves) << c.what;
        EXPECT_EQ(unit->action_points, c.moves ? 0 : points) << c.what;
        EXPECT_EQ(t.move_lines().size(), c.moves ? 1u : 0u) << c.what;
    }
}

TEST(LandReorganization, IdleUnitsSeekTheEnemyWhenStrongAndAtWarAndATownOtherwise)
{
    struct Case {
        const char* what;
        int strength;
        bool at_war;
        int type;
        std::string expected;
    };
    // The first two cases fix the strength limit: 6 still goes for the enemy, 5 turns to the town.
    // York is four rows away and the enemy eight columns, so the strong corps is not just taking
    // the nearest goal.
    const Case cases[] = {
        {"strong, at war: the nearest enemy land unit", 6, true, U::corps, "Reorganization(1): Ours -> (10,4)"},
        {"weak: the nearest friendly town", 5, true, U::corps, "Reorganization(1): Ours -> York"},
        {"not at war: the nearest friendly town", 10, false, U::corps, "Reorganization(1): Ours -> York"},
        {"an HQ seeks no enemy: the nearest friendly town", 10, true, U::hq, "Reorganization(1): Ours -> York"},
    };
    for (const Case& c : cases) {
        Reorganization t;
        place_unit(*t.campaign, 10, 4, C::germany, U::corps);
        // The town needs a name because the thinking line shows a named town by its name, while
        // the enemy's tile appears as coordinates.
        place_resource(*t.campaign, 2, 8, R::city)->name = "York";
        auto unit = t.ours(2, 4, c.type);
        unit->strength = c.strength;
        if (!c.at_war) t.uk().activation = 50;

        handle_land_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        EXPECT_EQ(t.move_lines(), std::vector<std::string>{c.expected}) << c.what;
        // The goal is worked out from the expected text: "(10,4)" ends in a bracket and means the
        // enemy's tile, "York" does not and means the town on (2, 8). A new case with another
        // destination needs this line changed too.
        const MapPosition goal = c.expected.back() == ')' ? MapPosition(10, 4) : MapPosition(2, 8);
        // The unit need not arrive in one move, so the test asks only that it ends nearer to its
        // goal than it started.
        EXPECT_LT(t.distance(t.where(unit), goal), t.distance(MapPosition(2, 4), goal)) << c.what;
    }
}

TEST(LandReorganization, PlanMembersGoWhereTheirPlanWantsThem)
{
    const MapPosition goal(10, 4);
    struct Case {
        const char* what;
        int kind;
        int strength, entrenchment;
        std::string expected; // empty: the unit stays
    };
    // No enemy stands on this map, so a move can come only from the plan or from the town. The
    // Defensive cases change one value at a time: strength 8 with entrenchment 4 stays,
    // entrenchment 3 or strength 5 sends the corps to the goal, so staying takes both.
    const Case cases[] = {
        {"Build Up Offensive: the goal", P::build_up_offensive, 10, 0, "Reorganization(1): Ours -> (10,4)"},
        {"Offensive, strong: the goal", P::offensive, 6, 0, "Reorganization(1): Ours -> (10,4)"},
        {"Offensive, weak: the nearest town", P::offensive, 5, 0, "Reorganization(1): Ours -> York"},
        {"Defensive, dug in: stays", P::defensive, 8, 4, ""},
        {"Defensive, not dug in: the goal", P::defensive, 8, 3, "Reorganization(1): Ours -> (10,4)"},
        {"Defensive, weak: the goal", P::defensive, 5, 4, "Reorganization(1): Ours -> (10,4)"},
        {"Fleets never call on land units", P::fleet, 10, 0, ""},
    };
    for (const Case& c : cases) {
        Reorganization t;
        place_resource(*t.campaign, 2, 8, R::city)->name = "York";
        auto unit = t.ours(2, 4, U::corps);
        unit->strength = c.strength;
        std::static_pointer_cast<LandUnit>(unit)->entrenchment = c.entrenchment;
        auto p = t.plan(c.kind, {goal});
        t.assign(p, 2, 4);

        handle_land_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        // An empty expected text has to become a list without lines. Putting it straight into the
        // vector would give one empty line, which never equals the empty list of a unit that
        // stayed.
        const std::vector<std::string> expected =
            c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected};
        EXPECT_EQ(t.move_lines(), expected) << c.what;
        const MapPosition end = t.where(unit);
        EXPECT_EQ(end == MapPosition(2, 4), c.expected.empty()) << c.what;
        EXPECT_EQ(t.campaign->plan_map.item(end.x, end.y), p) << c.what << ": the plan goes with the unit";
        // Checked only after a move: for a unit that stayed, the old tile is also the end tile and
        // must still hold the plan.
        if (!(end == MapPosition(2, 4))) {
            EXPECT_EQ(t.campaign->plan_map.item(2, 4), nullptr) << c.what;
        }
    }
}

TEST(LandReorganization, ADefensivePlanMayGiveUpAFortressButNeverATownToGuardACapital)
{
    struct Case {
        const char* what;
        int resource;
        bool goal_is_capital;
        bool moves;
    };
    // Each later case changes one thing in the first. A fortification counts like a fortress, but
    // a city underfoot or a goal that is no capital keeps the corps in place, so leaving takes
    // both conditions.
    const Case cases[] = {
        {"a threatened fortress, guarding a capital", R::fortress, true, true},
        {"a threatened fortification, guarding a capital", R::fortification, true, true},
        {"a threatened city, guarding a capital", R::city, true, false},
        {"a threatened fortress, the goal no capital", R::fortress, false, false},
    };
    for (const Case& c : cases) {
        Reorganization t;
        const MapPosition goal(10, 4);
        place_resource(*t.campaign, 10, 4, c.goal_is_capital ? R::capital : R::city);
        // The capital is entered twice, as the resource on the tile and in the country's own list
        // of capitals, so that both agree.
        if (c.goal_is_capital) t.uk().capitals_list.extend(std::make_shared<MapPosition>(goal));
        place_resource(*t.campaign, 2, 4, c.resource);
        // Being on this list is what makes the place threatened. The corps would otherwise be an
        // ordinary plan member, free to go to its goal.
        t.window.game.sorted_threatened_city_by_land_list.extend(MapPosition(2, 4));
        auto unit = t.ours(2, 4, U::corps);
        t.assign(t.plan(P::defensive, {goal}), 2, 4);

        handle_land_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        EXPECT_EQ(!(t.where(unit) == MapPosition(2, 4)), c.moves) << c.what;
    }
}

// ---- paratroops readied for a drop ----

class ParatroopDrop : public Reorganization {
public:
    // Six columns of land, parted by the sea on row 14 (and the rows given). Distances along a column are one
    // a row.
    explicit ParatroopDrop(std::vector<int> sea_rows = {14}) : Reorganization(testing::drawn_campaign(rows(sea_rows)))
    {
        // The base constructor has already worked out the land connections of the drawn map. These
        // maps also have sea, so the naval connections are added before a test runs its pass.
        window.game.calculate_naval_connection_map(true);
    }
    // Static because the constructor calls it to build the map for the base class, before this
    // object's own part exists. The index of a string is the tile's y: {14} leaves land on rows 0
    // to 13 and 15 to 19. Sea rows must lie between 0 and 19, since the index is not checked.
    static std::vector<std::string> rows(const std::vector<int>& sea_rows)
    {
        std::vector<std::string> r(20, "LLLLLL");
        for (int row : sea_rows) r[row] = "WWWWWW";
        return r;
    }

    // Sets how far the unit can walk and drop, but not the action points it has left. Those stay
    // as placed, which is why the weather test finds 3 points on a unit whose maximum is 1.
    std::shared_ptr<Paratroops> paratroops(int x, int y, int maximum_points, int opr)
    {
        auto unit = std::static_pointer_cast<Paratroops>(ours(x, y, U::paratroops));
        unit->combat_target_info->set_maximum_action_points(maximum_points);
        unit->combat_target_info->set_opr(opr);
        return unit;
    }
    // A zone of the sky over the tile.
    void sky(int x, int y, Sky secondary)
    {
        // The weather option has to be on for the zone to matter. The map stores the zone's number
        // counted from one, so the zone must join the list before count() is read: the first zone
        // gives 1.
        window.game.options->weather = true;
        auto zone = std::make_shared<Weather>();
        zone->secondary = secondary;
        campaign->weather_zone_list.extend(zone);
        campaign->weather_map.put(campaign->weather_zone_list.count(), x, y);
    }
};

TEST(ParatroopPreparation, ParatroopsFarFromAnOffensiveGoalAreReadiedToDropOnIt)
{
    struct Case {
        const char* what;
        MapPosition goal;
        int kind, plan_country;
        bool prepared;
    };
    // The paratroops on (2, 2) walk 2 and drop 8 far.
    const Case cases[] = {
        {"an Offensive goal far away in the same land", {2, 8}, P::offensive, C::uk, true},
        {"a Build Up Offensive goal far away", {2, 8}, P::build_up_offensive, C::uk, true},
        {"a goal near enough to walk to", {2, 5}, P::offensive, C::uk, false},
        {"a goal beyond the drop", {2, 11}, P::offensive, C::uk, false},
        {"a goal across the water", {2, 15}, P::offensive, C::uk, false},
        {"a Defensive plan", {2, 8}, P::defensive, C::uk, false},
        {"another country's plan", {2, 8}, P::offensive, C::france, false},
    };
    for (const Case& c : cases) {
        ParatroopDrop t;
        auto unit = t.paratroops(2, 2, 2, 8);
        // The plan is made but not put on the unit's tile. When the paratroops are readied, the
        // pass itself must give them the plan, which the check of plan_map below confirms.
        auto p = t.plan(c.kind, {c.goal}, c.plan_country);

        handle_land_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        EXPECT_EQ(unit->prepared, c.prepared) << c.what;
        if (c.prepared) {
            EXPECT_EQ(t.where(unit), MapPosition(2, 2)) << c.what;
            EXPECT_EQ(unit->action_points, 0) << c.what;
            EXPECT_EQ(unit->strikes, 0) << c.what;
            EXPECT_EQ(t.campaign->plan_map.item(2, 2), p) << c.what;
        } else {
            EXPECT_EQ(t.campaign->plan_map.item(2, 2), nullptr) << c.what;
        }
    }
}

TEST(ParatroopPreparation, TheWalkingDistanceMustExceedTheActionPointsByMoreThanOne)
{
    // With 5 action points the limit is 5 + 1: distance 6 does not exceed it, 7 does. The drop of
    // 10 covers both goals, so only the walking distance decides.
    for (int distance : {6, 7}) {
        ParatroopDrop t;
        auto unit = t.paratroops(2, 2, 5, 10);
        const MapPosition goal(2, 2 + distance);
        // Confirms first that a row counts as one in land distance. If it did not, the two
        // distances would no longer sit on either side of the limit.
        ASSERT_FLOAT_EQ(t.window.game.calculate_distance_between_land_positions(MapPosition(2, 2), goal, true, false),
                        float(distance));
        t.plan(P::offensive, {goal});

        handle_land_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        EXPECT_EQ(unit->prepared, distance == 7) << "goal at land distance " << distance;
    }
}

TEST(ParatroopPreparation, AGoalInAnotherLandIsFarAtAnyDistanceAndBadWeatherHalvesTheDropRoundingUp)
{
    struct Case {
        int opr;
        Sky sky;
        bool prepared;
    };
    // The paratroops on (2, 12) and the goal on (2, 15) across the water, 3 tiles apart.
    const Case cases[] = {{5, Sky::rain_fog, true}, // 3 points
                          {4, Sky::snow, false},    // 2 points
                          {4, Sky::sandstorms, false},
                          {4, Sky::clear, true}, // 4 points
                          {3, Sky::clear, true}};
    for (const Case& c : cases) {
        ParatroopDrop t;
        // The weather lies over the tile the paratroops start from, not over the goal.
        t.sky(2, 12, c.sky);
        auto unit = t.paratroops(2, 12, 1, c.opr);
        const MapPosition goal(2, 15);
        ASSERT_FLOAT_EQ(t.distance(MapPosition(2, 12), goal), 3.0f);
        t.plan(P::offensive, {goal});

        handle_land_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        EXPECT_EQ(unit->prepared, c.prepared) << "opr " << c.opr << " sky " << sky_index(c.sky);
        // Paratroops that are not readied keep their 3 points, as the map has no enemy and no town
        // to draw them away.
        EXPECT_EQ(unit->action_points, c.prepared ? 0 : 3) << "opr " << c.opr << " sky " << sky_index(c.sky);
    }
}

TEST(ParatroopPreparation, AnOccupiedLandingGoalIsDroppedOnWithAboutHalfThePlansTransportsNearItsCoast)
{
    struct Case {
        int kind;
        int ready, idle; // the plan's amphibious transports near the coast, with and without action points
        bool prepared;
    };
    // Transports with action points must make up at least half: 1 of 2 is enough, 2 of 3 too, 1 of
    // 3 is not, so half of three is not rounded down to one. With no transports at all nothing is
    // readied.
    const Case cases[] = {
        {P::amphibious, 1, 0, true},          {P::amphibious, 0, 1, false},          {P::amphibious, 1, 1, true},
        {P::amphibious, 1, 2, false},         {P::amphibious, 2, 1, true},           {P::amphibious, 0, 0, false},
        {P::build_up_amphibious, 1, 0, true}, {P::build_up_amphibious, 1, 2, false},
    };
    // The landing goal (2, 8) is held by the enemy; the transports wait around the landing area (2, 14).
    const MapPosition goal(2, 8), landing(2, 14);
    // All three berths are water only because row 15 is sea here as well as row 14. They also
    // limit a case to three transports, ready and idle together.
    const MapPosition berths[] = {{1, 14}, {3, 14}, {2, 15}};
    for (const Case& c : cases) {
        ParatroopDrop t({14, 15});
        place_unit(*t.campaign, goal.x, goal.y, C::germany, U::corps);
        auto unit = t.paratroops(2, 2, 2, 8);
        auto p = t.plan(c.kind, {goal, landing});
        int next = 0;
        for (int i = 0; i < c.ready + c.idle; ++i) {
            const MapPosition at = berths[next++];
            auto transport = place_unit(*t.campaign, at.x, at.y, C::uk, U::amphibious_transport);
            // The first transports keep their points and the rest lose them: with 1 ready and 2
            // idle, number 0 can move while 1 and 2 cannot. They are placed without ours(), so
            // they are not on the lists the pass walks.
            if (i >= c.ready) transport->action_points = 0;
            t.assign(p, at.x, at.y);
        }

        handle_land_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        EXPECT_EQ(unit->prepared, c.prepared) << c.kind << ": " << c.ready << " ready, " << c.idle << " idle";
        EXPECT_EQ(t.campaign->plan_map.item(2, 2), c.prepared ? p : nullptr) << c.kind << ": " << c.ready;
    }
}

// ---- the air pass ----

class AirReorganization : public Reorganization {
public:
    // Rebasing is switched on for the air tests, since without it the air pass moves nothing, as
    // the last case of the first test shows by turning it off again.
    AirReorganization() { campaign->rebasing = true; }
};

TEST(AirRebasing, AircraftRebaseTowardsWhatTheirPlanOrTheWarAsksOf)
{
    const MapPosition goal(14, 4);
    struct Case {
        const char* what;
        int kind; // -1: no plan
        int strength;
        bool rebasing;
        bool moves;
    };
    const Case cases[] = {
        {"a Defensive plan, weak as it is", P::defensive, 4, true, true},
        {"an Offensive plan, strong", P::offensive, 10, true, true},
        {"a Garrison plan", P::garrison, 10, true, false},
        {"a Fortify plan gives no goal", P::fortify, 10, true, false},
        {"a Build Up Offensive plan, weak", P::build_up_offensive, 5, true, false},
        {"a Build Up Offensive plan, strong", P::build_up_offensive, 10, true, true},
        {"no plan, strong: the nearest enemy", -1, 10, true, true},
        {"rebasing is not played", P::defensive, 10, false, false},
    };
    for (const Case& c : cases) {
        AirReorganization t;
        t.campaign->rebasing = c.rebasing;
        // The enemy stands on the plan's goal, so aircraft without a plan that seek the nearest
        // enemy head for the same tile, and one expected line serves each case that moves.
        place_unit(*t.campaign, 14, 4, C::germany, U::corps);
        auto unit = t.ours(2, 4, U::air_fleet);
        unit->strength = c.strength;
        if (c.kind >= 0) t.assign(t.plan(c.kind, {goal}), 2, 4);

        handle_air_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        const MapPosition end = t.where(unit);
        EXPECT_EQ(!(end == MapPosition(2, 4)), c.moves) << c.what;
        if (c.moves) {
            EXPECT_LT(t.distance(end, goal), t.distance(MapPosition(2, 4), goal)) << c.what;
            EXPECT_EQ(unit->action_points, 0) << c.what;
            EXPECT_EQ(t.move_lines(), std::vector<std::string>{"Reorganization(2): Ours -> (14,4)"}) << c.what;
        }
    }
}

TEST(AirRebasing, AGoalAlreadyWithinStrikeRangeKeepsABuildUpsAircraftWhereItIs)
{
    AirReorganization t;
    auto unit = t.ours(2, 4, U::air_fleet);
    unit->combat_target_info->sr = 3;
    // The goal is taken from the game's own strike range list, so it is in range by the same rules
    // the game uses. The check for an empty list guards the call of last() below.
    const PositionValueList covered = t.window.game.calculate_worst_case_air_unit_strike_range_list(MapPosition(2, 4));
    ASSERT_FALSE(covered.is_empty());
    t.assign(t.plan(P::build_up_offensive, {covered.last()}), 2, 4);

    handle_air_unit_reorganization(t.window.game, t.window.pass_context, t.window);

    EXPECT_EQ(t.where(unit), MapPosition(2, 4));
    // The 3 points left show that the aircraft did not spend its turn, as a rebasing one would,
    // ending with 0.
    EXPECT_EQ(unit->action_points, 3);
}

TEST(AirRebasing, LandUnitsAndAircraftUnderABadSkyStay)
{
    AirReorganization t;
    t.window.game.options->weather = true;
    auto zone = std::make_shared<Weather>();
    zone->secondary = Sky::sandstorms;
    t.campaign->weather_zone_list.extend(zone);
    t.campaign->weather_map.put(t.campaign->weather_zone_list.count(), 2, 4);
    auto grounded = t.ours(2, 4, U::air_fleet);
    // The corps shares the list with the aircraft but stands outside the sandstorm, which covers
    // (2, 4) alone. It therefore stays because it is a land unit, and the aircraft because of the
    // sky, though the enemy on (14, 4) gives both a goal.
    auto corps = t.ours(2, 6, U::corps);
    place_unit(*t.campaign, 14, 4, C::germany, U::corps);

    handle_air_unit_reorganization(t.window.game, t.window.pass_context, t.window);

    EXPECT_EQ(t.where(grounded), MapPosition(2, 4));
    EXPECT_EQ(t.where(corps), MapPosition(2, 6));
    EXPECT_TRUE(t.move_lines().empty());
}

} // namespace reorganization_test
} // namespace qvk
