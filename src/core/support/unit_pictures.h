// The pictures of the units: a sheet of rows of 45, one row a nation's set (from 1), numbered from 1 across
// the rows. A unit's `index` names its picture.
#pragma once

#include <cstdint>

#include "support/unit_ids.h"

namespace qvk {

inline constexpr int32_t unit_pictures_per_row = 45;

// The picture in the slot (from 1) of the row.
constexpr int32_t unit_picture(int32_t row, int32_t slot) { return unit_pictures_per_row * (row - 1) + slot; }

// The paratroops' flying picture (the last of its row) mirrored: the first picture of the same row.
constexpr int32_t mirrored_flying_picture(int32_t n) { return n - (unit_pictures_per_row - 1); }

// The slot of a unit kind's first picture in a row: the kinds before the tank groups one each, then six
// each, one a level, for tank groups, air fleets, tactical and strategic bombers, then the other kinds one
// each.
constexpr int32_t unit_kind_slot(int32_t unit_id)
{
    using U = UnitIdConstants;
    if (unit_id <= U::tank_group) return unit_id + 1;
    if (unit_id == U::air_fleet) return 17;
    if (unit_id == U::tactical_bombers) return 23;
    if (unit_id == U::strategic_bombers) return 29;
    return unit_id + 21;
}

// The kinds with a picture a level (tank groups, air fleets, tactical and strategic bombers): their picture steps
// with their first research level, and no other rule changes it while they stand on the map.
constexpr bool picture_follows_first_level(int32_t unit_id)
{
    return unit_id >= UnitIdConstants::tank_group && unit_id <= UnitIdConstants::strategic_bombers;
}

// The picture of a unit kind in the row, where the kinds before the tank groups stand: its slot is its id
// plus one.
constexpr int32_t unit_kind_picture(int32_t row, int32_t unit_id) { return unit_picture(row, unit_id + 1); }

} // namespace qvk
