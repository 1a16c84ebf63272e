/*
 * Checks how supply spreads from cities, fortresses, ports and HQs to units and to the supply map,
 * and which units an HQ then rates and attaches. A test builds a SupplyMap, takes a game from it
 * and runs UnitSupplyCalculations on that game; the results are read from the units, the HQ's
 * lists or the game's supply_map. An HQ links the two halves: the supply it holds feeds other
 * units and also bounds its command. Passing false to a calculation asks for the Allied side.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "rules/supply/unit_supply_calculations.h"
#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace unit_supply_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// One case: a map set up, both sides' unit supply computed, the supply of the unit at the probe.
struct SupplyCase {
    const char* name;
    // Fills a fresh map for this row alone. It must leave a unit on the probe cell, or the run
    // stops at that row.
    std::function<void(SupplyMap&)> set_up;
    int x, y;
    int expected;
};

// Along row 0 a step spans two columns and costs 1, so strength 7 on (0, 0) leaves 5 on (4, 0),
// and strength 5 leaves 1 on (8, 0). A forest of 2 comes on top: 7 - 1 - 2 = 4 on (2, 0). Ships
// count down from 10 instead, and the port's strength only limits how far it reaches: two steps
// out a ship gets 8 from strength 2 and nothing from strength 1.
const SupplyCase supply_cases[] = {
    // Land units from villages, cities, capitals and fortresses.
    {"a corps on the city takes its strength", [](SupplyMap& m) { m.city(0, 0, 7), m.unit(0, 0, U::corps); }, 0, 0, 7},
    {"two steps away, the strength less the way", [](SupplyMap& m) { m.city(0, 0, 7), m.unit(4, 0, U::corps); }, 4, 0,
     5},
    {"a fortress supplies",
     [](SupplyMap& m) { m.city(0, 0, 7, ResourceIdConstants::fortress), m.unit(4, 0, U::corps); }, 4, 0, 5},
    {"a mine supplies nothing",
     [](SupplyMap& m) { m.city(0, 0, 7, ResourceIdConstants::mine), m.unit(0, 0, U::corps); }, 0, 0, 0},
    {"beyond the city's reach nothing", [](SupplyMap& m) { m.city(0, 0, 2), m.unit(8, 0, U::corps); }, 8, 0, 0},
    {"a step short of the city's strength 1", [](SupplyMap& m) { m.city(0, 0, 5), m.unit(8, 0, U::corps); }, 8, 0, 1},
    {"an air fleet is a land unit", [](SupplyMap& m) { m.city(0, 0, 7), m.unit(2, 0, U::air_fleet); }, 2, 0, 6},
    {"enemy-held ground stops the land flood",
     [](SupplyMap& m) {
         // A step can cross two columns, so ground held in column 2 alone could be jumped from
         // column 1 to column 3. Two columns side by side close the way, and the corps on (6, 0)
         // gets 0 instead of 7 - 3 = 4.
         m.city(0, 0, 7), m.control_column(2, C::germany), m.control_column(3, C::germany), m.unit(6, 0, U::corps);
     },
     6, 0, 0},
    {"enemy units on our ground do not stop it",
     [](SupplyMap& m) {
         // German corps fill the same two columns that closed the way in the row above, but the
         // ground stays British. The flood runs through them: 7 - 2 = 5.
         m.city(0, 0, 7), m.unit(4, 0, U::corps);
         for (int x : {2, 3})
             for (int y : {0, 1}) m.unit(x, y, U::corps, C::germany);
     },
     4, 0, 5},
    {"neutral ground is never entered",
     [](SupplyMap& m) {
         m.city(0, 0, 7), m.control_column(2, C::neutral), m.control_column(3, C::neutral), m.unit(6, 0, U::corps);
     },
     6, 0, 0},
    {"a forest adds its cost", [](SupplyMap& m) { m.city(0, 0, 7), m.forest(2, 0, 2), m.unit(2, 0, U::corps); }, 2, 0,
     4},
    {"a road leading back spares the forest",
     [](SupplyMap& m) { m.city(0, 0, 7), m.forest(2, 0, 2), m.road(2, 0, 1 << 6), m.unit(2, 0, U::corps); }, 2, 0, 6},
    {"a road leading elsewhere does not",
     [](SupplyMap& m) { m.city(0, 0, 7), m.forest(2, 0, 2), m.road(2, 0, 1 << 2), m.unit(2, 0, U::corps); }, 2, 0, 4},
    {"impassable terrain stops the flood",
     [](SupplyMap& m) { m.city(0, 0, 7), m.forest(2, 0, -1), m.unit(2, 0, U::corps); }, 2, 0, 0},
    {"a non-cooperative minor's corps takes nothing from British cities",
     [](SupplyMap& m) { m.city(0, 0, 7), m.unit(2, 0, U::corps, C::canada); }, 2, 0, 0},
    {"a cooperative minor's corps draws on a cooperative owner's city",
     [](SupplyMap& m) {
         // The flag is set on both countries, the one that owns the city and the one that owns the
         // corps. In the row before, the same corps gets nothing.
         m.city(0, 0, 7), m.unit(2, 0, U::corps, C::canada);
         m.country(C::canada).cooperative = m.country(C::uk).cooperative = true;
     },
     2, 0, 6},
    {"a minor not at war is supplied only from its controller's ground",
     [](SupplyMap& m) { m.city(0, 0, 7), m.control(2, 0, C::canada), m.unit(4, 0, U::corps); }, 4, 0, 4},

    // Ships from ports.
    {"a ship in port takes 10", [](SupplyMap& m) { m.port(0, 1, 5), m.unit(0, 1, U::destroyer); }, 0, 1, 10},
    {"two sea steps away 8, whatever the port's strength",
     [](SupplyMap& m) { m.port(0, 1, 5), m.unit(2, 2, U::destroyer); }, 2, 2, 8},
    {"beyond the port's strength nothing", [](SupplyMap& m) { m.port(0, 1, 1), m.unit(4, 2, U::destroyer); }, 4, 2, 0},
    {"as many sea steps away as the port's strength 8",
     [](SupplyMap& m) { m.port(0, 1, 2), m.unit(2, 2, U::destroyer); }, 2, 2, 8},
    {"a step beyond the port's strength nothing", [](SupplyMap& m) { m.port(0, 1, 1), m.unit(2, 2, U::destroyer); }, 2,
     2, 0},
    {"an enemy ship stops the naval flood",
     [](SupplyMap& m) { m.port(0, 1, 5), m.unit(0, 2, U::destroyer, C::germany, 4), m.unit(2, 2, U::destroyer); }, 2, 2,
     0},
    {"an amphibious transport takes nothing from a port",
     [](SupplyMap& m) { m.port(0, 1, 5), m.unit(0, 2, U::amphibious_transport); }, 0, 2, 0},
    {"a port supplies land units too", [](SupplyMap& m) { m.port(0, 1, 5), m.unit(2, 1, U::corps); }, 2, 1, 4},

    // HQs.
    {"an HQ out of every source keeps 5", [](SupplyMap& m) { m.hq(0, 0); }, 0, 0, 5},
    {"and gives 5 less the way", [](SupplyMap& m) { m.hq(0, 0), m.unit(4, 0, U::corps); }, 4, 0, 3},
    {"an HQ a weak source reaches gets 8", [](SupplyMap& m) { m.city(0, 0, 5), m.hq(6, 0); }, 6, 0, 8},
    {"an HQ a step short of a source's strength is filled up", [](SupplyMap& m) { m.city(0, 0, 4), m.hq(6, 0); }, 6, 0,
     8},
    {"an HQ at the source's strength is not", [](SupplyMap& m) { m.city(0, 0, 4), m.hq(8, 0); }, 8, 0, 5},
    {"an HQ a strong source reaches gets 10", [](SupplyMap& m) { m.city(0, 0, 6), m.hq(8, 0); }, 8, 0, 10},
    {"an HQ carries supply past the city's reach",
     [](SupplyMap& m) { m.city(0, 0, 6), m.hq(8, 0), m.unit(8, 1, U::corps); }, 8, 1, 9},

    // The side that has just moved: its ships lose supply out of reach.
    {"a German ship out of reach loses 1", [](SupplyMap& m) { m.unit(6, 2, U::destroyer, C::germany, 4); }, 6, 2, 3},
    {"a German sub does not", [](SupplyMap& m) { m.unit(6, 2, U::sub, C::germany, 4); }, 6, 2, 4},
    {"a British ship, about to move, keeps its supply", [](SupplyMap& m) { m.unit(6, 2, U::destroyer, C::uk, 4); }, 6,
     2, 4},
    {"a German amphibious transport in a storm loses 2 between people",
     [](SupplyMap& m) { m.weather = true, m.storm(6, 2), m.unit(6, 2, U::amphibious_transport, C::germany, 3); }, 6, 2,
     1},
    {"against a British computer it does not",
     [](SupplyMap& m) { m.weather = m.ai = true, m.storm(6, 2), m.unit(6, 2, U::amphibious_transport, C::germany, 3); },
     6, 2, 3},
    {"against a German computer it does",
     [](SupplyMap& m) {
         // Both computer flags are needed here. With ai alone the computer plays the British and
         // the row above keeps 3; with axis_ai as well the storm takes its 2 again, 3 - 2 = 1.
         m.weather = m.ai = m.axis_ai = true, m.storm(6, 2);
         m.unit(6, 2, U::amphibious_transport, C::germany, 3);
     },
     6, 2, 1},
    {"without weather it decays as any ship",
     [](SupplyMap& m) { m.storm(6, 2), m.unit(6, 2, U::amphibious_transport, C::germany, 3); }, 6, 2, 2},
    {"a German corps out of reach has none", [](SupplyMap& m) { m.unit(6, 0, U::corps, C::germany, 7); }, 6, 0, 0},

    // A saved game may hold any supply: what the turn takes is held within what 32 bits hold.
    {"a German ship of the greatest supply out of reach loses 1",
     [](SupplyMap& m) { m.unit(6, 2, U::destroyer, C::germany, INT32_MAX); }, 6, 2, INT32_MAX - 1},
    {"a German amphibious transport of the lowest supply in a storm keeps none",
     [](SupplyMap& m) {
         // Taking 2 from INT32_MIN would overflow a signed 32-bit number, which is undefined in
         // C++. The result has to be held at 0.
         m.weather = true, m.storm(6, 2), m.unit(6, 2, U::amphibious_transport, C::germany, INT32_MIN);
     },
     6, 2, 0},
};

TEST(UnitSupply, PortsHqsAndEnemyGroundInOneTable)
{
    for (const SupplyCase& c : supply_cases) {
        SupplyMap map;
        // Runs before the game is made, so the flags for weather and computer players are already
        // set on the map when map.game() is called.
        c.set_up(map);
        auto game = map.game();
        UnitSupplyCalculations supply(*game);
        // Both sides are computed for each row, since the probe may be a unit of either. The
        // German ships are the ones that lose supply out of reach; a British one keeps its 4.
        supply.calculate_axis_supply();
        supply.calculate_allied_supply();
        const Unit* unit = map.campaign->unit_map.item(c.x, c.y).get();
        // Ends the whole test at a row with an empty probe cell, because the next line would
        // follow a null pointer.
        ASSERT_TRUE(unit) << c.name;
        EXPECT_EQ(unit->supply, c.expected) << c.name;
    }
}

TEST(UnitSupply, ShipsWithoutSupplyGetPartialSupplyOnBothSides)
{
    SupplyMap map;
    auto british = map.unit(2, 2, U::destroyer, C::uk, 0);
    auto german = map.unit(4, 2, U::cruiser, C::germany, 0);
    auto supplied = map.unit(6, 2, U::cruiser, C::germany, 1);
    auto corps = map.unit(2, 0, U::corps, C::uk, 0);
    // The game is a temporary that lasts until the end of this statement, long enough for the
    // call. The units outlive it through the pointers held above, so their supply can be read
    // afterwards.
    UnitSupplyCalculations(*map.game()).set_unsupplied_naval_units_to_partial_supply();
    EXPECT_EQ(british->supply, 5);
    EXPECT_EQ(german->supply, 5);
    EXPECT_EQ(supplied->supply, 1);
    EXPECT_EQ(corps->supply, 0);
}

// supply_map at a cell, for the side to move.
int map_supply(Game& game, int x, int y) { return game.supply_map.item(x, y); }

TEST(MapSupply, TheSourceTileTakesTheFullStrengthWhateverItsOwnCost)
{
    SupplyMap map;
    map.city(0, 0, 7);
    // The cost of entering the source's own cell is not charged, so the cell keeps 7 and its
    // neighbour gets 7 - 1 = 6.
    tile(*map.campaign, 0, 0).movement_cost = 5;
    auto game = map.game();
    UnitSupplyCalculations(*game).calculate_map_supply(false);
    EXPECT_EQ(map_supply(*game, 0, 0), 7);
    EXPECT_EQ(map_supply(*game, 2, 0), 6);
}

TEST(MapSupply, ACheaperWayFoundLaterWinsAndTheCellsBeyondFollow)
{
    SupplyMap map;
    map.city(0, 1, 9, ResourceIdConstants::city);
    // (0, 1) is a coast cell on the default map, and a city on the coast does not feed the supply
    // map, so the cell is made land.
    tile(*map.campaign, 0, 1).type_id = TypeIdConstants::land;
    tile(*map.campaign, 2, 1).movement_cost = 5; // east of the city: queued first, at 5
    auto game = map.game();
    UnitSupplyCalculations(*game).calculate_map_supply(false);
    EXPECT_EQ(map_supply(*game, 2, 1), 4);
    // Through the dear cell the value would be 4 - 1 = 3. The way round takes three steps of 1 and
    // gives 9 - 3 = 6, so a value already set must give way to a better one.
    EXPECT_EQ(map_supply(*game, 4, 1), 6); // round the dear cell: three steps
}

TEST(MapSupply, OfTwoSourcesTheLargerValueStaysWhicheverRunsFirst)
{
    SupplyMap map;
    map.city(0, 0, 3);
    map.city(8, 0, 9);
    auto game = map.game();
    UnitSupplyCalculations(*game).calculate_map_supply(false);
    // (4, 0) lies two steps from both cities: 3 - 2 = 1 against 9 - 2 = 7. Even the weaker city's
    // own cell is raised, from its 3 to the 9 - 4 = 5 that arrives from the other.
    EXPECT_EQ(map_supply(*game, 4, 0), 7);
    EXPECT_EQ(map_supply(*game, 0, 0), 5);
}

TEST(MapSupply, CoastalCitiesPortsAndTheOtherSidesCitiesFeedNothing)
{
    SupplyMap map;
    map.city(0, 1, 9); // on the coast cell
    map.port(2, 1, 9);
    map.control_column(8, C::germany);
    map.city(8, 0, 9);
    auto game = map.game();
    UnitSupplyCalculations(*game).calculate_map_supply(false);
    for (int32_t cell : game->supply_map.cells()) EXPECT_EQ(cell, 0);
}

TEST(MapSupply, AnHqRaisesItsOwnCellToItsSupplyAndNothingWithoutSupply)
{
    SupplyMap map;
    auto hq = map.hq(4, 0);
    hq->supply = 4;
    auto game = map.game();
    UnitSupplyCalculations(*game).calculate_map_supply(false);
    EXPECT_EQ(map_supply(*game, 4, 0), 4);
    EXPECT_EQ(map_supply(*game, 6, 0), 3);
    EXPECT_EQ(map_supply(*game, 8, 0), 2);
    hq->supply = 0;
    // Runs on the same game as before, so the 4, 3 and 2 of the first flood must be gone: the
    // calculation starts from an empty map and does not only raise values.
    UnitSupplyCalculations(*game).calculate_map_supply(false);
    for (int32_t cell : game->supply_map.cells()) EXPECT_EQ(cell, 0);
}

// The supply map and the supply of units are one flood read two ways: on ground without roads every land
// unit of the side to move ends with the value the map gives its cell.
TEST(MapSupply, TheMapAndTheUnitsTellOneSupply)
{
    SupplyMap map({"LLLLLLLLLLL", "CLLLLLLLLLL", "LLLLLLLLLLL", "WWWWWWWWWWW"});
    map.city(0, 0, 6);
    map.city(10, 2, 3, ResourceIdConstants::fortress);
    map.forest(4, 1, 2);
    map.forest(6, 2, -1);
    map.control_column(7, C::germany);
    tile(*map.campaign, 5, 0).movement_cost = 3;
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 3; ++y)
            if (tile(*map.campaign, x, y).control_id == C::uk) map.unit(x, y, U::corps);
    map.campaign->unit_map.put(nullptr, 2, 2);
    map.hq(2, 2);
    auto game = map.game();
    UnitSupplyCalculations supply(*game);
    // The units come first because this call also sets the supply of the HQ, and the map floods
    // from whatever supply the HQ holds at that moment. In the other order the two could differ
    // around (2, 2).
    supply.calculate_allied_supply();
    supply.calculate_map_supply(false);
    for (int x = 0; x < 11; ++x) {
        for (int y = 0; y < 3; ++y) {
            const Unit* unit = map.campaign->unit_map.item(x, y).get();
            if (unit) {
                EXPECT_EQ(unit->supply, map_supply(*game, x, y)) << x << "," << y;
            }
        }
    }
}

// ---- HQ command ----

class HqCommand : public ::testing::Test {
protected:
    SupplyMap map;

    std::vector<std::pair<int, int>> attached(const Hq& hq) { return cells(hq.attached_unit_list); }
    std::vector<std::pair<int, int>> in_range(const Hq& hq) { return cells(hq.attachment_range_list); }
};

TEST_F(HqCommand, AnAutomaticHqRatesAndAttachesItsUnitsInRangeWhileItHasRoom)
{
    map.country(C::uk).max_hq_attachments = 2;
    map.country(C::uk).max_hq_attachment_range = 2;
    auto hq = map.hq(0, 0);
    auto near = std::static_pointer_cast<LandUnit>(map.unit(2, 0, U::corps));
    auto at_range = std::static_pointer_cast<LandUnit>(map.unit(4, 0, U::corps));
    auto third = std::static_pointer_cast<LandUnit>(map.unit(1, 1, U::corps)); // taken after (4, 0): no room
    auto beyond = std::static_pointer_cast<LandUnit>(map.unit(6, 0, U::corps));
    UnitSupplyCalculations(*map.game()).calculate_allied_supply();
    EXPECT_EQ(attached(*hq), (std::vector<std::pair<int, int>>{{2, 0}, {4, 0}}));
    // Being in range is not enough under an automatic HQ: with both places taken, the corps on (1,
    // 1) is only listed and keeps rating 0. A manual HQ, tested further down, does rate the units
    // in its range list.
    EXPECT_EQ(in_range(*hq), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(near->hq_rating, 6);
    EXPECT_EQ(at_range->hq_rating, 6); // at exactly the range
    EXPECT_EQ(third->hq_rating, 0);
    EXPECT_EQ(beyond->hq_rating, 0);
    EXPECT_EQ(beyond->supply, 2); // out of command range, still supplied
}

// An HQ that no source reaches floods with 5; its command ends where its supply or its country's range
// ends, whichever is nearer. Each row puts one corps k steps east of the HQ: the last one in and the first one
// out of each bound.
TEST(HqReach, TheHqsSupplyAndItsCountrysRangeEachBoundItsCommand)
{
    struct Case {
        int range, steps, mode;
        int supply;
        // A rated corps carries the HQ's rating. The next two say which of the HQ's two lists
        // holds it, never both in these rows, while potential counts a corps in reach whether it
        // is attached or not.
        bool rated, attached, in_range_list, potential;
    };
    const int automatic = HqModeConstants::automatic, manual = HqModeConstants::manual;
    // The HQ holds 5, so a corps k steps away gets 5 - k. At five steps nothing is left to supply
    // it, yet it is still commanded; at six it is out. With a range of 3 the corps at four steps
    // still gets 1 but is no longer rated.
    const Case cases[] = {
        {9, 4, automatic, 1, true, true, false, true},    // supplied, commanded
        {9, 5, automatic, 0, true, true, false, true},    // the last step the HQ's supply carries
        {9, 6, automatic, 0, false, false, false, false}, // one beyond it
        {3, 3, automatic, 2, true, true, false, true},    // the last step of the range
        {3, 4, automatic, 1, false, false, false, false}, // one beyond the range, still supplied
        {9, 5, manual, 0, true, false, true, true},       // manual: rated and in range, not attached
        {9, 6, manual, 0, false, false, false, false},    // manual, one beyond its supply
        {3, 3, manual, 2, true, false, true, true},       // manual, the last step of the range
        {3, 4, manual, 1, false, false, false, false},    // manual, one beyond the range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "range " << c.range << ", " << c.steps << " steps, mode " << c.mode);
        // East steps of two columns along row 0: (2k, 0) lies k steps from the HQ on (0, 0).
        SupplyMap map({"LLLLLLLLLLLLLLL", "CLLLLLLLLLLLLLL", "WWWWWWWWWWWWWWW"});
        // More places than corps, so that room never decides a row and only supply and range do.
        map.country(C::uk).max_hq_attachments = 9;
        map.country(C::uk).max_hq_attachment_range = c.range;
        auto hq = map.hq(0, 0, c.mode);
        auto corps = std::static_pointer_cast<LandUnit>(map.unit(2 * c.steps, 0, U::corps));
        auto game = map.game();
        UnitSupplyCalculations supply(*game);
        supply.calculate_allied_supply();
        // No source reaches this HQ, so it keeps 5. In the table above a source raises it by its
        // strength and not by what arrives: strength 5 three steps off and strength 6 four steps
        // off both arrive as 2, but give 8 and 10.
        EXPECT_EQ(hq->supply, 5);
        EXPECT_EQ(corps->supply, c.supply);
        EXPECT_EQ(corps->hq_rating, c.rated ? 6 : 0);
        using Cells = std::vector<std::pair<int, int>>;
        const Cells corps_cell{{2 * c.steps, 0}};
        EXPECT_EQ(cells(hq->attached_unit_list), c.attached ? corps_cell : Cells{});
        EXPECT_EQ(cells(hq->attachment_range_list), c.in_range_list ? corps_cell : Cells{});
        EXPECT_EQ(supply.calculate_potential_hq_attachment_list_from_position(false, MapPosition(0, 0)).count(),
                  c.potential ? 1 : 0);
        // Emptied so that what the check below finds can only have come from the next call, not
        // from the supply calculation before.
        hq->attachment_range_list.wipe_out();
        supply.calculate_hq_attachment_range_list_from_position(false, MapPosition(0, 0));
        EXPECT_EQ(cells(hq->attachment_range_list), c.in_range_list ? corps_cell : Cells{});
    }
}

TEST_F(HqCommand, AManualHqRatesButAttachesNobody)
{
    auto hq = map.hq(0, 0, HqModeConstants::manual);
    auto corps = std::static_pointer_cast<LandUnit>(map.unit(2, 0, U::corps));
    UnitSupplyCalculations(*map.game()).calculate_allied_supply();
    EXPECT_TRUE(attached(*hq).empty());
    EXPECT_EQ(in_range(*hq), (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(corps->hq_rating, 6);
}

TEST_F(HqCommand, AnAssistedHqKeepsTheUnitsStillInRangeAndDropsTheOthers)
{
    auto hq = map.hq(0, 0, HqModeConstants::automatic_assisted);
    hq->supply = 5; // the range of the pruning is that of the supply the HQ had
    map.country(C::uk).max_hq_attachments = 1;
    map.unit(2, 0, U::corps);
    map.unit(4, 0, U::corps);
    hq->attached_unit_list.extend(fixtures::position(2, 0));
    // The list holds positions and not units. No unit stands on (8, 0), so the entry has to go,
    // while the one for (2, 0) stays and fills the only place.
    hq->attached_unit_list.extend(fixtures::position(8, 0)); // moved away
    UnitSupplyCalculations(*map.game()).calculate_allied_supply();
    EXPECT_EQ(attached(*hq), (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(in_range(*hq), (std::vector<std::pair<int, int>>{{4, 0}}));
}

TEST_F(HqCommand, AnotherCountrysCooperativeUnitIsSuppliedButNeitherRatedNorAttached)
{
    map.country(C::canada).cooperative = map.country(C::uk).cooperative = true;
    auto hq = map.hq(0, 0);
    auto canadian = std::static_pointer_cast<LandUnit>(map.unit(2, 0, U::corps, C::canada));
    UnitSupplyCalculations(*map.game()).calculate_allied_supply();
    // One step from an HQ that holds 5 leaves 4: cooperation opens the supply, but command stays
    // within the HQ's own country.
    EXPECT_EQ(canadian->supply, 4);
    EXPECT_EQ(canadian->hq_rating, 0);
    EXPECT_TRUE(attached(*hq).empty());
    EXPECT_TRUE(in_range(*hq).empty());
}

TEST_F(HqCommand, RangeListsHoldTheUnitsOfTheHqsCountryNotCommandedNotHqs)
{
    auto hq = map.hq(0, 0);
    // Set by hand, because this test computes no supply and the range lists use the supply the HQ
    // holds.
    hq->supply = 5;
    map.unit(2, 0, U::corps);
    map.unit(4, 0, U::corps);
    map.unit(1, 1, U::corps, C::canada);
    map.hq(1, 0);
    hq->attached_unit_list.extend(fixtures::position(2, 0));
    auto game = map.game();
    UnitSupplyCalculations supply(*game);
    supply.calculate_allied_hq_attachment_range_lists();
    EXPECT_EQ(in_range(*hq), (std::vector<std::pair<int, int>>{{4, 0}}));
    std::vector<std::pair<int, int>> potential;
    for (const MapPosition& p : supply.calculate_potential_hq_attachment_list_from_position(false, MapPosition(0, 0)))
        potential.emplace_back(p.x, p.y);
    // The attached corps on (2, 0) is missing from the range list but belongs to the potential
    // one. The Canadian corps on (1, 1) and the second HQ on (1, 0) are in neither, close as they
    // are.
    EXPECT_EQ(potential, (std::vector<std::pair<int, int>>{{2, 0}, {4, 0}}));
    // An HQ without supply reaches nobody.
    hq->supply = 0;
    // The list still held (4, 0) from the first run, so an empty one shows that the call rebuilds
    // it and does not only add.
    supply.calculate_allied_hq_attachment_range_lists();
    EXPECT_TRUE(in_range(*hq).empty());
}

} // namespace unit_supply_test
} // namespace qvk::testing
