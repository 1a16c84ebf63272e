// Whether the unit on a garrison position, or a special unit on a town, could hand its tile over, on small
// drawn maps of British land with the Allies to move.
#include <functional>

#include <gtest/gtest.h>

#include "ai/passes/protective_movement.h"
#include "ai/protective_fixture.h"
#include "model/engineers.h"
#include "model/paratroops.h"
#include "support/research_areas.h"

namespace qvk::testing {
namespace bumpable_positions_test {

// The garrison: a British army on (6, 6) that a plan of the UK holds.
struct Garrison : ProtectiveMap {
    Garrison() { garrison = unit(6, 6, U::army); }
    std::shared_ptr<Unit> garrison;
    // Finish setting up the map before calling this, because start() runs here and game and window
    // are used only after it. The UK is passed as the plan's country.
    bool bumpable(bool operational_allowed = false)
    {
        start();
        return bumpable_land_garrison_position(*game, window->pass_context, *window, MapPosition(6, 6), C::uk,
                                               operational_allowed);
    }
};

TEST(BumpableLandGarrisonPosition, ACorpsThatCouldTakeOverMakesTheGarrisonBumpable)
{
    struct Case {
        const char* name;
        std::function<void(Garrison&)> set_up;
        bool expected;
    };
    // The first row is the base case, a fit corps at (6, 4) within walking distance. The later
    // rows vary the corps, its plan, its tile or the garrison, and the strength pair fixes the
    // limit: 5 is enough, 4 is not.
    const Case cases[] = {
        {"a corps two tiles away", [](Garrison& m) { m.unit(6, 4, U::corps); }, true},
        {"a corps of strength 5", [](Garrison& m) { m.unit(6, 4, U::corps)->strength = 5; }, true},
        {"a corps of strength 4 is too weak", [](Garrison& m) { m.unit(6, 4, U::corps)->strength = 4; }, false},
        {"a corps without action points", [](Garrison& m) { m.unit(6, 4, U::corps)->action_points = 0; }, false},
        {"an army is no replacement", [](Garrison& m) { m.unit(6, 4, U::army); }, false},
        {"a corps too far to walk", [](Garrison& m) { m.unit(6, 1, U::corps); }, false},
        {"an allied corps takes over when the plan's country has none",
         [](Garrison& m) { m.unit(6, 4, U::corps, C::france); }, true},
        {"an enemy corps is none of the side's", [](Garrison& m) { m.unit(6, 4, U::corps, C::germany); }, false},
        {"the garrison without action points stays",
         [](Garrison& m) {
             // This corps alone would give a yes, as the first row shows, so the no comes from the
             // garrison: without action points it cannot hand over its tile.
             m.unit(6, 4, U::corps);
             m.garrison->action_points = 0;
         },
         false},
        {"the tile is held by the enemy",
         [](Garrison& m) {
             m.unit(6, 4, U::corps);
             m.control(6, 6, C::germany);
         },
         false},
        {"a corps of a Garrison plan stays",
         [](Garrison& m) {
             m.unit(6, 4, U::corps);
             m.serve(6, 4, m.plan(P::garrison, C::uk));
         },
         false},
        {"a corps of a Transport plan stays",
         [](Garrison& m) {
             m.unit(6, 4, U::corps);
             m.serve(6, 4, m.plan(P::transport, C::uk));
         },
         false},
        {"a corps of an Offensive plan may go",
         [](Garrison& m) {
             m.unit(6, 4, U::corps);
             m.serve(6, 4, m.plan(P::offensive, C::uk));
         },
         true},
        {"a corps in a city that an enemy army could reach stays",
         [](Garrison& m) {
             // The corps is itself guarding something here, a city two tiles from a German army.
             // The next two rows keep the same threat and change only the resource, which shows
             // that a mine is given up and a fortification is not.
             m.unit(6, 4, U::corps);
             m.town(6, 4);
             m.unit(6, 2, U::army, C::germany);
         },
         false},
        {"the same corps on a mine may go",
         [](Garrison& m) {
             m.unit(6, 4, U::corps);
             m.town(6, 4, R::mine);
             m.unit(6, 2, U::army, C::germany);
         },
         true},
        {"the same corps on a fortification stays",
         [](Garrison& m) {
             m.unit(6, 4, U::corps);
             m.town(6, 4, R::fortification);
             m.unit(6, 2, U::army, C::germany);
         },
         false},
    };
    for (const Case& c : cases) {
        Garrison map;
        c.set_up(map);
        EXPECT_EQ(map.bumpable(), c.expected) << c.name;
        // The check must leave the board as it was, whether it says yes or no. Comparing pointers
        // also catches an equal unit put in the garrison's place.
        EXPECT_EQ(map.campaign->unit_map.item(6, 6), map.garrison) << c.name << ": the garrison is back";
        // start() writes no line of its own, so this one comes from the check, and it appears for
        // refusals too. front() needs at least one line to be there.
        EXPECT_EQ(map.window->lines.front(), "Thinking...") << c.name;
    }
}

// Both halves keep a corps at (6, 4) that could walk over, so the refusal rests on what stands on
// (6, 6). The constructor's army has to be taken off the board first, though map.garrison still
// owns it.
TEST(BumpableLandGarrisonPosition, AnEmptyPositionOrOneHeldByAShipIsNotBumpable)
{
    Garrison map;
    map.campaign->unit_map.put(nullptr, 6, 6);
    map.unit(6, 4, U::corps);
    EXPECT_FALSE(map.bumpable());

    Garrison at_sea;
    at_sea.campaign->unit_map.put(nullptr, 6, 6);
    at_sea.unit(6, 6, U::battleship);
    at_sea.unit(6, 4, U::corps);
    EXPECT_FALSE(at_sea.bumpable());
}

// From (1, 1) the garrison is too far to walk to, so the run without rail moves must say no. The
// map permits rail moves in both runs; only the argument differs, and it has to be obeyed.
TEST(BumpableLandGarrisonPosition, ACorpsThatCanComeOnlyByRailCountsWhenRailMovesAreAllowed)
{
    for (const bool allowed : {false, true}) {
        Garrison map;
        map.town(6, 6); // an operational move ends in a town or next to one
        map.allow_rail_moves();
        map.unit(1, 1, U::corps);
        EXPECT_EQ(map.bumpable(allowed), allowed) << (allowed ? "with" : "without") << " rail moves";
        EXPECT_EQ(map.campaign->unit_map.item(6, 6), map.garrison);
    }
}

TEST(BumpableLandGarrisonPosition, ACorpsWhoseCountryCannotPayTheRailMoveDoesNotCount)
{
    // The price comes from the unit's own cost: 50 percent of 100 is 50 MPP. With 49 the country
    // is one short and the corps does not count; with exactly 50 it does.
    for (const int mpp : {49, 50}) { // a corps costs 100, the move half of it
        Garrison map;
        map.town(6, 6);
        map.allow_rail_moves();
        map.unit(1, 1, U::corps)->cost = 100;
        map.country(C::uk).mpp = mpp;
        EXPECT_EQ(map.bumpable(true), mpp >= 50) << mpp << " MPP";
    }
}

// A British anti-aircraft unit on the city at (6, 6).
struct SpecialOnTown : ProtectiveMap {
    SpecialOnTown()
    {
        town(6, 6);
        standing = unit(6, 6, U::anti_air);
    }
    std::shared_ptr<Unit> standing;
    bool bumpable(bool operational_allowed = false)
    {
        start();
        // No country is passed, unlike in the garrison check, so the table can expect an American
        // corps to count as well as a British one.
        return bumpable_special_unit_position(*game, window->pass_context, *window, MapPosition(6, 6),
                                              operational_allowed);
    }
};

TEST(BumpableSpecialUnitPosition, AFightingLandUnitThatCouldTakeOverMakesTheTownBumpable)
{
    struct Case {
        const char* name;
        std::function<void(SpecialOnTown&)> set_up;
        bool expected;
    };
    // More kinds count here than for a garrison: an army, refused there, is accepted on a town,
    // and so are commandos, engineers and paratroops. Tank groups and HQs are not.
    const Case cases[] = {
        {"a corps", [](SpecialOnTown& m) { m.unit(6, 4, U::corps); }, true},
        {"an army", [](SpecialOnTown& m) { m.unit(6, 4, U::army); }, true},
        {"a commando", [](SpecialOnTown& m) { m.unit(6, 4, U::commando); }, true},
        {"engineers", [](SpecialOnTown& m) { m.unit(6, 4, U::engineers); }, true},
        {"paratroops", [](SpecialOnTown& m) { m.unit(6, 4, U::paratroops); }, true},
        {"a tank group is no replacement", [](SpecialOnTown& m) { m.unit(6, 4, U::tank_group); }, false},
        {"an HQ is no replacement", [](SpecialOnTown& m) { m.unit(6, 4, U::hq); }, false},
        {"a corps of strength 4", [](SpecialOnTown& m) { m.unit(6, 4, U::corps)->strength = 4; }, false},
        {"engineers building a fortification",
         [](SpecialOnTown& m) {
             // The cast is unchecked and relies on unit() creating an Engineers object for this
             // kind. A start date that is set stands for work in progress; without one, the
             // engineers row above gives a yes.
             std::static_pointer_cast<Engineers>(m.unit(6, 4, U::engineers))->fortification_start_date =
                 std::make_shared<Date>(1939, 9, 1);
         },
         false},
        {"prepared paratroops",
         [](SpecialOnTown& m) { std::static_pointer_cast<Paratroops>(m.unit(6, 4, U::paratroops))->prepared = true; },
         false},
        {"a corps of a Garrison plan",
         [](SpecialOnTown& m) {
             m.unit(6, 4, U::corps);
             m.serve(6, 4, m.plan(P::garrison, C::uk));
         },
         false},
        {"a corps of a Defensive plan",
         [](SpecialOnTown& m) {
             m.unit(6, 4, U::corps);
             m.serve(6, 4, m.plan(P::defensive, C::uk));
         },
         true},
        {"a corps in a city that an enemy army could reach",
         [](SpecialOnTown& m) {
             m.unit(6, 4, U::corps);
             m.town(6, 4);
             m.unit(6, 2, U::army, C::germany);
         },
         false},
        {"the same corps on a mine",
         [](SpecialOnTown& m) {
             m.unit(6, 4, U::corps);
             m.town(6, 4, R::mine);
             m.unit(6, 2, U::army, C::germany);
         },
         true},
        {"a corps of another country of the side", [](SpecialOnTown& m) { m.unit(6, 4, U::corps, C::usa); }, true},
        {"the standing unit has no action points",
         [](SpecialOnTown& m) {
             m.unit(6, 4, U::corps);
             m.standing->action_points = 0;
         },
         false},
        {"the town is held by the enemy",
         [](SpecialOnTown& m) {
             m.unit(6, 4, U::corps);
             m.control(6, 6, C::germany);
         },
         false},
    };
    for (const Case& c : cases) {
        SpecialOnTown map;
        c.set_up(map);
        EXPECT_EQ(map.bumpable(), c.expected) << c.name;
        EXPECT_EQ(map.campaign->unit_map.item(6, 6), map.standing) << c.name << ": the unit is back";
    }
}

TEST(BumpableSpecialUnitPosition, AnArmyFarAwayCountsByRailOnlyWhenRailMovesAreAllowed)
{
    for (const bool allowed : {false, true}) {
        SpecialOnTown map;
        map.allow_rail_moves();
        map.unit(1, 8, U::army);
        EXPECT_EQ(map.bumpable(allowed), allowed) << (allowed ? "with" : "without") << " rail moves";
    }
    // The map, the army's tile and the permission for rail moves are those of the second run
    // above, which said yes, so the unloaded flag alone turns the answer. The flag belongs to
    // LandUnit, hence the cast.
    SpecialOnTown unloaded;
    unloaded.allow_rail_moves();
    std::static_pointer_cast<LandUnit>(unloaded.unit(1, 8, U::army))->unloaded = true;
    EXPECT_FALSE(unloaded.bumpable(true)) << "a unit just landed does not move by rail";
}

} // namespace bumpable_positions_test
} // namespace qvk::testing

