// A unit's research levels: which research area each of a unit type's three level slots follows, which combat
// values one level of that slot raises, what a level costs, and the values and price a unit has at its levels.
// The purchase, upgrade and level rules and the check of a turn from the other player all read this one table
// and these prices.
#pragma once

#include <cstdint>
#include <vector>

#include "model/combat_target_struct.h"
#include "support/rounding.h"

namespace qvk {

class Campaign;
class Country;
class Research;
class Unit;

// One combat value of a unit's record: a real value (attack, defence) or an integer one (ranges, points).
struct ResearchSlotValue {
    float CombatTargetStruct::*real = nullptr;
    int CombatTargetStruct::*integer = nullptr;
};

struct ResearchSlot {
    int area = 0; // ResearchConstants
    std::vector<ResearchSlotValue> values;
};

// Slot 1, 2 or 3 of the unit type (0 to 21); none when the type has no such slot.
const ResearchSlot* unit_research_slot(int unit_type, int slot);

// One step of a unit's level: the percent of its type's base cost that the level's step is priced at, scaled by
// the country's relative cost of research. The computer pays it for each level it raises.
inline int32_t unit_level_price(int32_t base_cost, int32_t percent, int32_t relative_cost)
{
    return rounded(double(int64_t(base_cost) * percent) * 0.01 * double(relative_cost) / 100.0);
}

// The country whose research levels a unit's levels follow, and whose percents price them: its own, or the
// parent of a minor at war whose units upgrade through it.
int32_t research_country_id(const Campaign& campaign, const Unit& unit);

// Gives the values of the unit's level slots those of its own country's templates plus its levels' research
// increments, recomputes its summary offence and defence, and, for a type with level slots, prices it from the
// base cost of its type and its levels, each level at `pricing`'s percent of the base cost. What an upgrade
// through the unit dialog costs is the price at the new levels less the price at the old.
void set_unit_values_at_levels(Unit& unit, const Country& own, const Research& pricing, int32_t base_cost);

} // namespace qvk
