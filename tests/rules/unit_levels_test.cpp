/*
 * Checks how set_unit_levels fills the three level slots of a unit from research levels, its own
 * country's or its parent's. Research areas that a test leaves alone read as 0, while a new unit
 * starts with 9 in its slots. A result of 0 is therefore a slot filled from an area without
 * progress, and 9 a slot the call did not touch.
 */
#include <gtest/gtest.h>

#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "rules/turn/unit_levels.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk {
namespace unit_levels_test {

using C = CountryIdConstants;
using R = ResearchConstants;
using U = UnitIdConstants;

class UnitLevels : public ::testing::Test {
protected:
    UnitLevels()
    {
        view.set_game(fixtures::game_of(campaign));
        for (int id : {C::germany, C::hungary})
            country(id).research->level_array = Array<int>(0, ResearchConstants::highest_area);
    }

    Country& country(int id) { return *campaign->country_array.item(id); }
    void set_level(int country_id, int area, int level) { country(country_id).research->level_array.put(level, area); }
    std::shared_ptr<Unit> new_unit(int country_id, int type)
    {
        auto unit = fixtures::unit(country(country_id), type, "New");
        // The tests set levels from 1 to 6 only, so a 9 that is still there afterwards cannot have
        // come from research.
        unit->level_1 = unit->level_2 = unit->level_3 = 9;
        return unit;
    }
    static std::vector<int> levels(const Unit& unit) { return {unit.level_1, unit.level_2, unit.level_3}; }

    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    fixtures::RecordingTurnView view;
};

TEST_F(UnitLevels, EachSlotTakesTheLevelOfItsArea)
{
    // Each area gets a level of its own, so a number in the table names the area it came from.
    // Paratroops with {5, 2, 1} take long range aircraft, infantry weapons and anti-tank weapons,
    // in that order.
    set_level(C::germany, R::infantry_weapons, 2);
    set_level(C::germany, R::anti_tank_weapons, 1);
    set_level(C::germany, R::motorization, 3);
    set_level(C::germany, R::jets, 4);
    set_level(C::germany, R::long_range_aircraft, 5);
    set_level(C::germany, R::advanced_subs, 6);
    struct Case {
        int type;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {U::corps, {2, 1, 3}},
        {U::paratroops, {5, 2, 1}},
        {U::tank_group, {0, 3, 9}}, // heavy tanks, motorization, no third slot
        {U::air_fleet, {4, 5, 9}},
        {U::carrier, {5, 0, 4}},
        {U::sub, {6, 9, 9}},
        {U::hq, {9, 9, 9}}, // no slots at all
        {U::partisans, {9, 9, 9}},
        {U::transport, {9, 9, 9}},
        {U::amphibious_transport, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        auto unit = new_unit(C::germany, c.type);
        set_unit_levels(*view.game, *unit);
        EXPECT_EQ(levels(*unit), c.expected) << "type " << c.type;
    }
}

TEST_F(UnitLevels, AMinorAtWarWithUpgradeableMinorsTakesItsParentsLevels)
{
    set_level(C::germany, R::infantry_weapons, 3);
    set_level(C::hungary, R::infantry_weapons, 1);
    struct Case {
        int activation;
        bool upgradeable;
        int expected;
    };
    // Both conditions are needed, and both are read from the minor. At activation 100 with the
    // flag set Hungary's corps gets Germany's 3; at 99, or without the flag, it gets Hungary's own
    // 1.
    const Case cases[] = {{100, true, 3}, {99, true, 1}, {100, false, 1}};
    for (const Case& c : cases) {
        country(C::hungary).activation = c.activation;
        country(C::hungary).research->upgradeable_minors = c.upgradeable;
        auto unit = new_unit(C::hungary, U::corps);
        set_unit_levels(*view.game, *unit);
        EXPECT_EQ(unit->level_1, c.expected) << c.activation << " " << c.upgradeable;
    }
}

} // namespace unit_levels_test
} // namespace qvk
