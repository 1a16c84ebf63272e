// The kind questions asked of a unit's id: each answers yes for exactly the types listed, and the kinds agree
// with the class and the surface a new unit of each type gets.
#include "model/land_unit.h"
#include "model/unit_classes.h"
#include "model/unit_kinds.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include <gtest/gtest.h>
#include <set>

namespace qvk {
namespace unit_kinds_test {

using U = UnitIdConstants;

// One row of the table: a question and the complete set of ids it says yes to. An id left out of
// the set is a claim too, namely that the answer is no.
struct KindCase {
    const char* question;
    // A plain function pointer, so the questions must be free or static functions taking just the
    // id.
    bool (*asks)(int32_t);
    std::set<int32_t> yes;
};

TEST(UnitKinds, EachQuestionAnswersYesForItsTypesOnly)
{
    // The sets overlap on purpose: the carrier is a warship, a capital ship and a ship, and it
    // also has fighters, while an HQ is a ground unit but no assault unit. A new unit type has to
    // be entered in each set whose question says yes to it.
    const KindCase cases[] = {
        {"is_hq", unit_kinds::is_hq, {U::hq}},
        {"is_aircraft", unit_kinds::is_aircraft, {U::air_fleet, U::tactical_bombers, U::strategic_bombers}},
        {"is_warship", unit_kinds::is_warship, {U::battleship, U::cruiser, U::destroyer, U::carrier, U::sub}},
        {"is_capital_ship", unit_kinds::is_capital_ship, {U::battleship, U::cruiser, U::destroyer, U::carrier}},
        {"is_transport", unit_kinds::is_transport, {U::transport, U::amphibious_transport}},
        {"is_ship",
         unit_kinds::is_ship,
         {U::battleship, U::cruiser, U::destroyer, U::carrier, U::sub, U::transport, U::amphibious_transport}},
        {"is_ground_unit",
         unit_kinds::is_ground_unit,
         {U::hq, U::corps, U::army, U::commando, U::engineers, U::paratroops, U::anti_tank, U::anti_air, U::artillery,
          U::rockets, U::tank_group, U::partisans}},
        {"is_assault_unit",
         unit_kinds::is_assault_unit,
         {U::corps, U::army, U::commando, U::engineers, U::paratroops, U::anti_tank, U::tank_group, U::partisans}},
        {"has_fighters", unit_kinds::has_fighters, {U::air_fleet, U::carrier}},
        {"air_or_carrier",
         unit_kinds::air_or_carrier,
         {U::air_fleet, U::tactical_bombers, U::strategic_bombers, U::carrier}},
        {"fires_from_afar",
         unit_kinds::fires_from_afar,
         {U::artillery, U::rockets, U::air_fleet, U::tactical_bombers, U::strategic_bombers}},
        {"fires_from_where_it_stands",
         unit_kinds::fires_from_where_it_stands,
         {U::anti_air, U::artillery, U::rockets, U::air_fleet, U::tactical_bombers, U::strategic_bombers}},
        {"bombards", unit_kinds::bombards, {U::rockets, U::strategic_bombers, U::battleship, U::cruiser, U::destroyer}},
    };
    // The ids run from one below the lowest to one above the highest, and no set holds those two,
    // so every question must answer no to them. A set's count is 0 or 1, so a missing yes fails as
    // well as an extra one.
    for (const KindCase& c : cases)
        for (int32_t id = -1; id <= U::highest_id + 1; ++id)
            EXPECT_EQ(c.asks(id), c.yes.count(id) == 1) << c.question << " of unit type " << id;
}

TEST(UnitKinds, ShipsSailAndEveryOtherTypeIsALandUnit)
{
    // Only real ids here, because a unit is made for each one and dereferenced at once.
    for (int32_t id = 0; id <= U::highest_id; ++id) {
        const auto unit = new_unit_of_type(id);
        // Comparing the two answers checks both directions: a ship not on water fails, and so does
        // any other type that is on it.
        EXPECT_EQ(unit->type_id == TypeIdConstants::water, unit_kinds::is_ship(id)) << "unit type " << id;
        // The cast gives null unless the object is a LandUnit or an heir of it, so this tests the
        // class actually created, whatever its id says.
        EXPECT_EQ(dynamic_cast<const LandUnit*>(unit.get()) != nullptr, !unit_kinds::is_ship(id)) << "unit type " << id;
        // A ship or a land unit: no type is both, none is neither, and the aircraft are land units.
        EXPECT_NE(unit_kinds::is_ship(id), unit_kinds::is_ground_unit(id) || unit_kinds::is_aircraft(id))
            << "unit type " << id;
    }
}

} // namespace unit_kinds_test
} // namespace qvk
