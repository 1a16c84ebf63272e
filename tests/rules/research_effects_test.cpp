/*
 * Checks how `set_updated_unit_research_values` turns a unit's research levels into combat values
 * and a price. A test sets increments, price lists and relative cost on a country, places a unit,
 * gives it levels and calls the rules object; the results are then read back from the unit. Slots
 * link the two sides: level_1 belongs to the area in slot 1, level_2 to slot 2, and the last test
 * fixes which area stands in which slot. Order matters, since the country's figures and the unit's
 * levels must be in place before the call that reads them.
 */
#include <gtest/gtest.h>

#include "model/transport.h"
#include "model/unit_research_slots.h"
#include "rules/unit_values_fixture.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk {
namespace research_effects_test {

using testing::UnitValues;
using C = CountryIdConstants;
using R = ResearchConstants;
using U = UnitIdConstants;

class ResearchEffects : public UnitValues {
protected:
    // Returns the country's own template for a type by reference, so writing through it changes
    // what later recomputations start from. The pointer is not checked, so the country must have
    // an entry for the type.
    CombatTargetStruct& model(int country_id, int type) { return *country(country_id).combat_target_info.item(type); }
};

// Follows one slot through both results. Two levels at 0.5 lift the template's 2.0 to 3.0, and two
// levels at 10 % with a relative cost of 100 lift the price by 20 %, from 75 to 90.
TEST_F(ResearchEffects, TheCorpsExample)
{
    model(C::uk, U::corps).sa = 2.0f;
    research(C::uk).combat_target_values_increment_array.put(0.5f, R::infantry_weapons);
    // The array starts at 1, so its indexes match the slot numbers. Only the 10 counts here,
    // because level_1 is the one level the test sets.
    research(C::uk).upgrade_list.i_th(U::corps) = Array<int>(1, {10, 20, 30});
    research(C::uk).relative_cost = 100;
    auto corps = place(C::uk, U::corps, 1, 1);
    corps->level_1 = 2;
    // The first switch adds the penalty for exceeded builds, the second takes off the production
    // discount, and the last argument is the base cost.
    game->set_updated_unit_research_values(*corps, false, false, 75);
    EXPECT_FLOAT_EQ(corps->combat_target_info->sa, 3.0f);
    EXPECT_EQ(corps->cost, 90); // rounded((10 x 0.01 x 2 x 100 / 100 + 1) x 75)
}

// Two slots act on one unit without disturbing each other: jets (slot 1) give 3 x 0.5 = 1.5 to the
// four air and bombing values, long range aircraft (slot 2) 3 x 1 to the four whole-number ones.
// Both price shares are taken from the base and added, not compounded: 100 + 30 + 60 = 190.
TEST_F(ResearchEffects, EachSlotAddsItsLevelsToItsValuesAndItsShareToThePrice)
{
    research(C::uk).combat_target_values_increment_array.put(0.5f, R::jets);
    research(C::uk).increment_array.put(1, R::long_range_aircraft);
    auto fleet = place(C::uk, U::air_fleet, 0, 2);
    // The template is compared with the unit's values after the call, so the two must be separate
    // objects.
    const CombatTargetStruct& t = model(C::uk, U::air_fleet);
    fleet->level_1 = 3;
    fleet->level_2 = 3;
    fleet->combat_target_info->sa = 42.0f; // no slot of an air fleet lists it
    game->set_updated_unit_research_values(*fleet, false, false, 100);
    const CombatTargetStruct& v = *fleet->combat_target_info;
    EXPECT_FLOAT_EQ(v.aa, t.aa + 1.5f);
    EXPECT_FLOAT_EQ(v.ad, t.ad + 1.5f);
    EXPECT_FLOAT_EQ(v.ba, t.ba + 1.5f);
    EXPECT_FLOAT_EQ(v.bd, t.bd + 1.5f);
    EXPECT_EQ(v.sl, t.sl + 3);
    EXPECT_EQ(v.sn, t.sn + 3);
    EXPECT_EQ(v.ap, t.ap + 3);
    EXPECT_EQ(v.sr, t.sr + 3);
    EXPECT_FLOAT_EQ(v.sa, 42.0f);
    // The summaries are built from the raised values, so they have to be computed after the slots
    // are applied.
    EXPECT_FLOAT_EQ(v.o, (v.aa + v.ba) / 2);
    EXPECT_FLOAT_EQ(v.d, (v.ad + v.bd) / 2);
    // Slot 1: 10 % a level, slot 2: 20 % a level, of the base cost 100.
    EXPECT_EQ(fleet->cost, 130 + 60);
}

// A value that a slot covers is written as template plus levels times increment, not added to what
// the unit holds. The planted 99 therefore vanishes even at level 0, and repeated calls cannot
// pile up increments.
TEST_F(ResearchEffects, AtLevelZeroTheValuesAreTheTemplatesAndTheCostTheBase)
{
    auto ship = place(C::germany, U::battleship, 3, 3);
    ship->combat_target_info->na = 99.0f;
    game->set_updated_unit_research_values(*ship, false, false, 250);
    const CombatTargetStruct& t = model(C::germany, U::battleship);
    EXPECT_FLOAT_EQ(ship->combat_target_info->na, t.na);
    EXPECT_FLOAT_EQ(ship->combat_target_info->ud, t.ud);
    EXPECT_FLOAT_EQ(ship->combat_target_info->o, (t.na + t.ca + t.ua) / 3);
    EXPECT_EQ(ship->cost, 250);
}

// For a tank group the summaries are the means of the soft and tank values, where a battleship
// averages three values and an air fleet its air and bombing ones.
TEST_F(ResearchEffects, SummaryValuesOfLandUnits)
{
    auto tanks = place(C::uk, U::tank_group, 2, 0);
    game->set_updated_unit_research_values(*tanks, false, false, 100);
    const CombatTargetStruct& v = *tanks->combat_target_info;
    EXPECT_FLOAT_EQ(v.o, (v.sa + v.ta) / 2);
    EXPECT_FLOAT_EQ(v.d, (v.sd + v.td) / 2);
}

// The relative cost is a factor in the price rise, so 0 cancels the rise however high the levels
// are: 120 stays 120.
TEST_F(ResearchEffects, WithoutRelativeCostLevelsAreFree)
{
    research(C::uk).relative_cost = 0;
    auto corps = place(C::uk, U::corps, 1, 1);
    corps->level_1 = corps->level_2 = corps->level_3 = 4;
    game->set_updated_unit_research_values(*corps, false, false, 120);
    EXPECT_EQ(corps->cost, 120);
}

// Two exceeded builds at 25 add 50, and three levels at 10 take off 30. From a base of 100 that
// gives 150, 70 and, with both switches, 120. The calls run on one unit, so they also show that
// each price starts from the base and not from the previous price.
TEST_F(ResearchEffects, TheSwitchesAddTheBuildPenaltyAndTakeOffTheProductionDiscount)
{
    country(C::uk).build_penalty = 25;
    research(C::uk).increment_array.put(10, R::production_technology);
    research(C::uk).level_array.put(3, R::production_technology);
    auto corps = place(C::uk, U::corps, 1, 1);
    corps->exceeded_builds = 2;
    game->set_updated_unit_research_values(*corps, true, false, 100);
    EXPECT_EQ(corps->cost, 150);
    game->set_updated_unit_research_values(*corps, false, true, 100);
    EXPECT_EQ(corps->cost, 70);
    game->set_updated_unit_research_values(*corps, true, true, 100);
    EXPECT_EQ(corps->cost, 120);
    // A large discount has no floor.
    research(C::uk).level_array.put(12, R::production_technology);
    // Twelve levels at 10 take 120 off the base of 100, so the price goes below zero.
    game->set_updated_unit_research_values(*corps, false, true, 100);
    EXPECT_EQ(corps->cost, -20);
}

// Splits the sources of a minor's upgrade: the price list may come from the parent, while the
// relative cost and the increments stay the minor's own. The two countries get different figures
// so that a mix-up would show.
TEST_F(ResearchEffects, AMinorAtWarUpgradingThroughItsParentIsPricedByTheParentsList)
{
    Country& canada = country(C::canada);
    canada.research->upgradeable_minors = true;
    research(C::uk).upgrade_list.i_th(U::corps) = Array<int>(1, {50, 0, 0});
    research(C::canada).upgrade_list.i_th(U::corps) = Array<int>(1, {10, 0, 0});
    research(C::canada).relative_cost = 50;
    research(C::uk).combat_target_values_increment_array.put(5.0f, R::infantry_weapons);
    research(C::canada).combat_target_values_increment_array.put(1.0f, R::infantry_weapons);
    auto corps = place(C::canada, U::corps, 1, 1);
    corps->level_1 = 2;

    // Two levels at the UK's 50 % are 100 %, halved by Canada's relative cost of 50, which makes
    // 150.
    canada.activation = 100;
    EXPECT_EQ(game->upgrade_research_country(*corps), C::uk);
    game->set_updated_unit_research_values(*corps, false, false, 100);
    EXPECT_EQ(corps->cost, 150); // the UK's 50 %, Canada's relative cost of 50
    EXPECT_FLOAT_EQ(corps->combat_target_info->sa, model(C::canada, U::corps).sa + 2.0f); // Canada's own increment

    // One point below full activation Canada's own list counts again: 2 x 10 % x 50 / 100 is 10 %,
    // so 110.
    canada.activation = 99;
    EXPECT_EQ(game->upgrade_research_country(*corps), C::canada);
    game->set_updated_unit_research_values(*corps, false, false, 100);
    EXPECT_EQ(corps->cost, 110);
    canada.activation = 100;
    // Full activation is not enough by itself; without the flag the country stays Canada.
    canada.research->upgradeable_minors = false;
    EXPECT_EQ(game->upgrade_research_country(*corps), C::canada);
}

// Guards against a price that grows with each recomputation, for types with and without slots.
TEST_F(ResearchEffects, RecomputingFromTheSameInputsGivesTheSamePriceForEveryType)
{
    country(C::uk).build_penalty = 10;
    research(C::uk).increment_array.put(5, R::production_technology);
    research(C::uk).level_array.put(2, R::production_technology);
    struct Case {
        int type;
        int expected; // base 100, one exceeded build: + 10 penalty, - 10 discount
    };
    const Case cases[] = {
        {U::corps, 100},     {U::hq, 115}, // rating 3: 5 % of the base per point
        {U::partisans, 100}, {U::transport, 100}, {U::amphibious_transport, 100},
    };
    for (const Case& c : cases) {
        auto unit = fixtures::unit(country(C::uk), c.type, "Priced");
        // The cast gives null for a unit that is not a LandUnit, and such a unit is left without a
        // rating.
        if (auto hq = std::dynamic_pointer_cast<LandUnit>(unit)) hq->hq_rating = 3;
        unit->exceeded_builds = 1;
        // An odd old price, which would show in the result if the computation started from it.
        unit->cost = 777;
        for (int call = 1; call <= 3; ++call) {
            game->set_updated_unit_research_values(*unit, true, true, 100);
            EXPECT_EQ(unit->cost, c.expected) << "type " << c.type << ", call " << call;
        }
        // Penalty 30 without the discount, on the same unit: the corps goes from 100 to 130 and
        // the headquarters from 115 to 145, so nothing of the earlier penalty or discount is left
        // over.
        country(C::uk).build_penalty = 30;
        game->set_updated_unit_research_values(*unit, true, false, 100);
        EXPECT_EQ(unit->cost, c.expected + 30) << "type " << c.type;
        // Without a switch a type with slots is priced anew; one without keeps the price it has.
        country(C::uk).build_penalty = 10;
        game->set_updated_unit_research_values(*unit, false, false, 100);
        EXPECT_EQ(unit->cost, c.type == U::corps ? c.expected : c.expected + 30) << "type " << c.type;
    }
}

// Without slots neither the template nor the level is applied: the planted 4 and 2 stay, and their
// mean of 3 becomes the summary. With both switches off the price also stays at 55, though the
// call passes 60.
TEST_F(ResearchEffects, TypesWithoutSlotsOnlyGetTheirSummaryValues)
{
    auto partisans = place(C::uk, U::partisans, 1, 1);
    partisans->combat_target_info->sa = 4.0f;
    partisans->combat_target_info->ta = 2.0f;
    partisans->level_1 = 5;
    partisans->cost = 55;
    game->set_updated_unit_research_values(*partisans, false, false, 60);
    EXPECT_FLOAT_EQ(partisans->combat_target_info->sa, 4.0f);
    EXPECT_FLOAT_EQ(partisans->combat_target_info->o, 3.0f);
    EXPECT_EQ(partisans->cost, 55);
}

// The list is needed even though the test gives the corps no level: an empty one throws instead of
// counting as free.
TEST_F(ResearchEffects, AMissingPriceListIsAFailure)
{
    research(C::uk).upgrade_list.wipe_out();
    auto corps = place(C::uk, U::corps, 1, 1);
    EXPECT_THROW(game->set_updated_unit_research_values(*corps, false, false, 100), Failure);
}

// The order within a row matters, because it decides which of a unit's levels goes with which
// area. Paratroops have infantry weapons in slot 2, for example, while a corps has them in slot 1.
TEST(UnitResearchSlots, TheSlotsOfEachType)
{
    struct Case {
        int type;
        int areas[3]; // -1: no slot
    };
    const Case cases[] = {
        {U::hq, {-1, -1, -1}},
        {U::corps, {R::infantry_weapons, R::anti_tank_weapons, R::motorization}},
        {U::engineers, {R::infantry_weapons, R::anti_tank_weapons, R::motorization}},
        {U::paratroops, {R::long_range_aircraft, R::infantry_weapons, R::anti_tank_weapons}},
        {U::anti_tank, {R::anti_tank_weapons, R::motorization, -1}},
        {U::anti_air, {R::anti_aircraft_radar, R::motorization, -1}},
        {U::artillery, {R::artillery, R::motorization, -1}},
        {U::rockets, {R::rockets, R::motorization, -1}},
        {U::tank_group, {R::heavy_tanks, R::motorization, -1}},
        {U::air_fleet, {R::jets, R::long_range_aircraft, -1}},
        {U::tactical_bombers, {R::anti_tank_weapons, R::long_range_aircraft, R::gun_laying_radar}},
        {U::strategic_bombers, {R::heavy_bombers, R::long_range_aircraft, -1}},
        {U::destroyer, {R::gun_laying_radar, R::anti_submarine_warfare, -1}},
        {U::carrier, {R::long_range_aircraft, R::anti_submarine_warfare, R::jets}},
        {U::sub, {R::advanced_subs, -1, -1}},
        {U::partisans, {-1, -1, -1}},
        {U::amphibious_transport, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        for (int slot = 1; slot <= 3; ++slot) {
            // Slots count from 1 and the table's columns from 0, hence slot - 1 below. A null
            // result stands for a missing slot and is compared as -1.
            const ResearchSlot* found = unit_research_slot(c.type, slot);
            EXPECT_EQ(found ? found->area : -1, c.areas[slot - 1]) << "type " << c.type << ", slot " << slot;
        }
    }
    // The loop compares areas alone, so the number of values a slot raises is checked here for two
    // types.
    EXPECT_EQ(unit_research_slot(U::artillery, 1)->values.size(), 8u);
    EXPECT_EQ(unit_research_slot(U::anti_air, 1)->values.size(), 6u);
}

} // namespace research_effects_test
} // namespace qvk
