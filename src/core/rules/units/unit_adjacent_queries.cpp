// The queries about what lies next to a position that the unit attributes ask first.
#include "rules/units/unit_attribute_calculations.h"

#include "support/failure.h"

namespace qvk {

// Counts a hit in the set that empty_tile_hits builds. besieged_in_town pairs it with
// adjacent_tile_type: a land tile beside the position but no empty one means that all those
// neighbours are held.
bool UnitAttributeCalculations::adjacent_empty_tile(const MapPosition& position, TypeId medium, TypeId wanted_kind,
                                                    bool coast) const
{
    return guarded_engine("adjacent_empty_tile",
                          [&] { return empty_tile_hits(position, medium, wanted_kind, coast).any(); });
}

bool UnitAttributeCalculations::adjacent_tile_type(const MapPosition& position, TypeId medium, TypeId wanted_kind,
                                                   bool coast) const
{
    return guarded_engine("adjacent_tile_type",
                          [&] { return tile_type_hits(position, medium, wanted_kind, coast).any(); });
}

// Compares the size of the same unit_hits set that adjacent_unit_count returns, so with equal
// arguments a minimum of 2 is true exactly when that count is 2 or more. A minimum of 0 is met
// even with no unit near.
bool UnitAttributeCalculations::adjacent_units(int32_t minimum, const MapPosition& position, TypeId medium, TypeId kind,
                                               bool enemy, bool at_war) const
{
    return guarded_engine("adjacent_units",
                          [&] { return unit_hits(position, medium, kind, enemy, at_war).count() >= minimum; });
}

// Gives 0 when no neighbour matches, so callers can test for >= 1 directly.
int32_t UnitAttributeCalculations::adjacent_unit_count(const MapPosition& position, TypeId medium, TypeId kind,
                                                       bool enemy, bool at_war) const
{
    return guarded_engine("adjacent_unit_count",
                          [&] { return int32_t(unit_hits(position, medium, kind, enemy, at_war).count()); });
}

} // namespace qvk