namespace qvk::testing {
namespace bumpable_positions_test {

// The destination is a city, so only the start at (1, 3) is varied. Without railheads a corps
// could leave by rail from open ground, as tested above; with them it needs a town under it or
// beside it, and a fortification does not serve as one.
TEST(BumpableLandGarrisonPosition, WithRailheadsACorpsGoesByRailOnlyFromATownOrFromNextToOne)
{
    struct Case {
        const char* name;
        int standing_on; // -1: open ground
        int next_door;   // -1: nothing
        bool by_rail;
    } cases[] = {
        {"a fortress", R::fortress, -1, true},
        {"a village", R::village, -1, true},
        {"a fortification", R::fortification, -1, false},
        {"a mine", R::mine, -1, false},
        {"open ground next to a city", -1, R::city, true},
        {"open ground next to a fortification", -1, R::fortification, false},
    };
    for (const Case& c : cases) {
        Garrison map;
        map.town(6, 6);
        map.allow_rail_moves();
        map.campaign->railheads = true;
        map.unit(1, 3, U::corps);
        if (c.standing_on >= 0) map.town(1, 3, c.standing_on);
        if (c.next_door >= 0) map.town(1, 2, c.next_door);
        EXPECT_EQ(map.bumpable(true), c.by_rail) << c.name;
    }
}

// The reduction comes off the price, not off the 50 percent rate. At level 2 the price is 50 less
// 20 percent, which is 40, so 40 MPP pay and 39 do not. Taking 20 from the rate would give 30
// percent of 100, and 39 would be enough.
TEST(BumpableLandGarrisonPosition, InfrastructureLowersThePriceOfTheRailMove)
{
    // A corps of cost 100 at 50 percent: 50 MPP, less 10 percent a level of infrastructure.
    struct Case {
        int level, mpp;
        bool by_rail;
    } cases[] = {{0, 50, true}, {0, 49, false}, {2, 40, true}, {2, 39, false}};
    for (const Case& c : cases) {
        Garrison map;
        map.town(6, 6);
        map.allow_rail_moves();
        map.unit(1, 1, U::corps)->cost = 100;
        map.country(C::uk).research->increment_array.put(10, ResearchConstants::infrastructure);
        map.country(C::uk).research->level_array.put(c.level, ResearchConstants::infrastructure);
        map.country(C::uk).mpp = c.mpp;
        EXPECT_EQ(map.bumpable(true), c.by_rail) << "level " << c.level << ", " << c.mpp << " MPP";
    }
}

} // namespace bumpable_positions_test
} // namespace qvk::testing
